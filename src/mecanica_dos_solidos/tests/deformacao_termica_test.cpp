/*
 * Drives the solid-mechanics window's "Deformação térmica" tab (index 5) the way a user would, by
 * clicking entries, typing, and pressing "Calcular". Then it inspects the plot window that opens,
 * frame by frame. Each test opens a fresh root in init and tears it down in cleanup, where the
 * plot windows are closed first. pressionar finds the new window by comparing the set of open
 * windows before and after the click. The drawn panel is read back through plot::ensaio, and its
 * animation is stepped by hand with avancarAnimacao rather than waiting on the timer.
 */
#include "mecanica/tests/raiz_mecanica.hpp"
#include "app/launcher/Quarvel.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/texto.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// What the user types, in the order of the page's rows.
struct Dados {
    // Each field holds raw entry text; the four list fields use the bracketed form, and a
    // malformed value is kept as typed so failing rows can test the page's parsing.
    QString ti, tf, folga, comprimentos, areas, modulos, coefs;
};

// Two 1 m bars, each 0.001 m² with E = 2e11 Pa, and a 0.5 mm gap heated by 50 °C. Free growth is
// 2·1.2e-5·50 = 0.0012 m, which exceeds the gap by 0.0007 m. The summed L/(EA) is 2·1/(2e11·0.001)
// = 1e-8 m/N, and 0.0007/1e-8 gives the 70 kN the tests expect.
const Dados exemplo{"20", "70", "0.0005", "[1, 1]", "[0.001, 0.001]", "[2e11, 2e11]", "[1.2e-5, 1.2e-5]"};

}  // namespace

// Lets QTest::addColumn and QFETCH carry Dados through the data-driven failure test.
Q_DECLARE_METATYPE(Dados)

// The "Deformação térmica" page of the real solid-mechanics window: typed, pressed,
// and its animation stepped frame by frame.
class DeformacaoTermicaTest : public QObject {
    Q_OBJECT

private:
    // Created in init and deleted in cleanup; every lookup below searches under it, so it must be
    // non-null while a test runs.
    QWidget* raiz = nullptr;
    // The widget of notebook tab 5, owned by raiz; it is not usable after raiz is deleted or after
    // "Voltar" destroys the page.
    QWidget* pagina = nullptr;

    // Looked up by object name on every call, so it returns null once the notebook has been
    // destroyed.
    QTabWidget* notebook() { return raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1")); }
    widgets::Entrada* entrada(const char* nome) { return pagina->findChild<widgets::Entrada*>(QString::fromLatin1(nome)); }
    QLabel* rotulo(const char* nome) { return pagina->findChild<QLabel*>(QString::fromLatin1(nome)); }
    QPushButton* calcular() { return pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular")); }
    widgets::AreaTexto* resultados() { return pagina->findChild<widgets::AreaTexto*>(QStringLiteral("text_resultados")); }

    // Clearing first matters because keyClicks inserts at the cursor, so without it the new text
    // would be appended to what was there.
    void digitar(const char* nome, const QString& texto)
    {
        auto* e = entrada(nome);
        e->clear();
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, texto);
    }
    // Fills all seven entries, which lets a failure row differ from the example in just one field.
    void preencher(const Dados& d)
    {
        digitar("entry_ti", d.ti);
        digitar("entry_tf", d.tf);
        digitar("entry_folga", d.folga);
        digitar("entry_comprimentos", d.comprimentos);
        digitar("entry_area", d.areas);
        digitar("entry_modulo_E", d.modulos);
        digitar("entry_coef", d.coefs);
    }
    // Presses "Calcular"; returns the window it opened, if exactly one more opened.
    plot::JanelaGrafico* pressionar()
    {
        // Snapshot of the open windows before the click; windows already open from earlier presses
        // are removed from the after-list.
        const auto antes = plot::ensaio::janelasAbertas();
        QTest::mouseClick(calcular(), Qt::LeftButton);
        auto depois = plot::ensaio::janelasAbertas();
        for (auto* j : antes)
            depois.removeAll(j);
        // Null both when the press opened nothing and when it opened more than one window, so a
        // failure test cannot pass by accident on extra windows.
        return depois.size() == 1 ? depois.front() : nullptr;
    }
    // Reads the figure back into data; a figure with no panel yields a default Painel, whose empty
    // registros make the index checks fail instead of crashing.
    static plot::ensaio::Painel quadro(plot::JanelaGrafico* j)
    {
        auto c = plot::ensaio::ler(j->figura());
        return c.paineis.empty() ? plot::ensaio::Painel{} : c.paineis.front();
    }
    static QStringList tipos(const plot::ensaio::Painel& p)
    {
        QStringList t;
        for (const auto& r : p.registros)
            t << r.tipo;
        return t;
    }
    // Rightmost x among a record's points, or -INFINITY when it has none; for a bar rectangle this
    // is the bar's free end.
    static double direita(const plot::Registro& r)
    {
        double x = -INFINITY;
        for (const QPointF& p : r.pontos)
            x = std::max(x, p.x());
        return x;
    }
    // Each step must report that a frame advanced; false means the animation had already ended.
    static void avancar(plot::JanelaGrafico* j, int quadros)
    {
        for (int i = 0; i < quadros; ++i)
            QVERIFY(j->avancarAnimacao());
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    // Tab 5 is selected before pagina is taken, so the page is the visible one when the window is
    // exposed.
    void init()
    {
        raiz = abrirRaiz("botao_mec_solidos");
        QVERIFY(notebook());
        notebook()->setCurrentIndex(5);
        pagina = notebook()->widget(5);
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
    }
    // Plot windows outlive raiz (see voltarDuranteAAnimacao), so they are closed separately before
    // the root is deleted.
    void cleanup()
    {
        plot::ensaio::fecharJanelas();
        delete raiz;
        raiz = nullptr;
    }

    void estadoAoAbrir()
    {
        QCOMPARE(notebook()->tabText(5), QStringLiteral("Deformação térmica"));
        QCOMPARE(pagina->objectName(), QStringLiteral("frame_principal"));
        QCOMPARE(pagina->findChild<QLabel*>(QStringLiteral("cabecalho"))->text(),
                 QStringLiteral("Comportamento físico das barras sob deformações térmicas"));
        const std::pair<const char*, const char*> legendas[] = {
            {"ti", "Temperatura inicial (C°)"},
            {"tf", "Temperatura final (C°)"},
            {"folga", "Folga (m)"},
            {"label_obs", "OBS: Informe os seguintes dados no formato [0, 0, 0, 0]"},
            {"label_comprimentos", "Comprimentos das barras (m) \n(ex :[0.3, 0.3]):"},
            {"label_area", "Áreas das seções transversais (m²) \n(ex :[0.5, 0.8]):"},
            {"modulo_E", "Módulos de elasticidade das barras (Pa) \n(ex :[200, 200]):"},
            {"coef", "Coeficientes de expansão térmica linear (/c°) \n(ex :[12e-9, 12e-9]):"}};
        for (const auto& [nome, texto] : legendas) {
            QVERIFY2(rotulo(nome), nome);
            QCOMPARE(rotulo(nome)->text(), QString::fromUtf8(texto));
        }
        // The observation line is drawn in mid-grey (0x80, 0x80, 0x80), while the other captions
        // keep the palette default.
        QCOMPARE(rotulo("label_obs")->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
        for (const char* nome : {"entry_ti", "entry_tf", "entry_folga", "entry_comprimentos", "entry_area",
                                 "entry_modulo_E", "entry_coef"}) {
            QVERIFY2(entrada(nome), nome);
            QVERIFY(entrada(nome)->text().isEmpty());
        }
        QCOMPARE(calcular()->text(), QStringLiteral("Calcular"));
        QVERIFY(resultados()->texto().isEmpty());
    }

    // Captions west, the three single numbers 20 characters wide at the west of their
    // cells, the lists as wide as the 100-character lengths entry; "Calcular" at the
    // left edge right under the input frame.
    void disposicao()
    {
        // A large window, so the fixed widths are not squeezed and the width comparisons below
        // hold.
        raiz->resize(1600, 900);
        QCoreApplication::processEvents();
        auto* comprimentos = entrada("entry_comprimentos");
        const QWidget* dados = pagina->findChild<QWidget*>(QStringLiteral("tela_dados"));
        auto x = [&](QWidget* w) { return w->mapTo(pagina, QPoint()).x(); };
        for (const char* nome : {"entry_area", "entry_modulo_E", "entry_coef"}) {
            QCOMPARE(entrada(nome)->width(), comprimentos->width());
            QCOMPARE(x(entrada(nome)), x(comprimentos));
        }
        for (const char* nome : {"entry_ti", "entry_tf", "entry_folga"}) {
            // The three single-value entries must be narrower than a third of the list entries.
            QVERIFY(entrada(nome)->width() < comprimentos->width() / 3);
            QCOMPARE(x(entrada(nome)), x(comprimentos));
        }
        QCOMPARE(x(rotulo("ti")), x(rotulo("coef")));
        // The grid has no weights: it sits at the top left of its frame, 20 pixels in.
        auto* frame = pagina->findChild<QWidget*>(QStringLiteral("frame_dados"));
        auto* conteudo = frame->parentWidget();
        QCOMPARE(frame->pos(), conteudo->contentsRect().topLeft() + QPoint(20, 0));
        const QRect botao(calcular()->mapTo(pagina, QPoint()), calcular()->size());
        // The input frame keeps 30 pixels of padding on every side.
        QCOMPARE(botao.top(), dados->mapTo(pagina, QPoint()).y() + dados->height() + 30);
        // A small tolerance for the button's frame or margin at the page's left edge.
        QVERIFY(botao.left() <= 3);
        QCOMPARE(botao.size(), calcular()->sizeHint());
    }

    // The worked example: the reaction of the whole change on the first frame, no
    // reaction until step 43 closes the gap, 70 kN and both bars reaching the wall at
    // the end.
    void exemploAnimado()
    {
        preencher(exemplo);
        plot::JanelaGrafico* j = pressionar();
        QVERIFY(j);
        QVERIFY(j->isVisible());
        // The size the figure asks for, checked independently of how the window manager sizes it.
        QCOMPARE(j->figura().tamanhoPedido(), QSize(1200, 600));
        auto* timer = j->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 100);

        auto p = quadro(j);
        QCOMPARE(p.titulo, QStringLiteral("ΔT = 0.00°C"));
        QCOMPARE(p.textos, QStringList({"70.0kN", "←"}));
        // Two bar rectangles, the two wall lines and the floor line, then the reaction text and
        // the arrow.
        QCOMPARE(tipos(p), QStringList({"retangulo", "retangulo", "linha", "linha", "linha", "texto", "texto"}));
        // W = 2 m of bars + 500 · 0.5 mm of gap; h_w = 1.75 W / 10.
        const double W = 2.25, hw = 1.75 * 0.225;
        // With W = 2.25 the x range is −0.5625 to 2.8125, and with hw = 0.39375 the y range is
        // −0.23625 to 0.315.
        QCOMPARE(p.xlim.first, -0.25 * W);
        QCOMPARE(p.xlim.second, 1.25 * W);
        QCOMPARE(p.ylim.first, -0.6 * hw);
        QCOMPARE(p.ylim.second, 0.8 * hw);
        // Bars are W/10 = 0.225 tall and centred on y = 0; the first starts at the left wall, x =
        // 0.
        QCOMPARE(p.registros[0].pontos.front(), QPointF(0, -0.225 / 2));
        QCOMPARE(direita(p.registros[0]), 1.0);
        QCOMPARE(direita(p.registros[1]), 2.0);
        // The first bar uses the "bone" colour map at 2/3 with a matching border; the second uses
        // it at 0.5.
        QCOMPARE(p.registros[0].cor.rgb(), plot::mapaCores("bone", 2.0 / 3).rgb());
        QCOMPARE(p.registros[0].corBorda.rgb(), p.registros[0].cor.rgb());
        QCOMPARE(p.registros[1].cor.rgb(), plot::mapaCores("bone", 0.5).rgb());
        QCOMPARE(p.registros[2].pontos, (std::vector<QPointF>{{0, -hw / 2}, {0, hw / 2}}));
        QCOMPARE(p.registros[3].pontos, (std::vector<QPointF>{{W, -hw / 2}, {W, hw / 2}}));
        QCOMPARE(p.registros[4].pontos, (std::vector<QPointF>{{0, -hw / 2}, {W, -hw / 2}}));
        QCOMPARE(p.registros[4].largura, 4.0);
        QCOMPARE(p.registros[4].cor, QColor(Qt::black));
        QCOMPARE(p.registros[5].pontos.front(), QPointF(1.02 * W, hw / 16));
        QCOMPARE(p.registros[5].cor, QColor(Qt::blue));
        QCOMPARE(p.registros[6].pontos.front(), QPointF(1.03 * W, -0.1 * hw));

        // Frame 42 is still below the gap-closing ΔT of 0.0005/(2·1.2e-5) ≈ 20.83 °C, so there is
        // no reaction yet.
        avancar(j, 42);
        p = quadro(j);
        QCOMPARE(p.titulo, QStringLiteral("ΔT = 20.71°C"));
        QCOMPARE(p.textos.front(), QStringLiteral("0.0kN"));
        QVERIFY(direita(p.registros[1]) < W);  // still growing freely

        avancar(j, 1);
        p = quadro(j);
        QCOMPARE(p.titulo, QStringLiteral("ΔT = 21.21°C"));
        QVERIFY(p.textos.front() != QStringLiteral("0.0kN"));
        // At 21.21 °C: (2·1.2e-5·21.21 − 0.0005)/1e-8 ≈ 904 N, shown as 0.9kN.
        QCOMPARE(p.textos.front(), QStringLiteral("0.9kN"));

        // 42 + 1 + 57 steps reach the hundredth frame after the first, which holds the full 50 °C
        // change.
        avancar(j, 57);
        p = quadro(j);
        QCOMPARE(p.titulo, QStringLiteral("ΔT = 50.00°C"));
        QCOMPARE(p.textos, QStringList({"70.0kN", "←"}));
        QVERIFY(std::abs(direita(p.registros[1]) - W) < 1e-9);
        // The bars stay joined: the second bar's left edge is the first bar's right end.
        QCOMPARE(p.registros[1].pontos.front().x(), direita(p.registros[0]));

        // The last frame waits its interval too; then the animation ends and the
        // window stays with it.
        QVERIFY(timer->isActive());
        // One more step after the last frame is what stops the timer.
        avancar(j, 1);
        QVERIFY(!timer->isActive());
        QVERIFY(!j->avancarAnimacao());
        QVERIFY(j->isVisible());
        QCOMPARE(quadro(j).titulo, QStringLiteral("ΔT = 50.00°C"));

        // The page shows nothing and keeps what was typed.
        QVERIFY(resultados()->texto().isEmpty());
        QCOMPARE(entrada("entry_comprimentos")->text(), exemplo.comprimentos);
    }

    // Every press opens its own window; each animates on its own.
    void cadaPressionarAbreSuaJanela()
    {
        // Two windows from two presses must run independently: the second, with ΔT = 0, ends at
        // 0.0kN, while the first stays at its tenth frame (4.55 °C).
        preencher(exemplo);
        plot::JanelaGrafico* primeira = pressionar();
        QVERIFY(primeira);
        avancar(primeira, 10);
        digitar("entry_tf", "20");  // no change now
        plot::JanelaGrafico* segunda = pressionar();
        QVERIFY(segunda);
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 2);
        avancar(segunda, 100);
        QCOMPARE(quadro(segunda).titulo, QStringLiteral("ΔT = 0.00°C"));
        QCOMPARE(quadro(segunda).textos.front(), QStringLiteral("0.0kN"));
        QCOMPARE(quadro(primeira).titulo, QStringLiteral("ΔT = 4.55°C"));
    }

    // Closing the window must delete it. Posted deferred deletes are flushed so the QPointer can
    // be seen going null, and the window list then empties.
    void fecharParaAAnimacao()
    {
        preencher(exemplo);
        QPointer<plot::JanelaGrafico> j = pressionar();
        QVERIFY(j);
        avancar(j, 3);
        j->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!j);
        QVERIFY(plot::ensaio::janelasAbertas().isEmpty());
    }

    // "Voltar" destroys the page; the running animation holds only its results.
    void voltarDuranteAAnimacao()
    {
        preencher(exemplo);
        plot::JanelaGrafico* j = pressionar();
        QVERIFY(j);
        avancar(j, 5);
        raiz->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1")));
        avancar(j, 95);
        QCOMPARE(quadro(j).titulo, QStringLiteral("ΔT = 50.00°C"));
    }

    void falhasNaoAbremJanela_data()
    {
        QTest::addColumn<Dados>("dados");
        // Each row is the worked example with one change, so only that change can cause the
        // failure.
        auto com = [](auto mudar) {
            Dados d = exemplo;
            mudar(d);
            return d;
        };
        QTest::newRow("temperatura com vírgula") << com([](Dados& d) { d.ti = "20,5"; });
        QTest::newRow("temperatura vazia") << com([](Dados& d) { d.tf = ""; });
        QTest::newRow("folga em expressão") << com([](Dados& d) { d.folga = "5e-4*1"; });
        QTest::newRow("lista sem colchetes") << com([](Dados& d) { d.comprimentos = "1"; });
        QTest::newRow("lista com texto") << com([](Dados& d) { d.coefs = "[1.2e-5, alfa]"; });
        // Three modules for two lengths is a mismatch; compare tresBarras, where one-element lists
        // alongside three lengths are accepted.
        QTest::newRow("listas que não se combinam") << com([](Dados& d) { d.modulos = "[2e11, 2e11, 2e11]"; });
        QTest::newRow("um só comprimento") << com([](Dados& d) { d.comprimentos = "[2]"; });
        QTest::newRow("uma só área") << com([](Dados& d) { d.areas = "[0.001]"; });
        QTest::newRow("listas vazias") << com([](Dados& d) {
            d.comprimentos = d.areas = d.modulos = d.coefs = "[]";
        });
    }

    void falhasNaoAbremJanela()
    {
        QFETCH(Dados, dados);
        preencher(dados);
        // A rejected press opens no window and writes nothing to the results box.
        QVERIFY(!pressionar());
        QVERIFY(plot::ensaio::janelasAbertas().isEmpty());
        QVERIFY(resultados()->texto().isEmpty());
        // The page stays usable: the worked example then runs.
        preencher(exemplo);
        QVERIFY(pressionar());
    }

    // Zero and negative areas are not checked: the frames carry infinities and
    // not-a-numbers, and the window still opens and animates.
    void areasSemVerificacao()
    {
        Dados d = exemplo;
        // The areas give L/(EA) terms of −5e-9 and +5e-9, which sum to zero, and the expected text
        // is "infkN".
        d.areas = "[-0.001, 0.001]";
        preencher(d);
        plot::JanelaGrafico* j = pressionar();
        QVERIFY(j);
        QCOMPARE(quadro(j).textos.front(), QStringLiteral("infkN"));
        avancar(j, 100);
        QCOMPARE(quadro(j).titulo, QStringLiteral("ΔT = 50.00°C"));
    }

    // Three bars: all three in the reaction and the wall distance, two drawn.
    void tresBarras()
    {
        Dados d = exemplo;
        d.comprimentos = "[1, 1, 1]";
        d.areas = "[0.001, 0.001, 0.001]";
        // A single modulus and a single coefficient are given for three bars, and the press still
        // succeeds.
        d.modulos = "[2e11]";
        d.coefs = "[1.2e-5]";
        preencher(d);
        plot::JanelaGrafico* j = pressionar();
        QVERIFY(j);
        const auto p = quadro(j);
        QCOMPARE(p.textos.front(), QStringLiteral("86.7kN"));
        QCOMPARE(tipos(p).count(QStringLiteral("retangulo")), 2);
        // W = 3 m of bars + 500·0.0005 = 3.25, so the right limit is 1.25·3.25.
        QCOMPARE(p.xlim.second, 1.25 * 3.25);
    }
};

QTEST_MAIN(DeformacaoTermicaTest)
#include "deformacao_termica_test.moc"
