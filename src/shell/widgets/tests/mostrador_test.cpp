// Read-outs show every digit: a text wider than the label is drawn smaller, not cut off.
#include "shell/estilo.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QApplication>
#include <QImage>
#include <QTest>

class MostradorTest : public QObject {
    Q_OBJECT

private:
    // Columns of the rendered label that hold read-out green.
    static std::pair<int, int> colunasVerdes(QWidget& w)
    {
        const QImage img = w.grab().toImage();
        int primeira = -1, ultima = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y).green() > 128) {
                    if (primeira < 0)
                        primeira = x;
                    ultima = x;
                    break;
                }
        return {primeira, ultima};
    }

private slots:
    void initTestCase() { estilo::registrarFontes(); }

    void textoLargoEncolheParaCaber()
    {
        widgets::Mostrador m(estilo::font17());
        m.setText(QStringLiteral("0.00002000"));
        m.resize(m.fontMetrics().horizontalAdvance(m.text()) / 2, 40);
        const QFont desenhada = m.fonteDesenhada();
        QVERIFY(desenhada.pointSizeF() < m.font().pointSizeF());
        QCOMPARE(desenhada.family(), m.font().family());
        QVERIFY(QFontMetrics(desenhada).horizontalAdvance(m.text()) <= m.width());
        const auto [primeira, ultima] = colunasVerdes(m);
        QVERIFY(primeira > 0);               // some green, not cut at the left edge
        QVERIFY(ultima < m.width() - 1);     // nor at the right edge
        // font() keeps what the page set.
        QCOMPARE(m.font().pointSizeF(), estilo::font17().pointSizeF());
    }

    void textoQueCabeFicaNoTamanhoDado()
    {
        widgets::Mostrador m(estilo::font17());
        m.setText(QStringLiteral("1.747"));
        m.resize(m.fontMetrics().horizontalAdvance(m.text()) + 20, 40);
        QCOMPARE(m.fonteDesenhada(), m.font());
        const auto [primeira, ultima] = colunasVerdes(m);
        QVERIFY(primeira > 0 && ultima < m.width() - 1);
    }
};

QTEST_MAIN(MostradorTest)
#include "mostrador_test.moc"
