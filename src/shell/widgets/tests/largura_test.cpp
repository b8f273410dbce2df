// Entries sized in characters hold that many digits of their own font, whatever the font.
#include "shell/estilo.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/largura.hpp"

#include <QFont>
#include <QTest>

// Each row sets the entry's font size first and then sizes it, so the width under test is the one
// for that size. The width is checked against the advance of '0' in the entry's own metrics.
class LarguraTest : public QObject {
    Q_OBJECT

private slots:
    void cabemOsAlgarismosPedidos_data()
    {
        QTest::addColumn<int>("caracteres");
        QTest::addColumn<int>("tamanhoFonte");
        // 5 characters at two sizes fails any width taken from a fixed font. 45 characters checks
        // that the bounds still hold for a long entry.
        QTest::newRow("5 at 10pt") << 5 << 10;
        QTest::newRow("5 at 20pt") << 5 << 20;
        QTest::newRow("45 at 10pt") << 45 << 10;
    }

    void cabemOsAlgarismosPedidos()
    {
        QFETCH(int, caracteres);
        QFETCH(int, tamanhoFonte);
        widgets::Entrada e;
        QFont f = e.font();
        f.setPointSize(tamanhoFonte);
        e.setFont(f);
        widgets::larguraEmCaracteres(&e, caracteres);
        const int digito = e.fontMetrics().horizontalAdvance(QLatin1Char('0'));
        // The entry must hold every digit but not a whole extra one plus 12 pixels of slack. For
        // example, 5 digits of 7 px each must give a width from 35 up to, but not including, 54
        // px.
        QVERIFY(e.width() >= digito * caracteres);
        QVERIFY(e.width() < digito * (caracteres + 1) + 12);
        // Equal minimum and maximum widths mean a layout can neither stretch nor shrink the entry.
        QCOMPARE(e.minimumWidth(), e.maximumWidth());
    }
};

QTEST_MAIN(LarguraTest)
#include "largura_test.moc"
