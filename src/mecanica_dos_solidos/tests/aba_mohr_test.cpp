/*
 * Tests the plane-stress/strain tab and the three-dimensional tab of the solid-mechanics window
 * through simulated input, reading results from labels and from figures captured by plot::ensaio.
 * abrir switches the notebook to the page that holds a widget, and digitar empties each entry and
 * types new text, so every calculation starts from known inputs. Plots are drawn into canvases
 * Canvas1 and Canvas2, and the tests check which figure is visible and how many toolbars the
 * canvas holds directly. init opens a fresh window for each test and cleanup closes plot windows
 * and deletes it. The last test opens the soil-mechanics window instead, where none of these
 * widgets should exist.
 */
#include "mecanica/tests/raiz_mecanica.hpp"
#include "app/launcher/Quarvel.hpp"
#include "shell/plot/barra.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/entrada.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

// Label names on the plane page in display order: four for principal plane 1, four for principal
// plane 2 and six for the maximum-shear block.
const QStringList kNomesResultados = {"pp1", "x1", "y1", "c1", "pp2", "x2", "y2",
                                      "c2",  "cm", "pc1", "pc2", "xc", "yc", "tc"};
// Label texts at opening, in the same order. They are compared again after resets and the stress
// diagram to show that neither writes into the tab.
const QStringList kIniciais = {QStringLiteral("Plano principal de inclinação θP1:"),
                               QStringLiteral("Tensão Normal X = 0.00000"),
                               QStringLiteral("Tensão Normal Y = 0.00000"),
                               QStringLiteral("Tensão de Cisalhamento = 0.00000"),
                               QStringLiteral("Plano principal de inclinação θP2:"),
                               QStringLiteral("Tensão Normal X = 0.00000"),
                               QStringLiteral("Tensão Normal Y = 0.00000"),
                               QStringLiteral("Tensão de Cisalhamento = 0.00000"),
                               QStringLiteral("Cisalhamento Máximo:"),
                               QStringLiteral("Inclinação do Plano 1 = 0.00000°"),
                               QStringLiteral("Inclinação do Plano 2 = 0.00000°"),
                               QStringLiteral("Tensão Normal X = 0.00000"),
                               QStringLiteral("Tensão Normal Y = 0.00000"),
                               QStringLiteral("Tensão de Cisalhamento = 0.00000")};

// Counts the figure records of one kind, such as arrows or wedges, whatever their position in the
// list.
int contar(const std::vector<plot::Registro>& r, const QString& tipo)
{
    return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const plot::Registro& x) { return x.tipo == tipo; }));
}

}  // namespace

// Both Mohr's-circle tabs of the real solid-mechanics window, driven with mouse and keyboard.
class AbaMohrTest : public QObject {
    Q_OBJECT

private:
    // Created in init and deleted in cleanup; ausentesNaMecanicaDosSolos replaces it, and cleanup
    // then deletes the replacement.
    QWidget* raiz = nullptr;
    QTabWidget* notebook = nullptr;
    // ep is notebook page TNotebook1_t1 (plane stress and strain) and egt is TNotebook1_t2
    // (three-dimensional).
    QWidget* ep = nullptr;
    QWidget* egt = nullptr;

    widgets::Entrada* entrada(QWidget* aba, const QString& nome) { return aba->findChild<widgets::Entrada*>(nome); }
    QPushButton* botao(QWidget* aba, const char* nome) { return aba->findChild<QPushButton*>(QString::fromLatin1(nome)); }
    QWidget* canvas(QWidget* aba, const char* nome) { return aba->findChild<QWidget*>(QString::fromLatin1(nome)); }
    // Reads only the plane page's labels; the three-dimensional tab shows its results in its
    // figure.
    QStringList resultados()
    {
        QStringList t;
        for (const QString& n : kNomesResultados)
            t << ep->findChild<QLabel*>(n)->text();
        return t;
    }
    // isAncestorOf lets aba be either a page or a widget inside one. The matching page is made
    // current so that clicks reach visible widgets.
    void abrir(QWidget* aba)
    {
        for (int i = 0; i < notebook->count(); ++i)
            if (notebook->widget(i)->isAncestorOf(aba))
                notebook->setCurrentIndex(i);
    }
    // Empties the entries, then types each non-empty text, as the user would.
    void digitar(QWidget* aba, const QStringList& nomes, const QStringList& textos)
    {
        abrir(aba);
        for (int i = 0; i < nomes.size(); ++i) {
            widgets::Entrada* e = entrada(aba, nomes[i]);
            // Clearing first makes typed text replace the old value rather than add to it, and
            // lets an empty text leave the entry truly empty.
            e->clear();
            if (textos[i].isEmpty())
                continue;
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClicks(e, textos[i]);
        }
    }
    void tensoes(const QString& sx, const QString& sy, const QString& txy)
    {
        // u6, u7 and u8 take σx, σy and τxy, as the face point (σx, −τxy) checked in tensaoPlana
        // shows.
        digitar(ep, {"u6", "u7", "u8"}, {sx, sy, txy});
    }
    void deformacoes(const QString& ex, const QString& ey, const QString& gxy)
    {
        // u9, u10 and u11 take εx, εy and the engineering shear strain γxy.
        digitar(ep, {"u9", "u10", "u11"}, {ex, ey, gxy});
    }
    // Six entries; the example 50, −30, 20, 40, 0, 0 reads as σx, σy, σz and a shear in the x–y
    // plane.
    void estado3D(const QStringList& v) { digitar(egt, {"u3a", "u3b", "u3c", "u3d", "u3e", "u3f"}, v); }
    void clicar(QWidget* aba, const char* nome) { QTest::mouseClick(botao(aba, nome), Qt::LeftButton); }
    // Only direct children are counted, so each figure shown in the canvas contributes exactly one
    // navigation toolbar.
    QList<plot::BarraNavegacao*> barras(QWidget* c)
    {
        return c->findChildren<plot::BarraNavegacao*>(Qt::FindDirectChildrenOnly);
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void init()
    {
        // Finds the notebook and both Mohr pages by object name; any of them missing fails the
        // test before it runs.
        raiz = abrirRaiz("botao_mec_solidos");
        notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        ep = raiz->findChild<QWidget*>(QStringLiteral("TNotebook1_t1"));
        egt = raiz->findChild<QWidget*>(QStringLiteral("TNotebook1_t2"));
        QVERIFY(notebook && ep && egt);
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
    }
    void cleanup()
    {
        plot::ensaio::fecharJanelas();
        delete raiz;
        raiz = nullptr;
    }

    // Character 6 of "Canvas1" is '1', which picks the plane page; "Canvas2" is on the
    // three-dimensional page.
    void estadoAoAbrirEResetsSemEfeito()
    {
        QCOMPARE(resultados(), kIniciais);
        for (const char* c : {"Canvas1", "Canvas2"}) {
            QWidget* cv = canvas(c[6] == '1' ? ep : egt, c);
            QVERIFY(cv);
            QVERIFY(!plot::ensaio::figuraVisivel(cv));
            QVERIFY(barras(cv).isEmpty());
        }
        for (const char* n : {"u6", "u7", "u8", "u9", "u10", "u11"})
            QVERIFY(entrada(ep, n)->isEnabled() && entrada(ep, n)->text().isEmpty());
        abrir(ep);
        // Pressing every reset on a fresh window must leave the labels at kIniciais and the
        // canvases empty.
        for (const char* b : {"resetar2", "resetar3"})
            clicar(ep, b);
        abrir(egt);
        for (const char* b : {"resetar4", "resetar5"})
            clicar(egt, b);
        QCOMPARE(resultados(), kIniciais);
        QVERIFY(!plot::ensaio::figuraVisivel(canvas(ep, "Canvas1")));
        QVERIFY(!plot::ensaio::figuraVisivel(canvas(egt, "Canvas2")));
    }

    void tensaoPlana_data()
    {
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QStringList>("esperado");
        // Builds the 14 expected lines: plane 1 shows (σ1, σ2) with zero shear, plane 2 shows them
        // swapped, and the maximum-shear block shows σmed on both faces with τmax.
        auto linhas = [](const char* t1, const char* s1, const char* s2, const char* t2, const char* c1,
                         const char* c2, const char* med, const char* tmax) {
            const QString a = QString::fromUtf8(s1), b = QString::fromUtf8(s2);
            return QStringList{QStringLiteral("Plano principal de inclinação %1°:").arg(t1),
                               "Tensão Normal X = " + a,
                               "Tensão Normal Y = " + b,
                               QStringLiteral("Tensão de Cisalhamento = 0.00000"),
                               QStringLiteral("Plano principal de inclinação %1°:").arg(t2),
                               "Tensão Normal X = " + b,
                               "Tensão Normal Y = " + a,
                               QStringLiteral("Tensão de Cisalhamento = 0.00000"),
                               QStringLiteral("Cisalhamento Máximo:"),
                               QStringLiteral("Inclinação do Plano 1 = %1°").arg(c1),
                               QStringLiteral("Inclinação do Plano 2 = %1°").arg(c2),
                               QStringLiteral("Tensão Normal X = %1").arg(med),
                               QStringLiteral("Tensão Normal Y = %1").arg(med),
                               QStringLiteral("Tensão de Cisalhamento = %1").arg(tmax)};
        };
        // Worked example: σmed = 20 and R = √(60² + 30²) = 67.08204, so σ1 = 87.08204 and σ2 =
        // −47.08204. θp1 = ½·atan(60/120) = 13.28253, with θc1 = θp1 + 45 and θc2 = θp1 + 135.
        QTest::newRow("80 -40 30") << QStringList{"80", "-40", "30"}
                                   << linhas("13.28253", "87.08204", "-47.08204", "103.28253", "58.28253",
                                             "148.28253", "20.00000", "67.08204");
        // Here θp1 = ½·atan(80/40) = 31.71747, which is above 22.5°, and the expected shear planes
        // are θp1 − 45 and θp1 + 45 instead.
        QTest::newRow("dobra em 22.5") << QStringList{"50", "10", "40"}
                                       << linhas("31.71747", "74.72136", "-14.72136", "121.71747", "-13.28253",
                                                 "76.71747", "30.00000", "44.72136");
        // With zero shear and σx < σy, θp1 reads "-0.00000", plane 1 carries σx = 0 and θp2 = −90.
        QTest::newRow("menos zero") << QStringList{"0", "100", "0"}
                                    << linhas("-0.00000", "0.00000", "100.00000", "-90.00000", "45.00000",
                                              "135.00000", "50.00000", "50.00000");
        // With equal normal stresses θp1 is 45°, and the principal stresses are 10 ± 5.
        QTest::newRow("normais iguais") << QStringList{"10", "10", "5"}
                                        << linhas("45.00000", "15.00000", "5.00000", "135.00000", "0.00000",
                                                  "90.00000", "10.00000", "5.00000");
    }
    void tensaoPlana()
    {
        QFETCH(QStringList, entradas);
        QFETCH(QStringList, esperado);
        tensoes(entradas[0], entradas[1], entradas[2]);
        clicar(ep, "calcular2");
        QCOMPARE(resultados(), esperado);

        QWidget* cv = canvas(ep, "Canvas1");
        plot::Figura* fig = plot::ensaio::figuraVisivel(cv);
        QVERIFY(fig);
        // The canvas figure asks for 1000×700.
        QCOMPARE(fig->tamanhoPedido(), QSize(1000, 700));
        const auto c = plot::ensaio::ler(*fig);
        const auto& r = c.paineis.at(0).registros;
        // Axis lines, the X-Y diameter, the circle, seven markers.
        QCOMPARE(int(r.size()), 11);
        QCOMPARE(r[0].tipo, QStringLiteral("axhline"));
        QCOMPARE(r[1].tipo, QStringLiteral("axvline"));
        const double sx = entradas[0].toDouble(), sy = entradas[1].toDouble(), txy = entradas[2].toDouble();
        QCOMPARE(r[2].pontos, (std::vector<QPointF>{{sx, -txy}, {sy, txy}}));
        QCOMPARE(r[2].cor, plot::cor("g"));
        QCOMPARE(int(r[3].pontos.size()), 3600);
        QCOMPARE(r[3].cor, plot::cor("r"));
        const char* cores[7] = {"g", "g", "m", "y", "y", "y", "y"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(r[4 + i].marcador, QStringLiteral("o"));
            QCOMPARE(r[4 + i].cor, plot::cor(cores[i]));
        }
        // The first marker is the X face point and the third is the centre (σmed, 0).
        QCOMPARE(r[4].pontos.at(0), QPointF(sx, -txy));
        QCOMPARE(r[6].pontos.at(0), QPointF((sx + sy) / 2, 0));
        QCOMPARE(barras(cv).size(), 1);
    }

    void deformacaoPlanaDepoisDaTensaoTrocaTudo()
    {
        tensoes("80", "-40", "30");
        clicar(ep, "calcular2");
        QWidget* cv = canvas(ep, "Canvas1");
        // A QPointer becomes null if the old figure is deleted, so the later check accepts either
        // deletion or hiding.
        QPointer<plot::Figura> antiga = plot::ensaio::figuraVisivel(cv);
        QVERIFY(antiga);

        deformacoes("0.0005", "0.0001", "0.0008");
        clicar(ep, "calcular3");
        // Worked example: εavg = 0.0003 and R = √(0.0002² + 0.0004²) = 0.000447, so ε1 = 0.00075
        // and γmax = 2R = 0.00089. θp1 = ½·atan(0.0008/0.0004) = 31.71747, and unlike the stress
        // row above the shear planes here are θp1 + 45 and θp1 + 135.
        const QStringList esperado = {QStringLiteral("Plano principal de inclinação 31.71747°:"),
                                      QStringLiteral("Deformação Normal X = 0.00075"),
                                      QStringLiteral("Deformação Normal Y = -0.00015"),
                                      QStringLiteral("Deformação por Cisalhamento = 0.00000"),
                                      QStringLiteral("Plano principal de inclinação 121.71747°:"),
                                      QStringLiteral("Deformação Normal X = -0.00015"),
                                      QStringLiteral("Deformação Normal Y = 0.00075"),
                                      QStringLiteral("Deformação por Cisalhamento = 0.00000"),
                                      QStringLiteral("Cisalhamento Máximo:"),
                                      QStringLiteral("Inclinação do Plano 1 = 76.71747°"),
                                      QStringLiteral("Inclinação do Plano 2 = 166.71747°"),
                                      QStringLiteral("Deformação Normal X = 0.00030"),
                                      QStringLiteral("Deformação Normal Y = 0.00030"),
                                      QStringLiteral("Deformação por Cisalhamento = 0.00089")};
        QCOMPARE(resultados(), esperado);
        plot::Figura* nova = plot::ensaio::figuraVisivel(cv);
        QVERIFY(nova && nova != antiga);
        QVERIFY(!antiga || !antiga->isVisible());
        // Face points carry half the engineering shear strain.
        const auto conteudo = plot::ensaio::ler(*nova);
        const auto& r = conteudo.paineis.at(0).registros;
        // Face points use γxy/2 = 0.0004, with X at (0.0005, −0.0004) and Y at (0.0001, 0.0004).
        QCOMPARE(r[2].pontos, (std::vector<QPointF>{{0.0005, -0.0004}, {0.0001, 0.0004}}));
        // The older toolbar went with its figure: only the newer one is left.
        const auto bs = barras(cv);
        QCOMPARE(bs.size(), 1);
        QCOMPARE(bs.last()->figura(), nova);
        QVERIFY(bs.last()->isVisible());
    }

    // With no shear and εx > εy, the second principal plane must read +90°; the stress row "menos
    // zero" gives −90° for its θp2.
    void deformacaoSemCasoZero()
    {
        deformacoes("0.001", "0", "0");
        clicar(ep, "calcular3");
        QCOMPARE(resultados().at(4), QStringLiteral("Plano principal de inclinação 90.00000°:"));
    }

    // A bad entry stops before anything changes: labels, figure and toolbars stay.
    void entradaRuimNaoMudaNada_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("entradas");
        QTest::newRow("u7 vazio") << "calcular2" << QStringList{"80", "", "30"};
        QTest::newRow("u6 com vírgula") << "calcular2" << QStringList{"1,5", "-40", "30"};
        QTest::newRow("u8 texto") << "calcular2" << QStringList{"80", "-40", "abc"};
        QTest::newRow("u11 vazio") << "calcular3" << QStringList{"0.1", "0.2", ""};
        // An entry with two decimal points is rejected just as a decimal comma is.
        QTest::newRow("u9 dois pontos") << "calcular3" << QStringList{"0.1.2", "0.2", "0.3"};
    }
    void entradaRuimNaoMudaNada()
    {
        QFETCH(QString, botao);
        QFETCH(QStringList, entradas);
        QWidget* cv = canvas(ep, "Canvas1");
        // First with nothing drawn yet, then over an earlier result.
        for (int vez = 0; vez < 2; ++vez) {
            const QStringList antes = resultados();
            plot::Figura* figAntes = plot::ensaio::figuraVisivel(cv);
            const int barrasAntes = barras(cv).size();
            if (botao == QLatin1String("calcular2"))
                tensoes(entradas[0], entradas[1], entradas[2]);
            else
                deformacoes(entradas[0], entradas[1], entradas[2]);
            // The fetched button name is turned back into the const char* that clicar expects.
            clicar(ep, botao.toLatin1().constData());
            QCOMPARE(resultados(), antes);
            QCOMPARE(plot::ensaio::figuraVisivel(cv), figAntes);
            QCOMPARE(barras(cv).size(), barrasAntes);

            tensoes("80", "-40", "30");
            clicar(ep, "calcular2");
            QVERIFY(plot::ensaio::figuraVisivel(cv));
        }
    }

    // Each reset empties only its own three entries and leaves the other group, the labels and the
    // visible figure as they were.
    void resetsEsvaziamSoSuasEntradas()
    {
        tensoes("80", "-40", "30");
        deformacoes("1", "2", "3");
        clicar(ep, "calcular2");
        const QStringList depois = resultados();
        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas(ep, "Canvas1"));
        clicar(ep, "resetar2");
        for (const char* n : {"u6", "u7", "u8"})
            QVERIFY(entrada(ep, n)->text().isEmpty());
        QCOMPARE(entrada(ep, "u9")->text(), QStringLiteral("1"));
        QCOMPARE(resultados(), depois);
        QCOMPARE(plot::ensaio::figuraVisivel(canvas(ep, "Canvas1")), fig);
        clicar(ep, "resetar3");
        for (const char* n : {"u9", "u10", "u11"})
            QVERIFY(entrada(ep, n)->text().isEmpty());

        estado3D({"1", "2", "3", "4", "5", "6"});
        clicar(egt, "resetar4");
        for (const char* n : {"u3a", "u3b", "u3c"})
            QVERIFY(entrada(egt, n)->text().isEmpty());
        QCOMPARE(entrada(egt, "u3d")->text(), QStringLiteral("4"));
        clicar(egt, "resetar5");
        for (const char* n : {"u3d", "u3e", "u3f"})
            QVERIFY(entrada(egt, n)->text().isEmpty());
    }

    void diagramaDeTensoes()
    {
        tensoes("100", "0", "0");
        // The diagram opens a separate plot window rather than drawing into Canvas1.
        clicar(ep, "plotardiagrama");
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 1);
        const QStringList antes = resultados();
        QCOMPARE(antes, kIniciais);  // writes nothing into the tab
        auto& fig = plot::ensaio::janelasAbertas().first()->figura();
        // The diagram window asks for 640×480.
        QCOMPARE(fig.tamanhoPedido(), QSize(640, 480));
        const auto c = plot::ensaio::ler(fig);
        const auto& p = c.paineis.at(0);
        QCOMPARE(p.titulo, QStringLiteral("PLANE STRESS - DIAGRAM"));
        QVERIFY(!p.rotuloX.isEmpty());
        QVERIFY(!p.rotuloY.isEmpty());
        // Three elements, two wedges; σx (2) + σmed (4) + shear (4) + σ1' (2) arrows.
        QCOMPARE(contar(p.registros, "poligono"), 3);
        QCOMPARE(contar(p.registros, "cunha"), 2);
        QCOMPARE(contar(p.registros, "seta"), 12);
        // Subscripts are separate texts ("med", " xx", "x,max"). For σx = 100 and σy = τxy = 0 the
        // texts read σmed = τmax = 50, θp = 0° and θc = 45°.
        QCOMPARE(p.textos,
                 (QStringList{"σ    =50.00", "med", "τ   =50.00", "max", "θp=0.00°", "θc=45.00°", "σ  =100.00", " xx",
                              "σ  =0.00", " yy", "τ  =0.00", "xy", "σ     =100.00", "x,max", "σ     =0.00", "y,max",
                              "x"}));
        // Fill colours in painting order: green, red and yellow elements.
        QList<QColor> quadrados;
        for (const auto& r : p.registros)
            if (r.tipo == QLatin1String("poligono"))
                quadrados << r.cor;
        QCOMPARE(quadrados, (QList<QColor>{plot::cor("forestgreen"), plot::cor("red"), plot::cor("yellow")}));
        // The view holds the reference line out to x = 7.
        QVERIFY(p.xlim.second >= 7);

        // Each valid press opens one more window, while a press with σy empty opens none.
        clicar(ep, "plotardiagrama");
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 2);
        tensoes("100", "", "0");
        clicar(ep, "plotardiagrama");
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 2);
    }

    void diagramaTudoZeroSemSetas()
    {
        // With all stresses zero the diagram draws no arrows and omits the σmed subscript, but
        // still shows a zero shear.
        tensoes("0", "0", "0");
        clicar(ep, "plotardiagrama");
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 1);
        const auto p = plot::ensaio::ler(plot::ensaio::janelasAbertas().first()->figura()).paineis.at(0);
        QCOMPARE(contar(p.registros, "seta"), 0);
        QVERIFY(!p.textos.contains(QStringLiteral("med")));
        QVERIFY(p.textos.contains(QStringLiteral("τ   =0.00")));
    }

    void tridimensional()
    {
        // Worked example: the x–y circle has centre 10 and radius √(40² + 40²) = 56.569, giving
        // 66.569 and −46.569, with σz = 20 in between.
        estado3D({"50", "-30", "20", "40", "0", "0"});
        clicar(egt, "calcular4");
        QWidget* cv = canvas(egt, "Canvas2");
        plot::Figura* fig = plot::ensaio::figuraVisivel(cv);
        QVERIFY(fig);
        // The three-dimensional figure asks for 1000×500.
        QCOMPARE(fig->tamanhoPedido(), QSize(1000, 500));
        const auto p = plot::ensaio::ler(*fig).paineis.at(0);
        // The texts are the three principal stresses, then the top and bottom points (centre,
        // ±radius) of the circle through σ1 and σ3.
        QCOMPARE(p.textos, (QStringList{"66.569", "20.000", "-46.569", "(10.000, 56.569)", "(10.000, -56.569)"}));
        QCOMPARE(contar(p.registros, "circulo"), 3);
        // The first record is filled #ffa3af and the second is white.
        QCOMPARE(p.registros[0].cor, plot::cor("#ffa3af"));
        QCOMPARE(p.registros[1].cor, plot::cor("white"));
        QCOMPARE(contar(p.registros, "linha"), 5);
        QCOMPARE(barras(cv).size(), 1);
    }

    // Equal principal stresses (hydrostatic, all zero, the arccosine's argument rounded
    // past ±1) draw their own figure in place of the previous one.
    void tridimensionalPrincipaisIguais_data()
    {
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QStringList>("textos");
        // With three equal principals the circles shrink to the point 10, and the bottom point
        // prints its radius as "-0.000".
        QTest::newRow("hidrostático") << QStringList{"10", "10", "10", "0", "0", "0"}
                                      << QStringList{"10.000", "10.000", "10.000", "(10.000, 0.000)",
                                                     "(10.000, -0.000)"};
        QTest::newRow("hidrostático negativo")
            << QStringList{"-25.5", "-25.5", "-25.5", "0", "0", "0"}
            << QStringList{"-25.500", "-25.500", "-25.500", "(-25.500, 0.000)", "(-25.500, -0.000)"};
        QTest::newRow("tudo zero") << QStringList{"0", "0", "0", "0", "0", "0"}
                                   << QStringList{"0.000", "0.000", "0.000", "(0.000, 0.000)", "(0.000, -0.000)"};
        // Principals 0.1, 0.1 and 0 give a largest circle with centre 0.05 and radius 0.05.
        QTest::newRow("argumento abaixo de -1")
            << QStringList{"0.1", "0.1", "0", "0", "0", "0"}
            << QStringList{"0.100", "0.100", "0.000", "(0.050, 0.050)", "(0.050, -0.050)"};
        QTest::newRow("dois iguais menores")
            << QStringList{"1", "0.3", "0.3", "0", "0", "0"}
            << QStringList{"1.000", "0.300", "0.300", "(0.650, 0.350)", "(0.650, -0.350)"};
    }
    void tridimensionalPrincipaisIguais()
    {
        QFETCH(QStringList, entradas);
        QFETCH(QStringList, textos);
        QWidget* cv = canvas(egt, "Canvas2");
        // A regular figure is drawn first, so each case must replace it and its toolbar.
        estado3D({"50", "-30", "20", "40", "0", "0"});
        clicar(egt, "calcular4");
        QVERIFY(plot::ensaio::figuraVisivel(cv));
        estado3D(entradas);
        clicar(egt, "calcular4");
        plot::Figura* nova = plot::ensaio::figuraVisivel(cv);
        QVERIFY(nova);
        QCOMPARE(plot::ensaio::ler(*nova).paineis.at(0).textos, textos);
        QCOMPARE(barras(cv).size(), 1);  // the new figure's toolbar replaced the old one
    }

    // A bad entry: the old figure stays.
    void tridimensionalSemMudanca_data()
    {
        QTest::addColumn<QStringList>("entradas");
        QTest::newRow("vazio") << QStringList{"50", "-30", "20", "", "0", "0"};
        QTest::newRow("vírgula") << QStringList{"50", "-30", "0,5", "40", "0", "0"};
    }
    void tridimensionalSemMudanca()
    {
        QFETCH(QStringList, entradas);
        QWidget* cv = canvas(egt, "Canvas2");
        // A rejected entry on a fresh window draws no figure and adds no toolbar.
        estado3D(entradas);
        clicar(egt, "calcular4");
        QVERIFY(!plot::ensaio::figuraVisivel(cv));
        QVERIFY(barras(cv).isEmpty());

        estado3D({"50", "-30", "20", "40", "0", "0"});
        clicar(egt, "calcular4");
        plot::Figura* fig = plot::ensaio::figuraVisivel(cv);
        QVERIFY(fig);
        estado3D(entradas);
        clicar(egt, "calcular4");
        // After a valid draw, a rejected entry keeps the very same figure.
        QCOMPARE(plot::ensaio::figuraVisivel(cv), fig);
        QCOMPARE(barras(cv).size(), 1);
    }

    // Tab lands only on the three buttons of the three-dimensional tab.
    void ordemDoTab()
    {
        // None of the plane page's entries or buttons accept Tab focus.
        for (const char* n : {"u6", "u7", "u8", "u9", "u10", "u11"})
            QVERIFY(!(entrada(ep, n)->focusPolicy() & Qt::TabFocus));
        for (const char* n : {"calcular2", "plotardiagrama", "resetar2", "calcular3", "resetar3"})
            QVERIFY(!(botao(ep, n)->focusPolicy() & Qt::TabFocus));
        for (const char* n : {"u3a", "u3b", "u3c", "u3d", "u3e", "u3f"})
            QVERIFY(!(entrada(egt, n)->focusPolicy() & Qt::TabFocus));
        abrir(egt);
        botao(egt, "resetar4")->setFocus();
        // The focus change takes effect through the event loop, so the check retries until it
        // holds.
        QTRY_VERIFY(botao(egt, "resetar4")->hasFocus());
        QStringList ordem;
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ordem << QApplication::focusWidget()->objectName();
        }
        // From resetar4, Tab goes to resetar5 and then to calcular4, which skips every
        // three-dimensional entry.
        QCOMPARE(ordem, (QStringList{"resetar5", "calcular4"}));
    }

    void ausentesNaMecanicaDosSolos()
    {
        // The soil-mechanics window replaces the one from init and is deleted by cleanup. It has a
        // TNotebook1 of its own but neither Canvas1 nor entry u3a.
        delete raiz;
        raiz = abrirRaiz("botao_mec_solos");
        QVERIFY(raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1")));
        QVERIFY(!raiz->findChild<QWidget*>(QStringLiteral("Canvas1")));
        QVERIFY(!raiz->findChild<QWidget*>(QStringLiteral("u3a")));
    }
};

// Generates main() for the test class, and the moc include supplies the meta-object code for a
// Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(AbaMohrTest)
#include "aba_mohr_test.moc"
