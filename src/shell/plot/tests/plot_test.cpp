// The plot kit: figures, plot windows, embedded figures, the navigation toolbar.
#include "shell/aplicacao.hpp"
#include "shell/plot/barra.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/plot/janela.hpp"
#include "shell/plot/marcas.hpp"
#include "shell/plot/patch.hpp"
#include "shell/plot/salvamento.hpp"

#include <QAccessible>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QFrame>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <QXmlStreamReader>
#include <qcustomplot.h>

#include <cmath>
#include <stdexcept>

using namespace plot;

// Each slot builds its own figures. cleanup closes plot windows and restores the toolbar tools
// after every test function and every data row, so what one test changes does not reach the next.
class PlotTest : public QObject {
    Q_OBJECT

    static QString pastaImagens()
    {
        // When QUARVEL_PNG_DIR is unset, todasAsPrimitivas writes to the system temp folder; olhar
        // skips instead.
        const QString d = qEnvironmentVariable("QUARVEL_PNG_DIR");
        return d.isEmpty() ? QDir::tempPath() : d;
    }

    // The tolerance is absolute up to |b| = 1 and relative above it. For b = 0 and tol = 1e-9 a
    // gap of 1e-9 passes; for b = 5.25 a gap of 5.25e-9 passes.
    static bool perto(double a, double b, double tol = 1e-9) { return std::abs(a - b) <= tol * std::max(1.0, std::abs(b)); }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void cleanup()
    {
        ensaio::fecharJanelas();
        // usarSubplotsESalvar changes the tools of every toolbar built later, so it must be undone
        // here as well as at the end of the test that calls it.
        ensaio::redefinirFerramentas();
    }

    // ---- colours ----------------------------------------------------------------
    void cores_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QColor>("esperada");
        // Single-letter "g" is half-intensity green, not pure green.
        QTest::newRow("g") << "g" << QColor::fromRgbF(0, 0.5, 0);
        QTest::newRow("y") << "y" << QColor::fromRgbF(0.75, 0.75, 0);
        QTest::newRow("k") << "k" << QColor(0, 0, 0);
        QTest::newRow("C0") << "C0" << QColor(0x1f, 0x77, 0xb4);
        QTest::newRow("C1") << "C1" << QColor(0xff, 0x7f, 0x0e);
        QTest::newRow("pink") << "pink" << QColor(0xff, 0xc0, 0xcb);
        QTest::newRow("lightgray") << "lightgray" << QColor(0xd3, 0xd3, 0xd3);
        // Both spellings of grey are accepted.
        QTest::newRow("lightgrey") << "lightgrey" << QColor(0xd3, 0xd3, 0xd3);
        QTest::newRow("orange") << "orange" << QColor(0xff, 0xa5, 0x00);
        QTest::newRow("hex") << "#ffa3af" << QColor(0xff, 0xa3, 0xaf);
        QTest::newRow("tab:green") << "tab:green" << QColor(0x2c, 0xa0, 0x2c);
        // A number written as a string gives a grey level.
        QTest::newRow("grey level") << "0.5" << QColor::fromRgbF(0.5, 0.5, 0.5);
    }

    void cores()
    {
        QFETCH(QString, nome);
        QFETCH(QColor, esperada);
        // rgb() ignores alpha and has 8 bits per channel. For example, fromRgbF(0, 0.5, 0) is
        // compared at its rounded green value.
        QCOMPARE(cor(nome).rgb(), esperada.rgb());
    }

    void mapaDeCores()
    {
        // 2/3 of 255 is exactly 170, so x on the next line is the map position of that entry.
        const QColor osso = mapaCores(QStringLiteral("bone"), 2.0 / 3);  // entry 170 of 256
        const double x = 170.0 / 255;
        QVERIFY(perto(osso.redF(), 0.652778 * x / 0.746032, 1e-3));
        QVERIFY(osso.blueF() > osso.redF());  // blue-grey
        QCOMPARE(mapaCores(QStringLiteral("bone"), 0).rgb(), QColor(0, 0, 0).rgb());
        QCOMPARE(mapaCores(QStringLiteral("bone"), 1).rgb(), QColor(255, 255, 255).rgb());
        // A fraction of 0.5 on "gray" gives channel 128.
        QCOMPARE(mapaCores(QStringLiteral("gray"), 0.5).rgb(), QColor::fromRgbF(128 / 255.0, 128 / 255.0, 128 / 255.0).rgb());
    }

    void tamanhosNomeados()
    {
        // QCOMPARE on doubles compares fuzzily, so 14.4 and 8.33 need not be exact in binary.
        QCOMPARE(tamanhoFonte(QStringLiteral("x-large")), 14.4);
        QCOMPARE(tamanhoFonte(QStringLiteral("small")), 8.33);
        QCOMPARE(tamanhoFonte(QStringLiteral("medium")), 10.0);
    }

    void formatos_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("corEsperada");
        QTest::addColumn<QString>("marcador");
        QTest::addColumn<QString>("estilo");
        // A colour alone gets the solid style "-".
        QTest::newRow("k") << "k" << "k" << "" << "-";
        // A marker with no style gives an empty style: points only, no joining line.
        QTest::newRow("ob") << "ob" << "b" << "o" << "";
        QTest::newRow("--r") << "--r" << "r" << "" << "--";
        // With no colour in the format, cor stays empty.
        QTest::newRow("-o") << "-o" << "" << "o" << "-";
        QTest::newRow("*g") << "*g" << "g" << "*" << "";
        // Colour cycle names such as C3 are read whole, before the ":" style.
        QTest::newRow("C3:") << "C3:" << "C3" << "" << ":";
        // A full colour name is taken as the colour, not read as single letters.
        QTest::newRow("name") << "red" << "red" << "" << "-";
    }

    void formatos()
    {
        QFETCH(QString, formato);
        QFETCH(QString, corEsperada);
        QFETCH(QString, marcador);
        QFETCH(QString, estilo);
        const Linha l = fmt(formato);
        QCOMPARE(l.cor, corEsperada);
        QCOMPARE(l.marcador, marcador);
        QCOMPARE(l.estilo, estilo);
    }

    // ---- figure contents and limits ------------------------------------------------
    void linhaMantemOrdemEDeixaNaoFinitos()
    {
        Figura fig(6.4, 4.8);
        Eixos& ax = fig.eixos();
        // x[5] is infinite, and y[5] is also infinite because 1e300 * 1e300 overflows.
        const std::vector<double> x = {3, 1, 2, NAN, 5, INFINITY, 0};
        const std::vector<double> y = {0, 1, 2, 3, -4, 1e300 * 1e300, 1};
        QCPCurve* c = ax.plot(x, y, fmt("k"));
        // Drawing order kept; each run of non-finite points is one gap.
        QVector<double> chaves;
        // The points are read in storage order. All seven are kept: the non-finite entries become
        // NaN keys at positions 3 and 5, and the others keep their order, not sorted by x.
        for (auto it = c->data()->constBegin(); it != c->data()->constEnd(); ++it)
            chaves << it->key;
        QCOMPARE(chaves.size(), 7);
        QCOMPARE(chaves[0], 3.0);
        QCOMPARE(chaves[1], 1.0);
        QVERIFY(std::isnan(chaves[3]));
        QCOMPARE(chaves[4], 5.0);
        QVERIFY(std::isnan(chaves[5]));
        QCOMPARE(chaves[6], 0.0);
        // A text at infinite x and a NaN horizontal line must neither stop painting nor shift the
        // limits.
        ax.texto(INFINITY, 50, QStringLiteral("0.00% de recalque"));
        ax.axhline(NAN);
        const QImage img = ensaio::imagem(fig);  // painting non-finite positions must not hang or crash
        QVERIFY(!img.isNull());
        const auto c2 = ensaio::ler(fig);
        QCOMPARE(c2.paineis[0].textos, QStringList({"0.00% de recalque"}));
        // Limits from the finite points only, with 5 % margins.
        QVERIFY(perto(c2.paineis[0].xlim.first, -0.25));
        QVERIFY(perto(c2.paineis[0].xlim.second, 5.25));
        QVERIFY(perto(c2.paineis[0].ylim.first, -4.3));
        QVERIFY(perto(c2.paineis[0].ylim.second, 2.3));
    }

    void escalaAutomatica_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y0");
        QTest::addColumn<double>("y1");
        // A margin of 0.1 of the 10-wide x span is 1, so x runs -1..11. For the 5-tall y span it
        // is 0.5, so y runs -0.5..5.5.
        QTest::newRow("line + margins 0.1") << 0 << -1.0 << 11.0 << -0.5 << 5.5;
        // The default 5 % margin: x runs -0.5..10.5 and y runs -0.25..5.25. The text at (100, 100)
        // and the 50-radius disc with contaEscala = false do not widen them.
        QTest::newRow("texts and uncounted discs ignored") << 1 << -0.5 << 10.5 << -0.25 << 5.25;
        QTest::newRow("fixed limits") << 2 << -3.0 << 3.0 << 0.0 << 1.0;
        // A single point has zero span, yet it still gets a nonzero window: x = 2 opens to
        // 1.9..2.1 and y = 0 opens to -0.05..0.05.
        QTest::newRow("one point") << 3 << 1.9 << 2.1 << -0.05 << 0.05;
        // The data's y runs from -3 to 5. The free top is 5 + 0.05 * 8 = 5.4, so its margin comes
        // from the data span, not from 0..5.
        QTest::newRow("bottom fixed, top automatic") << 5 << -0.5 << 10.5 << 0.0 << 5.4;
        // A circle of radius 20 alone sets the limits: a span of 40 plus 5 % gives ±22.
        QTest::newRow("patch counts") << 4 << -22.0 << 22.0 << -22.0 << 22.0;
    }

    void escalaAutomatica()
    {
        // caso chooses the scene. The rows list it as 0, 1, 2, 3, 5, 4, so it does not follow row
        // order.
        QFETCH(int, caso);
        QFETCH(double, x0);
        QFETCH(double, x1);
        QFETCH(double, y0);
        QFETCH(double, y1);
        Figura fig;
        Eixos& ax = fig.eixos();
        switch (caso) {
        case 0:
            ax.margens(0.1, 0.1);
            ax.plot({0, 10}, {0, 5});
            break;
        case 1:
            ax.plot({0, 10}, {0, 5});
            ax.texto(100, 100, QStringLiteral("longe"));
            ax.circulo(0, 0, 50, {.cor = "white", .contaEscala = false});
            break;
        case 2:
            ax.plot({0, 10}, {0, 5});
            ax.limitesX(-3, 3);
            ax.limitesY(0, 1);
            break;
        case 3:
            ax.plot({2}, {0}, fmt("o"));
            break;
        case 4:
            ax.circulo(0, 0, 20);
            break;
        case 5:
            ax.plot({0, 10}, {-3, 5});
            // The empty second argument fixes only the bottom limit.
            ax.limitesY(0, {});
            break;
        }
        const auto c = ensaio::ler(fig);
        QVERIFY2(perto(c.paineis[0].xlim.first, x0, 1e-6), qPrintable(QString::number(c.paineis[0].xlim.first)));
        QVERIFY2(perto(c.paineis[0].xlim.second, x1, 1e-6), qPrintable(QString::number(c.paineis[0].xlim.second)));
        QVERIFY2(perto(c.paineis[0].ylim.first, y0, 1e-6), qPrintable(QString::number(c.paineis[0].ylim.first)));
        QVERIFY2(perto(c.paineis[0].ylim.second, y1, 1e-6), qPrintable(QString::number(c.paineis[0].ylim.second)));
    }

    void rotulosDasMarcas_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("-5..5") << -5.0 << 5.0;
        QTest::newRow("0..1") << 0.0 << 1.0;
        QTest::newRow("-0.3..0.3") << -0.3 << 0.3;
        QTest::newRow("0..7400") << 0.0 << 7400.0;
    }

    void rotulosDasMarcas()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        Figura fig;
        fig.eixos().plot({a, b}, {a, b});
        fig.eixos().limitesX(a, b);
        ensaio::ler(fig);
        const QVector<QString> rotulos = fig.eixos().eixoX()->tickVectorLabels();
        QVERIFY(rotulos.size() >= 3);
        // Counts the digits after the '.', or 0 when there is none. For example, "0.25" gives 2.
        const auto casas = [](const QString& r) { const int i = r.indexOf(QLatin1Char('.')); return i < 0 ? 0 : int(r.size() - i - 1); };
        for (const QString& r : rotulos) {
            // An ASCII hyphen or a comma would mean the label was not written with U+2212 and a
            // decimal point.
            QVERIFY2(!r.contains(QLatin1Char('-')) && !r.contains(QLatin1Char(',')), qPrintable(r));
            // Catches "−0", "−0.0" and similar: a minus sign in front of a value that reads as
            // zero.
            QVERIFY2(!(r.startsWith(QChar(0x2212)) && r.mid(1).toDouble() == 0.0), qPrintable(r));  // never "−0"
            // Every label has as many decimals as the first, so 0, 0.5 and 1 would fail while 0.0,
            // 0.5 and 1.0 pass.
            QCOMPARE(casas(r), casas(rotulos.first()));
        }
    }

    void aspectoIgualAposRedimensionar()
    {
        QWidget canvas;
        canvas.resize(900, 700);
        canvas.show();
        // 10 x 7 in at 100 dpi, made a child of the canvas.
        auto* fig = new Figura(10, 7, 100, &canvas);
        Eixos& ax = fig->eixos();
        ax.aspectoIgual();
        ax.circulo(0, 0, 1, {.cor = "C0"});
        // Relative width and height 1 make the figure follow the canvas size.
        colocar(&canvas, fig, {.relwidth = 1, .relheight = 1});
        for (QSize s : {QSize(900, 700), QSize(400, 700), QSize(1200, 300)}) {
            canvas.resize(s);
            // processEvents delivers the resize. The immediate replot then updates the axes rect
            // and limits before they are read.
            QCoreApplication::processEvents();
            fig->grafico()->replot(QCustomPlot::rpImmediateRefresh);
            QCPAxisRect* r = ax.retanguloEixos();
            // Data units per pixel on each axis. These are equal only while the aspect stays 1:1
            // at the new shape.
            const double porX = (ax.xlim().second - ax.xlim().first) / r->width();
            const double porY = (ax.ylim().second - ax.ylim().first) / r->height();
            QVERIFY2(perto(porX, porY, 1e-9), qPrintable(QStringLiteral("%1 %2").arg(porX).arg(porY)));
            // Never narrower than the data.
            QVERIFY(ax.xlim().first <= -1.0 && ax.xlim().second >= 1.0);
            QVERIFY(ax.ylim().first <= -1.0 && ax.ylim().second >= 1.0);
        }
    }

    void doisPaineisComRazoes()
    {
        // 10 in at 100 dpi gives 1000 px on each side.
        Figura fig(10, 10, 100);
        fig.grade(2, {2, 3}, 0.15);
        // Panel 1 is made before panel 0, so panel order cannot depend on which was made first.
        Eixos& dir = fig.painel(1);
        Eixos& esq = fig.painel(0);
        esq.plot({0, 1}, {0, -5});
        dir.plot({0, 7}, {0, -5});
        ensaio::ler(fig);
        const QRect a = esq.retanguloEixos()->rect(), b = dir.retanguloEixos()->rect();
        QVERIFY(a.right() < b.left());
        // The width ratio 2 : 3 comes from grade's second argument.
        QVERIFY(std::abs(double(a.width()) / b.width() - 2.0 / 3) < 0.01);
        // Spacing is 0.15 of the mean column width.
        const double media = (a.width() + b.width()) / 2.0;
        // QRect::right() is left + width - 1, so subtracting 1 leaves the number of gap pixels. It
        // must be within 2 px of 0.15 of the mean panel width.
        QVERIFY(std::abs((b.left() - a.right() - 1) - 0.15 * media) <= 2);
        QCOMPARE(a.left(), 125);  // left margin 0.125 of 1000 px
        QCOMPARE(fig.paineis().size(), size_t(2));
    }

    // Texts and titles belong to the panel they were written in, whichever was made first.
    void textosPorPainel()
    {
        Figura fig(10, 10, 100);
        fig.grade(2, {2, 3}, 0.15);
        Eixos& dir = fig.painel(1);
        Eixos& esq = fig.painel(0);
        esq.texto(0, 0, QStringLiteral("a"));
        dir.texto(0, 0, QStringLiteral("b"));
        dir.texto(1, 1, QStringLiteral("c"));
        dir.titulo(QStringLiteral("T"));
        dir.axhline(0.5);
        auto c = ensaio::ler(fig);
        QCOMPARE(c.paineis[0].textos, QStringList{QStringLiteral("a")});
        QCOMPARE(c.paineis[1].textos, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(c.paineis[0].titulo, QString());
        QCOMPARE(c.paineis[1].titulo, QStringLiteral("T"));
        // Panel 0 holds one item, the text. Panel 1 holds three: two texts and the axhline. The
        // title is not counted.
        QCOMPARE(c.paineis[0].itens, 1);
        QCOMPARE(c.paineis[1].itens, 3);
        // Clearing the left panel leaves the right panel's texts in place.
        esq.limpar();
        c = ensaio::ler(fig);
        QCOMPARE(c.paineis[0].itens, 0);
        QCOMPARE(c.paineis[1].textos, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    }

    void limparMantemMolduraEApaga()
    {
        Figura fig;
        Eixos& ax = fig.eixos();
        ax.plot({0, 1}, {0, 1});
        ax.texto(0, 0, QStringLiteral("t"));
        ax.titulo(QStringLiteral("T"));
        ax.limitesX(0, 5);
        ax.limpar();
        const auto c = ensaio::ler(fig);
        // After limpar, no plottables, items or records are left, and the title is empty.
        QCOMPARE(c.paineis[0].plottables, 0);
        QCOMPARE(c.paineis[0].itens, 0);
        QVERIFY(c.paineis[0].registros.empty());
        QCOMPARE(c.paineis[0].titulo, QString());
    }

    // A patch edge takes a line style: dashed outlines of hidden edges (a shaft's bore).
    void bordaTracejada()
    {
        Figura fig(4, 3, 100);
        Eixos& ax = fig.eixos();
        // "none" as a fill leaves the brush at Qt::NoBrush, as checked for the dashed one below.
        Patch* cheia = ax.retangulo(0, 0, 2, -1, {.cor = "none", .corBorda = "crimson"});
        Patch* tracejada = ax.retangulo(0, -0.25, 2, -0.5, {.cor = "none", .corBorda = "crimson", .estiloBorda = "--"});
        QCOMPARE(cheia->pen().style(), Qt::SolidLine);
        // "--" gives a custom dash pattern, not Qt::DashLine.
        QCOMPARE(tracejada->pen().style(), Qt::CustomDashLine);
        QCOMPARE(tracejada->pen().color(), cor(QStringLiteral("crimson")));
        QCOMPARE(tracejada->brush().style(), Qt::NoBrush);
        const auto c = ensaio::ler(fig);
        // The records keep creation order, and each keeps the edge style it was given, with "-" as
        // the default.
        QCOMPARE(c.paineis[0].registros[0].estilo, QStringLiteral("-"));
        QCOMPARE(c.paineis[0].registros[1].estilo, QStringLiteral("--"));
    }

    // Every primitive in one figure, written to a PNG to look at.
    void todasAsPrimitivas()
    {
        Figura fig(8, 6, 100);
        Eixos& ax = fig.eixos();
        ax.aspectoIgual();
        ax.grade(true, QStringLiteral("pink"));
        ax.retangulo(-4, -3, 2, 1.5, {.cor = "#ffa3af", .corBorda = "k"});
        ax.circulo(3, 2, 1, {.cor = "C2", .corBorda = "k", .rotulo = "círculo"});
        ax.poligono({{-4, 1}, {-2, 1}, {-3, 3}}, {.cor = "orange", .corBorda = "orange"});
        ax.cunha({0, 0}, 1.25, 0, 60, {.cor = "yellow", .corBorda = "k"});
        ax.cunha({0, 0}, 1.25, -30, 0, {.cor = "red", .corBorda = "k"});
        ax.anel({3, -2}, 1, 0.6, {.cor = "C0"});
        // The last argument turns the wedge into a ring sector; here it spans 0 to 180 degrees.
        ax.cunha({-1, -2.5}, 1, 0, 180, {.cor = "m"}, 0.3);  // half ring
        ax.cunha({1, 3}, 1, 20, 120, {.cor = "c", .corBorda = "k"}, 0.4);  // annular sector
        ax.seta(-4, -0.5, 0.875, 0, {.largura = 0.02, .larguraCabeca = 0.1, .comprimentoCabeca = 0.125, .cor = "red", .larguraBorda = 1.5});
        ax.seta(1.5, -0.5, 0, -0.875, {.largura = 0.02, .larguraCabeca = 0.1, .comprimentoCabeca = 0.125, .cor = "red", .larguraBorda = 1.5});
        ax.plot({-4, -3, -3.5, -2, NAN, -1, 0}, {4, 3.5, 4.2, 3.8, 0, 4, 3.5}, {.cor = "b", .rotulo = "linha com lacuna"});
        ax.plot({0, 4}, {0, 4 * std::tan(0.5)}, fmt("b"));
        ax.plot({0}, {0}, fmt("ob"));
        ax.plot({2, 2.5}, {0, 0}, {.cor = "g", .estilo = "", .marcador = "*", .tamanhoMarcador = 12});
        ax.plot({-2, 4}, {-3.5, -3.5}, {.cor = "k", .estilo = "--"});
        ax.axhline(0, fmt("k"));
        ax.axvline(0, {.cor = "k", .largura = 0.8, .estilo = ":"});
        ax.texto(0, 0, QStringLiteral("baseline"), {.tamanho = 12, .cor = "b"});
        ax.texto(3, 2, QStringLiteral("σx = 100.00"), {.familia = "Times New Roman", .tamanho = 14, .ha = "center", .va = "center"});
        ax.texto(-4, -3, QStringLiteral("τ rotated"), {.tamanho = 10, .rotacao = 30});
        ax.titulo(QStringLiteral("PLANE STRESS - DIAGRAM $\\sigma_x$"),
                  {.familia = "Times New Roman", .tamanho = tamanhoFonte("xx-large"), .ha = "center", .italico = true,
                   .peso = QFont::ExtraBold});
        ax.rotuloX(QStringLiteral("Tempo"));
        ax.rotuloY(QStringLiteral("Porcentagem de recalque"));
        ax.legenda();
        const QString arquivo = pastaImagens() + QStringLiteral("/todas_primitivas.png");
        QVERIFY(fig.salvar(arquivo));
        const QImage img(arquivo);
        // 8 x 6 in at 100 dpi gives 800 x 600 px.
        QCOMPARE(img.size(), QSize(800, 600));
        const auto c = ensaio::ler(fig);
        // Three texts, from the three texto calls; the title and axis labels are counted apart.
        QCOMPARE(c.paineis[0].textos.size(), 3);
        // The math span $\sigma_x$ is shown as σx.
        QCOMPARE(c.paineis[0].titulo, QStringLiteral("PLANE STRESS - DIAGRAM σx"));
        QCOMPARE(c.paineis[0].rotuloY, QStringLiteral("Porcentagem de recalque"));
        // patches, lines: 10 patches + 5 curves
        QCOMPARE(c.paineis[0].plottables, 15);
        // The red arrow is painted where its shaft runs.
        QCPAxisRect* r = ax.retanguloEixos();
        // The first arrow starts at x = -4 and is 0.875 long, so its shaft covers -4..-3.125 at y
        // = -0.5, and -3.6 is inside it.
        const QPointF meio(ax.eixoX()->coordToPixel(-3.6), ax.eixoY()->coordToPixel(-0.5));
        const QColor p = ensaio::imagem(fig).pixelColor(meio.toPoint());
        QVERIFY2(p.red() > 200 && p.green() < 60, qPrintable(p.name()));
        Q_UNUSED(r);
        // The ring has a hole: its centre shows the background.
        const QPointF buraco(ax.eixoX()->coordToPixel(3.3), ax.eixoY()->coordToPixel(-1.7));
        QCOMPARE(ensaio::imagem(fig).pixelColor(buraco.toPoint()), QColor(Qt::white));
        // Layering: the grid lies over the patches (the grid line through the green disc,
        // at whichever height the ticks put it, shows pink beside the text there).
        const QImage desenho = ensaio::imagem(fig);
        bool gradeSobreDisco = false;
        // The green disc covers y 2..4 and y 1..3. Every y tick strictly between 1.1 and 2.9 is
        // sampled across x 2.1..3.9 in steps of 0.02.
        for (double t : ax.eixoY()->tickVector())
            if (t > 1.1 && t < 2.9)
                for (double x = 2.1; x < 3.9; x += 0.02) {
                    const QPoint q(qRound(ax.eixoX()->coordToPixel(x)), qRound(ax.eixoY()->coordToPixel(t)));
                    const QColor c = desenho.pixelColor(q);
                    // Pink has a high red value and a green below 230; white fails the green test
                    // and the disc's colour fails the red test.
                    gradeSobreDisco |= c.red() > 150 && c.green() < 230;  // pink, not white
                }
        QVERIFY(gradeSobreDisco);
    }

    // Each format is read back: pixels for the images, inches for the PDF page (the
    // default figure is 6.4 x 4.8 in = 460.8 x 345.6 pt), the root element for SVG.
    void salvarFormatos_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("png") << "f.png";
        QTest::newRow("jpg") << "f.jpg";
        // The suffix is matched without regard to case.
        QTest::newRow("jpeg maiúsculo") << "f.JPEG";
        QTest::newRow("pdf") << "f.pdf";
        QTest::newRow("svg") << "fig5.svg";
    }
    void salvarFormatos()
    {
        QFETCH(QString, nome);
        // QTemporaryDir removes the folder and its files when the test returns.
        QTemporaryDir dir;
        Figura fig;
        fig.eixos().plot({0, 1}, {1, 0});
        const QString arquivo = dir.filePath(nome);
        QVERIFY(fig.salvar(arquivo));
        const QString sufixo = QFileInfo(nome).suffix().toLower();
        if (sufixo == QLatin1String("pdf")) {
            QPdfDocument pdf;
            QCOMPARE(pdf.load(arquivo), QPdfDocument::Error::None);
            QCOMPARE(pdf.pageCount(), 1);
            const QSizeF pagina = pdf.pagePointSize(0);
            // Qt writes the page box in whole points.
            QVERIFY2(std::abs(pagina.width() - 460.8) <= 0.5 && std::abs(pagina.height() - 345.6) <= 0.5,
                     qPrintable(QStringLiteral("%1 x %2").arg(pagina.width()).arg(pagina.height())));
        } else if (sufixo == QLatin1String("svg")) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            xml.readNextStartElement();
            QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
            // The viewBox is in the figure's pixels: 6.4 x 4.8 in at 100 dpi.
            QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 640 480"));
            QSvgRenderer svg(arquivo);
            QVERIFY(svg.isValid());
            // Only the SVG is written; no raster copy is left beside it.
            QVERIFY(!QFile::exists(arquivo + QStringLiteral(".png")));
        } else {
            const QImage img(arquivo);
            QCOMPARE(img.size(), QSize(640, 480));
            // The drawing is there: the frame and the line darken hundreds of pixels.
            int escuros = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    escuros += img.pixelColor(x, y).lightness() < 128;
            QVERIFY(escuros > 500);
        }
    }

    void salvarSufixoDesconhecidoFalha()
    {
        QTemporaryDir dir;
        Figura fig;
        // BMP is not one of the four formats, so the save returns false and creates no file.
        QVERIFY(!fig.salvar(dir.filePath(QStringLiteral("f.bmp"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("f.bmp"))));
    }

    // The suffix typed wins; without a known one the selected filter's is added.
    void formatoPeloSufixoOuFiltro_data()
    {
        const QStringList f = filtrosDeFormato();
        // Four filters. The rows below show their order: PNG, JPEG, PDF, SVG.
        QCOMPARE(f.size(), 4);
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("svg com filtro png") << "/t/fig5.svg" << f[0] << "/t/fig5.svg";
        QTest::newRow("pdf com filtro svg") << "/t/a.PDF" << f[3] << "/t/a.PDF";
        QTest::newRow("jpeg com filtro png") << "/t/a.jpeg" << f[0] << "/t/a.jpeg";
        QTest::newRow("sem sufixo, filtro svg") << "/t/fig5" << f[3] << "/t/fig5.svg";
        QTest::newRow("sem sufixo, filtro jpeg") << "/t/fig5" << f[1] << "/t/fig5.jpg";
        // "5" is not a known suffix, so ".pdf" is appended and the ".5" is kept.
        QTest::newRow("sufixo desconhecido, filtro pdf") << "/t/fig.5" << f[2] << "/t/fig.5.pdf";
        // A filter that names no format falls back to PNG, the first filter.
        QTest::newRow("filtro desconhecido") << "/t/fig" << "*" << "/t/fig.png";
    }
    void formatoPeloSufixoOuFiltro()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, filtro);
        QFETCH(QString, esperado);
        QCOMPARE(caminhoComFormato(arquivo, filtro), esperado);
    }

    // ---- toolbar -----------------------------------------------------------------
    void ferramentasAntesEDepois()
    {
        Figura fig;
        QWidget canvas;
        // A toolbar built under the default tool set: all seven tools, in this order.
        auto* antes = barraEm(&canvas, &fig, {.relwidth = 1, .relheight = 0.1});
        const std::vector<Ferramenta> todas = {Ferramenta::Home, Ferramenta::Back, Ferramenta::Forward, Ferramenta::Pan,
                                               Ferramenta::Zoom, Ferramenta::Subplots, Ferramenta::Save};
        QVERIFY(antes->ferramentas() == todas);
        // Changes the tools only for toolbars built after this call.
        BarraNavegacao::usarSubplotsESalvar();
        auto* depois = new BarraNavegacao(&fig, &canvas);
        QVERIFY(antes->ferramentas() == todas);  // built earlier: keeps its tools
        QVERIFY(depois->ferramentas() == std::vector<Ferramenta>({Ferramenta::Subplots, Ferramenta::Save}));
        QStringList textos, dicas;
        for (QAction* a : depois->actions()) {
            // A QWidgetAction holds the coordinate display; every other action must be a tool,
            // with no separators between them.
            if (qobject_cast<QWidgetAction*>(a))
                continue;  // the coordinates at the right end
            QVERIFY(!a->isSeparator());
            textos << a->text();
            dicas << a->toolTip();
        }
        QCOMPARE(textos, QStringList({"Subplots", "Save"}));
        QCOMPARE(dicas, QStringList({"Configure subplots", "Save the figure"}));
        // acao gives nullptr for a tool the toolbar does not have.
        QCOMPARE(depois->acao(Ferramenta::Home), nullptr);
        // A plot window built now has the two tools too.
        auto j = JanelaGrafico::criar();
        QCOMPARE(j->barra()->ferramentas().size(), size_t(2));
        ensaio::redefinirFerramentas();
        // Once restored, a new toolbar again has all seven tools.
        QCOMPARE(BarraNavegacao(&fig).ferramentas().size(), size_t(7));
    }

    void subplotsEditaMargens()
    {
        Figura fig;
        fig.eixos().plot({0, 1}, {0, 1});
        BarraNavegacao barra(&fig);
        QWidget* d = barra.configurarSubplots();
        QVERIFY(d && d->isVisible());
        auto* left = d->findChild<QDoubleSpinBox*>(QStringLiteral("left"));
        QVERIFY(left);
        // The left field opens on the figure's default margin, 0.125.
        QCOMPARE(left->value(), 0.125);
        // Setting the field applies to the figure at once, with no OK step.
        left->setValue(0.3);
        QCOMPARE(fig.margens().left, 0.3);
        ensaio::ler(fig);
        // 0.3 of 640 px is 192.
        QCOMPARE(fig.eixos().retanguloEixos()->left(), 192);  // 0.3 of 640 px
        d->close();
    }

    // Enter in a field applies what was typed there; no button of the dialog takes it.
    void subplotsEnterGuardaODigitado()
    {
        Figura fig;
        fig.eixos().plot({0, 1}, {0, 1});
        BarraNavegacao barra(&fig);
        QWidget* d = barra.configurarSubplots();
        auto* top = d->findChild<QDoubleSpinBox*>(QStringLiteral("top"));
        QVERIFY(top);
        top->setFocus();
        top->selectAll();
        // Replaces the selected text by typing. Return must then commit the typed 0.5, both in the
        // field and in the figure.
        QTest::keyClicks(top, QStringLiteral("0.5"));
        QTest::keyClick(top, Qt::Key_Return);
        QCOMPARE(top->value(), 0.5);
        QCOMPARE(fig.margens().top, 0.5);
        d->close();
    }

    // The dialog opens on the margins the labels made the figure grow, and a change to
    // one of them leaves the others where the labels put them.
    void subplotsAbreNasMargensAlargadas()
    {
        Figura fig;
        fig.eixos().plot({0, 1}, {-98765432.1, 123456789.0});
        fig.eixos().rotuloY(QStringLiteral("F(x)"));
        ensaio::ler(fig);
        const QRect antes = fig.eixos().retanguloEixos()->rect();
        // The wide y labels pushed the axes past the default 80 px.
        QVERIFY2(antes.left() > 80, qPrintable(QString::number(antes.left())));  // past 0.125 of 640 px
        BarraNavegacao barra(&fig);
        QWidget* d = barra.configurarSubplots();
        auto* left = d->findChild<QDoubleSpinBox*>(QStringLiteral("left"));
        auto* top = d->findChild<QDoubleSpinBox*>(QStringLiteral("top"));
        QVERIFY(left && top);
        // The field shows the widened left edge as a fraction of 640, rounded to three decimals.
        // For example, a left of 112 px shows as 0.175.
        QCOMPARE(left->value(), std::round(antes.left() / 640.0 * 1000) / 1000);
        // A top of 0.8 puts the top edge 0.2 of the height down: 96 px. The widened left edge must
        // stay where it was.
        top->setValue(0.8);
        ensaio::ler(fig);
        const QRect depois = fig.eixos().retanguloEixos()->rect();
        QCOMPARE(depois.left(), antes.left());
        QCOMPARE(depois.top(), 96);  // 0.2 of 480 px
        d->close();
    }

    // "Tight layout" leaves 1.08 times the 10 pt font (15 px at 100 dpi) between the
    // labels and the figure's edges, and between neighbouring panels; the fields show
    // the margins it set.
    void subplotsLayoutJusto_data()
    {
        QTest::addColumn<int>("colunas");
        QTest::newRow("um painel") << 1;
        QTest::newRow("dois painéis") << 2;
    }
    void subplotsLayoutJusto()
    {
        QFETCH(int, colunas);
        Figura fig;
        fig.grade(colunas);
        for (int c = 0; c < colunas; ++c) {
            Eixos& e = fig.painel(c);
            e.plot({0, 1}, {0, 1});
            e.rotuloX(QStringLiteral("x"));
            e.rotuloY(QStringLiteral("F(x)"));
        }
        ensaio::ler(fig);
        BarraNavegacao barra(&fig);
        QWidget* d = barra.configurarSubplots();
        QPushButton* justo = nullptr;
        for (auto* b : d->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Tight layout"))
                justo = b;
        QVERIFY(justo);
        QTest::mouseClick(justo, Qt::LeftButton);
        ensaio::ler(fig);
        // What each panel draws: its frame, tick labels and axis labels.
        auto tinta = [](const Eixos& e) {
            QRectF r = QRectF(e.retanguloEixos()->rect());
            for (QCPAxis* eixo : e.retanguloEixos()->axes()) {
                for (const QRectF& q : retangulosDosRotulos(eixo))
                    r |= q;
                r |= retanguloDoRotulo(eixo);
            }
            return r;
        };
        const std::vector<Eixos*> paineis = fig.paineis();
        const QRectF primeiro = tinta(*paineis.front()), ultimo = tinta(*paineis.back());
        // The end labels move a little as the panels take their new widths.
        const double folga = 1.08 * 10 * 100 / 72, tol = 3;
        QVERIFY2(std::abs(primeiro.left() - folga) <= tol, qPrintable(QString::number(primeiro.left())));
        QVERIFY2(std::abs(primeiro.top() - folga) <= tol, qPrintable(QString::number(primeiro.top())));
        QVERIFY2(std::abs(640 - ultimo.right() - folga) <= tol, qPrintable(QString::number(ultimo.right())));
        QVERIFY2(std::abs(480 - primeiro.bottom() - folga) <= tol, qPrintable(QString::number(primeiro.bottom())));
        if (colunas == 2) {
            // With two columns, the space between the first panel's ink and the second's must also
            // be 15 px.
            const double vao = ultimo.left() - primeiro.right();
            QVERIFY2(std::abs(vao - folga) <= tol, qPrintable(QString::number(vao)));
        }
        const Margens m = fig.margens();
        // Each field shows the margin the tight layout set, rounded to three decimals.
        for (auto [nome, valor] : {std::pair{"left", m.left}, std::pair{"top", m.top}, std::pair{"wspace", m.wspace}})
            QCOMPARE(d->findChild<QDoubleSpinBox*>(QLatin1String(nome))->value(), std::round(valor * 1000) / 1000);
        d->close();
    }

    // A save the disk refuses says so in a message box, with the path and the reason,
    // and writes nothing.
    void salvarEmPastaQueFaltaAvisa()
    {
        QTemporaryDir dir;
        // The path goes into a subfolder that does not exist, so the write must fail.
        const QString caminho = dir.filePath(QStringLiteral("falta/x.png"));
        Figura fig;
        fig.eixos().plot({0, 1}, {0, 1});
        BarraNavegacao barra(&fig);
        // salvar returns with the file dialog still open as a child of the toolbar, so findChild
        // can reach it.
        barra.salvar();
        auto* escolha = barra.findChild<QFileDialog*>();
        QVERIFY(escolha);
        // Qt's own file dialog names its file-name field "fileNameEdit"; the test types the path
        // there.
        auto* nome = escolha->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nome);
        nome->setText(caminho);
        QTest::keyClick(nome, Qt::Key_Return);
        auto* erro = barra.findChild<QMessageBox*>();
        QVERIFY(erro && erro->isVisible());
        QCOMPARE(erro->icon(), QMessageBox::Critical);
        QCOMPARE(erro->windowTitle(), QStringLiteral("Error saving file"));
        // The message must name the path and the system's reason.
        QVERIFY2(erro->text().contains(caminho) && erro->text().contains(QStringLiteral("No such file or directory")),
                 qPrintable(erro->text()));
        // Nothing is left in the temp folder: no file, and no "falta" folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        erro->close();
    }

    // A plot window drawn from data, shown, with its full toolbar.
    static JanelaGrafico* janelaDeTeste()
    {
        // criar gives an owner that opens nothing by itself. mostrar takes ownership and returns
        // the shown window.
        auto j = JanelaGrafico::criar();
        j->figura().eixos().plot({0, 10}, {0, 10});
        JanelaGrafico* aberta = JanelaGrafico::mostrar(std::move(j));
        // Returns nullptr when the window never gets exposed; every caller checks this with
        // QVERIFY.
        if (!QTest::qWaitForWindowExposed(aberta))
            return nullptr;
        // The replot makes the axes rect geometry current before tests turn pixels into data.
        aberta->figura().grafico()->replot(QCustomPlot::rpImmediateRefresh);
        return aberta;
    }

    void navegacaoPorZoomPanEHistorico()
    {
        JanelaGrafico* j = janelaDeTeste();
        QVERIFY(j);
        // Returns an empty string when every step of the walk passed, and the first failure
        // otherwise.
        const QString erro = ensaio::percorrerNavegacao(*j->barra());
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
    }

    // Right-button pan scales about the press point (right/up zooms in tenfold per
    // axes width/height); x or y keeps the other axis; Ctrl scales both alike.
    void panComBotaoDireito_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<double>("fatorX");
        QTest::addColumn<double>("fatorY");
        // The drag goes right by half the width and down by a quarter of the height.
        QTest::newRow("livre") << 0 << false << std::pow(10.0, -0.5) << std::pow(10.0, 0.25);
        QTest::newRow("x") << int(Qt::Key_X) << false << std::pow(10.0, -0.5) << 1.0;
        QTest::newRow("y") << int(Qt::Key_Y) << false << 1.0 << std::pow(10.0, 0.25);
        // With Ctrl, y takes the x factor as well.
        QTest::newRow("ctrl") << 0 << true << std::pow(10.0, -0.5) << std::pow(10.0, -0.5);
    }
    void panComBotaoDireito()
    {
        QFETCH(int, tecla);
        QFETCH(bool, ctrl);
        QFETCH(double, fatorX);
        QFETCH(double, fatorY);
        JanelaGrafico* j = janelaDeTeste();
        QVERIFY(j);
        Figura& fig = j->figura();
        Eixos& e = fig.eixos();
        const QRect r = e.retanguloEixos()->rect();
        const auto x0 = e.xlim(), y0 = e.ylim();
        // The press point is a quarter of the way across and halfway down. Its data coordinates
        // are the fixed point of the scaling.
        const QPoint de(r.left() + r.width() / 4, r.top() + r.height() / 2);
        const double cx = e.eixoX()->pixelToCoord(de.x()), cy = e.eixoY()->pixelToCoord(de.y());
        ensaio::clicar(*j->barra(), Ferramenta::Pan);
        if (tecla)
            QTest::keyPress(fig.grafico(), Qt::Key(tecla));
        ensaio::arrastar(fig, de, de + QPoint(r.width() / 2, r.height() / 4), Qt::RightButton,
                         ctrl ? Qt::ControlModifier : Qt::NoModifier);
        if (tecla)
            QTest::keyRelease(fig.grafico(), Qt::Key(tecla));
        const double tol = 0.02;  // whole pixels of the drag
        // Each limit must become c + f * (old - c): a limit at the press point stays put, and the
        // others move toward it or away by f.
        QVERIFY(perto(e.xlim().first, cx + fatorX * (x0.first - cx), tol));
        QVERIFY(perto(e.xlim().second, cx + fatorX * (x0.second - cx), tol));
        QVERIFY(perto(e.ylim().first, cy + fatorY * (y0.first - cy), tol));
        QVERIFY(perto(e.ylim().second, cy + fatorY * (y0.second - cy), tol));
        // One finished drag, one step: Back is the view before it.
        ensaio::clicar(*j->barra(), Ferramenta::Back);
        QCOMPARE(e.xlim(), x0);
        QCOMPARE(e.ylim(), y0);
    }

    // Left-button pan moves the view with the pointer; held keys restrict it the same way.
    void panEZoomComTeclaDeEixo_data()
    {
        QTest::addColumn<int>("ferramenta");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("mudaX");
        QTest::addColumn<bool>("mudaY");
        QTest::newRow("pan") << int(Ferramenta::Pan) << 0 << true << true;
        QTest::newRow("pan x") << int(Ferramenta::Pan) << int(Qt::Key_X) << true << false;
        QTest::newRow("pan y") << int(Ferramenta::Pan) << int(Qt::Key_Y) << false << true;
        QTest::newRow("zoom") << int(Ferramenta::Zoom) << 0 << true << true;
        QTest::newRow("zoom x") << int(Ferramenta::Zoom) << int(Qt::Key_X) << true << false;
        QTest::newRow("zoom y") << int(Ferramenta::Zoom) << int(Qt::Key_Y) << false << true;
    }
    void panEZoomComTeclaDeEixo()
    {
        QFETCH(int, ferramenta);
        QFETCH(int, tecla);
        QFETCH(bool, mudaX);
        QFETCH(bool, mudaY);
        JanelaGrafico* j = janelaDeTeste();
        QVERIFY(j);
        Figura& fig = j->figura();
        Eixos& e = fig.eixos();
        const QRect r = e.retanguloEixos()->rect();
        const auto x0 = e.xlim(), y0 = e.ylim();
        ensaio::clicar(*j->barra(), Ferramenta(ferramenta));
        if (tecla)
            QTest::keyPress(fig.grafico(), Qt::Key(tecla));
        // The drag starts a quarter width left and a quarter height above the centre, and ends at
        // the centre.
        const QPoint de = r.center() - QPoint(r.width() / 4, r.height() / 4);
        ensaio::arrastar(fig, de, r.center());
        if (tecla)
            QTest::keyRelease(fig.grafico(), Qt::Key(tecla));
        QCOMPARE(e.xlim() != x0, mudaX);
        QCOMPARE(e.ylim() != y0, mudaY);
        if (ferramenta == int(Ferramenta::Pan) && mudaX) {
            // The data under the pointer follows it: a quarter width to the right.
            const double passo = (x0.second - x0.first) / r.width() * (r.width() / 4);
            QVERIFY(perto(e.xlim().first, x0.first - passo, 1e-6));
        }
        if (ferramenta == int(Ferramenta::Zoom) && mudaX)
            QVERIFY(e.xlim().first > x0.first && e.xlim().second < x0.second);
    }

    // A click or a drag of a few pixels is no zoom and no history step.
    void cliqueNaoAmplia()
    {
        JanelaGrafico* j = janelaDeTeste();
        QVERIFY(j);
        Figura& fig = j->figura();
        Eixos& e = fig.eixos();
        const auto x0 = e.xlim(), y0 = e.ylim();
        ensaio::clicar(*j->barra(), Ferramenta::Zoom);
        const QPoint c = e.retanguloEixos()->rect().center();
        // 3 px across is too narrow to count as a box, though the drag goes 40 px down: neither
        // axis changes.
        ensaio::arrastar(fig, c, c + QPoint(3, 40));
        QCOMPARE(e.xlim(), x0);
        QCOMPARE(e.ylim(), y0);
        // No history step was made, so Back leaves the view as it is.
        ensaio::clicar(*j->barra(), Ferramenta::Back);
        QCOMPARE(e.xlim(), x0);
    }

    // The data coordinates under the pointer, with as many decimals as a pixel resolves.
    void coordenadasDoPonteiro()
    {
        auto j = JanelaGrafico::criar();
        j->figura().eixos().plot({-2, 2}, {-1, 1});
        j->figura().eixos().limitesX(-2, 2);
        j->figura().eixos().limitesY(-1, 1);
        JanelaGrafico* aberta = JanelaGrafico::mostrar(std::move(j));
        QVERIFY(QTest::qWaitForWindowExposed(aberta));
        Figura& fig = aberta->figura();
        fig.grafico()->replot(QCustomPlot::rpImmediateRefresh);
        const QRect r = fig.eixos().retanguloEixos()->rect();
        auto mover = [&](QPoint p) {
            // A plain move with no buttons, sent straight to the plot widget.
            QMouseEvent e(QEvent::MouseMove, p, fig.grafico()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
            QApplication::sendEvent(fig.grafico(), &e);
        };
        // A pixel is about 0.008 wide and 0.006 high here: three decimals.
        mover({r.left(), r.bottom()});
        QCOMPARE(aberta->barra()->coordenadas(), QStringLiteral("x=−2.000 y=−1.000"));
        // Outside the axes, and after the pointer leaves, nothing.
        mover({2, 2});
        QCOMPARE(aberta->barra()->coordenadas(), QString());
        mover(r.center());
        // The pointer leaving the widget clears the text, even from inside the axes.
        QEvent sair(QEvent::Leave);
        QApplication::sendEvent(fig.grafico(), &sair);
        QCOMPARE(aberta->barra()->coordenadas(), QString());
        // The reduced toolbar shows them too.
        BarraNavegacao::usarSubplotsESalvar();
        // The reduced toolbar has no zoom or pan, yet it still follows the pointer.
        BarraNavegacao reduzida(&fig);
        mover(r.center());
        QVERIFY(reduzida.coordenadas().startsWith(QStringLiteral("x=")));
    }

    // Icons only; the name stays the button's text and accessible name; the drawings
    // are vectors, rendered afresh (not scaled up) at twice the pixels.
    void iconesDasFerramentas()
    {
        Figura fig;
        BarraNavegacao barra(&fig);
        QCOMPARE(barra.toolButtonStyle(), Qt::ToolButtonIconOnly);
        for (Ferramenta f : barra.ferramentas()) {
            QAction* a = barra.acao(f);
            QVERIFY(!a->icon().isNull());
            auto* botao = qobject_cast<QToolButton*>(barra.widgetForAction(a));
            QVERIFY(botao);
            QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(botao);
            QVERIFY(acesso);
            QCOMPARE(acesso->text(QAccessible::Name), BarraNavegacao::nome(f));
            QCOMPARE(botao->toolTip(), BarraNavegacao::dica(f));
            // The same icon at device pixel ratio 1 and at 2 gives 24 and 48 physical pixels.
            const QImage um = a->icon().pixmap(QSize(24, 24), 1.0).toImage();
            const QImage dois = a->icon().pixmap(QSize(24, 24), 2.0).toImage();
            QCOMPARE(um.size(), QSize(24, 24));
            QCOMPARE(dois.size(), QSize(48, 48));
            // Counts the pixels that are more than half opaque.
            auto tinta = [](const QImage& img) {
                int n = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        n += img.pixelColor(x, y).alpha() > 128;
                return n;
            };
            QVERIFY2(tinta(um) > 20, qPrintable(BarraNavegacao::nome(f)));
            // The 2x picture differs from the 1x picture scaled up, so it was drawn again at the
            // larger size.
            QVERIFY(dois != um.scaled(48, 48));
        }
    }

    // Only the newest toolbar of a canvas stays; a toolbar whose figure was taken off
    // stays in view (a failed plot leaves the strip) and does nothing.
    void soAUltimaBarraFica()
    {
        QWidget canvas;
        canvas.resize(800, 600);
        // QPointer turns null when its object is deleted, which shows whether the old toolbar was
        // removed.
        QPointer<Figura> primeira = new Figura(10, 7, 100, &canvas);
        QPointer<BarraNavegacao> b1 = barraEm(&canvas, primeira, {.relwidth = 1, .relheight = 0.09});
        QPointer<Figura> segunda = new Figura(10, 7, 100, &canvas);
        auto* b2 = barraEm(&canvas, segunda, {.relwidth = 1, .relheight = 0.09});
        // Building the second toolbar deleted the first one.
        QVERIFY(!b1);
        QCOMPARE(canvas.findChildren<BarraNavegacao*>(), QList<BarraNavegacao*>({b2}));
        // With its figure taken off, the toolbar stays on the canvas.
        retirar(segunda);
        QCOMPARE(canvas.findChildren<BarraNavegacao*>(), QList<BarraNavegacao*>({b2}));
        // Home and Back on a toolbar with no figure must return without effect.
        b2->home();
        b2->voltar();
    }

    // ---- plot windows ------------------------------------------------------------
    void janelaSoAbreAoMostrar()
    {
        try {
            auto j = JanelaGrafico::criar();
            j->figura().eixos().plot({0, 1}, {0, 1});
            // The owner is destroyed during unwinding, before mostrar. No window may stay open.
            throw std::runtime_error("a calculation stops before its show");
        } catch (const std::exception&) {
        }
        QCOMPARE(ensaio::janelasAbertas().size(), 0);
        auto* a = JanelaGrafico::mostrar(JanelaGrafico::criar());
        auto* b = JanelaGrafico::mostrar(JanelaGrafico::criar(12, 6));
        QCOMPARE(ensaio::janelasAbertas().size(), 2);
        QVERIFY(a->isVisible() && b->isVisible());
        // Titles are numbered in the order the windows are shown.
        QCOMPARE(a->windowTitle(), QStringLiteral("Figure 1"));
        QCOMPARE(b->windowTitle(), QStringLiteral("Figure 2"));
        // Closing a plot window does not end the application.
        QVERIFY(!a->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(a->parentWidget(), nullptr);  // outlives any page
        // criar(12, 6) gives 1200 px of width: 100 px per inch.
        QCOMPARE(b->figura().width(), 1200);
    }

    void depoisDeFecharSoComPaginaViva_data()
    {
        QTest::addColumn<bool>("paginaViva");
        QTest::newRow("page alive") << true;
        QTest::newRow("page destroyed (Voltar)") << false;
    }

    void depoisDeFecharSoComPaginaViva()
    {
        QFETCH(bool, paginaViva);
        auto pagina = std::make_unique<QObject>();
        int passos = 0;
        auto* j = JanelaGrafico::mostrar(JanelaGrafico::criar());
        // The callback is tied to the page object. It runs on close only while that page still
        // exists.
        j->aoFechar(pagina.get(), [&] { ++passos; });
        QCOMPARE(passos, 0);  // showing returned at once: no nested loop
        if (!paginaViva)
            pagina.reset();
        j->close();
        QCOMPARE(passos, paginaViva ? 1 : 0);
        // Delivers the deferred delete of the closed window, so the count reads zero.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ensaio::janelasAbertas().size(), 0);
    }

    void animacaoParaAoFechar()
    {
        auto* j = JanelaGrafico::mostrar(JanelaGrafico::criar(12, 6));
        QVector<int> quadros;
        bool fim = false;
        // Three frames, 1 ms apart, then the end callback.
        j->animar(3, 1, [&](int i) { quadros << i; }, [&] { fim = true; });
        QTRY_VERIFY(fim);
        QCOMPARE(quadros, QVector<int>({0, 1, 2}));
        QVector<int> outros;
        // A long run, which is stopped partway by closing the window.
        j->animar(1000, 1, [&](int i) { outros << i; });
        QTRY_VERIFY(!outros.isEmpty());
        QPointer<JanelaGrafico> guarda = j;
        j->close();
        const int n = outros.size();
        // After 20 ms with no new frames, the closed window is also deleted.
        QTest::qWait(20);
        QCOMPARE(outros.size(), n);
        QVERIFY(!guarda);
    }

    void textoMatematico_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mostrado");
        // The blank after \Delta ends the command and is not shown.
        QTest::newRow("blank ends a command") << "$\\Delta T$ = 50.00°C" << "ΔT = 50.00°C";
        // Blanks inside $...$ disappear; the one outside stays.
        QTest::newRow("blanks in math show nothing") << "$a + b$ e c" << "a+b e c";
        QTest::newRow("spacing commands") << "$a\\ b\\,c$" << "a b c";
        // An unmatched $ is removed and nothing else changes, so two spaces are left.
        QTest::newRow("unclosed dollar") << "custo $ 5 mil" << "custo  5 mil";
        QTest::newRow("no math") << "Δ T" << "Δ T";
    }

    void textoMatematico()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mostrado);
        Figura fig;
        fig.eixos().titulo(texto);
        fig.eixos().texto(0, 0, texto);
        const auto c = ensaio::ler(fig);
        QCOMPARE(c.paineis[0].titulo, mostrado);
        QCOMPARE(c.paineis[0].textos, QStringList{mostrado});
    }

    void animacaoAvancadaSemEsperar()
    {
        auto* j = JanelaGrafico::mostrar(JanelaGrafico::criar());
        QVERIFY(!j->avancarAnimacao());  // nothing to run yet
        QVector<int> quadros;
        int fins = 0;
        // A 60 s interval keeps the timer from firing during the test; avancarAnimacao steps it by
        // hand.
        j->animar(3, 60000, [&](int i) { quadros << i; }, [&] { ++fins; });
        QVERIFY(j->avancarAnimacao());
        QCOMPARE(quadros, QVector<int>({0}));
        QVERIFY(j->avancarAnimacao());
        QVERIFY(j->avancarAnimacao());
        QCOMPARE(quadros, QVector<int>({0, 1, 2}));
        // The fourth call runs the end; the fifth finds nothing left and returns false.
        QCOMPARE(fins, 0);  // the last frame still has its interval to wait
        QVERIFY(j->avancarAnimacao());
        QCOMPARE(fins, 1);
        QVERIFY(!j->avancarAnimacao());  // ended: no more frames, no second end
        QCOMPARE(fins, 1);
        j->close();
    }

    // ---- embedded figures --------------------------------------------------------
    void embutidaEncolheNoCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QRect>("esperado");
        // 10 x 7 in at 100 dpi is 1000 x 700 px. The figure shrinks to a smaller canvas.
        QTest::newRow("smaller canvas") << QSize(500, 300) << QRect(0, 0, 500, 300);
        // A larger canvas keeps the figure at its 1000 x 700 size, at the top, centred across:
        // (1200 - 1000) / 2 = 100.
        QTest::newRow("wider canvas") << QSize(1200, 900) << QRect(100, 0, 1000, 700);
        // Each side is limited to the canvas on its own: the width shrinks to 600, the height
        // stays 700.
        QTest::newRow("narrow and tall") << QSize(600, 900) << QRect(0, 0, 600, 700);
    }

    void embutidaEncolheNoCanvas()
    {
        QFETCH(QSize, canvas);
        QFETCH(QRect, esperado);
        QWidget c;
        c.resize(canvas);
        c.show();
        QPointer<Figura> fig = new Figura(10, 7, 100, &c);
        fig->eixos().plot({0, 1}, {0, 1});
        empacotar(&c, fig);
        QCOMPARE(fig->geometry(), esperado);
        QVERIFY(fig->isVisible());
        QCOMPARE(ensaio::figuraVisivel(&c), fig.data());
        // retirar deletes the figure, so the QPointer turns null and no visible figure is left.
        retirar(fig);
        QVERIFY(!fig);
        QCOMPARE(ensaio::figuraVisivel(&c), nullptr);
    }

    // A framed canvas keeps the figure off its border.
    void embutidaDentroDaBorda()
    {
        QFrame c;
        c.setFrameStyle(QFrame::Box | QFrame::Plain);
        c.setLineWidth(2);
        c.resize(1200, 500);
        c.show();
        QPointer<Figura> fig = new Figura(10, 7, 100, &c);
        empacotar(&c, fig);
        // The 2 px frame leaves 1196 x 496 inside. (1196 - 1000) / 2 + 2 = 100 across; the top is
        // 2 and the height is 496.
        QCOMPARE(fig->geometry(), QRect(100, 2, 1000, 496));
    }

    void barraNovaPorCima()
    {
        QWidget canvas;
        canvas.resize(800, 600);
        canvas.show();
        QPointer<Figura> primeira = new Figura(10, 7, 100, &canvas);
        empacotar(&canvas, primeira);
        barraEm(&canvas, primeira, {.relwidth = 1, .relheight = 0.09});
        // The first figure is taken off, so the new toolbar replaces the old one.
        retirar(primeira);
        QPointer<Figura> segunda = new Figura(10, 7, 100, &canvas);
        auto* b2 = barraEm(&canvas, segunda, {.relwidth = 1, .relheight = 0.09});
        empacotar(&canvas, segunda);
        // 0.09 of the 600 px canvas is 54 px, across the full width.
        QCOMPARE(b2->geometry(), QRect(0, 0, 800, 54));
        // The toolbar lies over its figure, every tool in view (none behind an
        // extension button).
        QWidget* topo = canvas.childAt(400, 20);
        QVERIFY(topo == b2 || b2->isAncestorOf(topo));
        for (Ferramenta f : b2->ferramentas())
            QVERIFY(b2->widgetForAction(b2->acao(f))->isVisible());
        QCOMPARE(ensaio::figuraVisivel(&canvas), segunda.data());
    }

    // A toolbar lower than its icons shrinks them instead of hiding tools.
    void barraBaixaMostraTodas()
    {
        QWidget canvas;
        canvas.resize(700, 500);
        canvas.show();
        auto* fig = new Figura(7, 4.75, 100, &canvas);
        auto* b = barraEm(&canvas, fig, {.relwidth = 1, .relheight = 0.05});
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // 0.05 of 500 px is 25 px, and every tool button must still show.
        QCOMPARE(b->height(), 25);
        for (Ferramenta f : b->ferramentas())
            QVERIFY(b->widgetForAction(b->acao(f))->isVisible());
    }

    // An embedded Mohr-like figure with its toolbar, a plot window and a two-panel
    // figure, saved where QUARVEL_PNG_DIR says, to look at.
    void olhar()
    {
        const QString destino = qEnvironmentVariable("QUARVEL_PNG_DIR");
        if (destino.isEmpty())
            QSKIP("set QUARVEL_PNG_DIR to save the pictures");
        QWidget canvas;
        canvas.resize(620, 460);
        canvas.show();
        QPointer<Figura> fig = new Figura(10, 7, 100, &canvas);
        Eixos& ax = fig->eixos();
        ax.aspectoIgual();
        ax.grade(true, QStringLiteral("pink"));
        // A circle centred at 50 with radius 70.71. The yellow points at 50 ± 70.71 lie on it.
        ax.circulo(50, 0, 70.71, {.cor = "none", .corBorda = "C0", .larguraBorda = 1.5});
        ax.plot({100, 0}, {50, -50}, fmt("k"));
        ax.plot({100}, {50}, fmt("og"));
        ax.plot({0}, {-50}, fmt("og"));
        ax.plot({50}, {0}, fmt("om"));
        ax.plot({120.71, -20.71, 50, 50}, {0, 0, 70.71, -70.71}, fmt("oy"));
        ax.texto(120.71, 0, QStringLiteral("σ1 = 120.71"), {.tamanho = 10});
        barraEm(&canvas, fig, {.relwidth = 1, .relheight = 0.09});
        empacotar(&canvas, fig);
        QCoreApplication::processEvents();
        fig->grafico()->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY(canvas.grab().save(destino + QStringLiteral("/embutida.png")));

        auto j = JanelaGrafico::criar();
        Eixos& a2 = j->figura().eixos();
        std::vector<double> xs, ys;
        for (int i = 0; i <= 100; ++i) {
            // 101 samples from -2 to 2 of x³ - 2x - 1, with the red marker at 1.618.
            xs.push_back(-2 + 4.0 * i / 100);
            ys.push_back(xs.back() * xs.back() * xs.back() - 2 * xs.back() - 1);
        }
        a2.plot(xs, ys);
        a2.plot({1.618}, {0}, fmt("or"));
        a2.grade(true);
        a2.titulo(QStringLiteral("f(x) = x**3 - 2*x - 1"));
        auto* aberta = JanelaGrafico::mostrar(std::move(j));
        QCoreApplication::processEvents();
        aberta->figura().grafico()->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY(aberta->grab().save(destino + QStringLiteral("/janela.png")));

        Figura dois(10, 10, 100);
        dois.grade(2, {2, 3}, 0.15);
        Eixos& direita = dois.painel(1);
        Eixos& esquerda = dois.painel(0);
        esquerda.marcas(Lado::Baixo, false, false);
        direita.marcas(Lado::Esquerda, false, false);
        esquerda.plot({0, 0, 0}, {0, -2, -5}, fmt("k"));
        esquerda.retangulo(0, -2, 1, 2, {.cor = "#d2b48c"});
        esquerda.retangulo(0, -5, 1, 3, {.cor = "#87ceeb"});
        direita.plot({0, 36, 66}, {0, -2, -5});
        direita.plot({0, 20, 50}, {0, -2, -5}, fmt("--"));
        direita.texto(66, -5, QStringLiteral("66.00"), {.ha = "left", .va = "center"});
        // The two-panel figure is saved directly, without a canvas.
        QVERIFY(dois.salvar(destino + QStringLiteral("/dois_paineis.png")));
    }
};

QTEST_MAIN(PlotTest)
#include "plot_test.moc"
