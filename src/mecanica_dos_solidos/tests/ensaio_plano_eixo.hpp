#pragma once
// What the torsion and axial-force tab tests share: the real root window opened on
// one tab of the solid-mechanics window, and the user's gestures on its widgets.
#include "mecanica/tests/raiz_mecanica.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/texto.hpp"

#include <QAbstractItemView>
#include <QList>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <utility>

// A worked example: the segment and load rows the user fills, and the text box after
// "Calcular".
template <class Segmento, class Carga>
struct ExemploPlano {
    QList<Segmento> segmentos;
    QList<Carga> cargas;
    QString texto;
};

// The text box's reactions, as typed in the examples.
inline QString resultado(const char* I, const char* II)
{
    return QStringLiteral("\nREAÇÃO I:\n%1\n\nREAÇÃO II:\n%2").arg(QLatin1String(I), QLatin1String(II));
}

// The names that tell the two tabs apart.
struct NomesEnsaio {
    const char* frame;  // "TNotebook1_t3"
    int indice;         // of the tab in the notebook
    QString titulo;
    QString sufixo;     // "" or "N": Combobox1N, v21N
    QString texto, canvas, calcular, resetar;
    QChar letra;  // of the entries: 'u' or 'n'
};

class EnsaioPlanoEixo : public QObject {
protected:
    explicit EnsaioPlanoEixo(NomesEnsaio nomes) : nomes(std::move(nomes)) {}

    const NomesEnsaio nomes;
    QWidget* raiz = nullptr;
    QWidget* aba = nullptr;

    template <class W>
    W* w(const QString& nome)
    {
        auto* x = aba->findChild<W*>(nome);
        if (!x)
            qFatal("widget %s not found", qPrintable(nome));
        return x;
    }

    widgets::Entrada* entrada(int k) { return w<widgets::Entrada>(nomes.letra + QString::number(k)); }
    widgets::Lista* lista(int k) { return w<widgets::Lista>(QStringLiteral("Combobox%1").arg(k) + nomes.sufixo); }
    widgets::Caixa* caixa(int i) { return w<widgets::Caixa>(QStringLiteral("v%1").arg(20 + i) + nomes.sufixo); }
    widgets::ScrolledText* texto() { return w<widgets::ScrolledText>(nomes.texto); }
    QWidget* canvas() { return w<QWidget>(nomes.canvas); }
    plot::Figura* figura() { return plot::ensaio::figuraVisivel(canvas()); }
    void calcular() { QTest::mouseClick(w<QPushButton>(nomes.calcular), Qt::LeftButton); }
    void resetar() { QTest::mouseClick(w<QPushButton>(nomes.resetar), Qt::LeftButton); }

    // Builds the root window, opens the solid-mechanics window and shows the tab.
    void abrir()
    {
        raiz = abrirRaiz("botao_mec_solidos");
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        aba = raiz->findChild<QWidget*>(QString::fromLatin1(nomes.frame));
        QVERIFY(aba);
        notebook->setCurrentIndex(nomes.indice);
        QCOMPARE(notebook->tabText(nomes.indice), nomes.titulo);
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
        QVERIFY(aba->isVisible());
    }
    void fechar()
    {
        delete raiz;
        raiz = nullptr;
    }

    void digitar(widgets::Entrada* e, const QString& t)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, t);
    }
    void escolher(widgets::Lista* c, int item)
    {
        c->showPopup();
        QAbstractItemView* v = c->view();
        QTRY_VERIFY(v->isVisible());
        const QRect r = v->visualRect(c->model()->index(item, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!v->isVisible());
        QCOMPARE(c->texto(), c->itemText(item));
    }
    // Ticks segment row `linha` and types its non-empty fields.
    void preencherSegmento(int linha, const std::array<QString, 5>& campos)
    {
        marcar(caixa(linha));
        QVERIFY(caixa(linha)->isChecked());
        const int base = 12 + 5 * (linha - 1);
        for (int c = 0; c < 5; ++c)
            if (!campos[c].isEmpty())
                digitar(entrada(base + c), campos[c]);
    }

    // Fills a worked example in (segment rows, then load rows with `preencher`),
    // calculates, and checks the read-only text box and the drawing.
    template <class Exemplo, class Preencher>
    void conferir(const Exemplo& exemplo, Preencher preencher)
    {
        for (const auto& s : exemplo.segmentos)
            preencher(s);
        for (const auto& c : exemplo.cargas)
            preencher(c);
        calcular();
        QCOMPARE(texto()->texto(), exemplo.texto);
        QCOMPARE(texto()->estado(), widgets::Estado::Desabilitado);
        QVERIFY(figura());
    }

    // A click on the box's indicator (the widget holds no text to click on).
    void marcar(widgets::Caixa* c)
    {
        QStyleOptionButton opcao;
        opcao.initFrom(c);
        const QRect r = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcao, c);
        QTest::mouseClick(c, Qt::LeftButton, {}, r.center());
    }
};
