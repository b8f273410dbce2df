/*
 * Drives the centroid and moment-of-inertia tab of the solid-mechanics window the way a user
 * would, with simulated clicks and keystrokes on widgets found by object name. Each test gets a
 * fresh window from init, and cleanup closes every plot window and deletes the root, so window
 * counts start at zero. The helpers turn a row number and a field letter into widget names:
 * preencher fills one row from a Componente, plotar presses the calculate button and leituras
 * reads the five result labels. One test swaps the picture error/q3.png for junk bytes, and
 * restaurarFigura puts it back from a .bak copy at the start and end of the run.
 */
#include "mecanica_dos_solidos/abas/AbaCGMI.hpp"
#include "mecanica/tests/raiz_mecanica.hpp"
#include "app/launcher/Quarvel.hpp"
#include "shell/resource_path.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <qcustomplot.h>

#include <cmath>

namespace {

// One component row as the user fills it: shape code (0 = none), hollow, texts.
struct Componente {
    // Row number from 1 to 20, used to build every widget name of that row.
    int linha;
    // Index of the shape radio button from 1 to 14; 0 means preencher clicks no shape.
    int codigo;
    // When true, preencher clicks the row's checkbox v<linha> once, which toggles it from the
    // unchecked state a fresh row has.
    bool vazado;
    // Texts typed into the e<linha>x/y/r/l/a entries; an empty string leaves that entry untouched.
    QString x, y, r, l, a;
};

}  // namespace

// Registers the list type with Qt's metatype system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(QList<Componente>)

// The CG&MI tab of the real solid-mechanics window, driven with mouse and keyboard.
class AbaCGMITest : public QObject {
    Q_OBJECT

private:
    // Created in init and deleted in cleanup; a test that replaces it must leave the new window
    // here so cleanup deletes it.
    QWidget* raiz = nullptr;
    // A child of raiz that is looked up again after each new window; it is never deleted on its
    // own.
    QWidget* aba = nullptr;

    // Row 1 has no suffix and later rows use letters from 'a'. For example, i = 3 gives 'a' + 1 =
    // "b" and i = 11 gives 'a' + 9 = "j".
    static QString sufixo(int i) { return i == 1 ? QString() : QString(QChar('a' + (i - 2))); }
    // Builds "TRadiobutton<k><suffix>", so radio(3, 6) looks up "TRadiobutton6b". The tests use
    // the pointer directly, so a wrong name ends the run rather than failing one check.
    QRadioButton* radio(int i, int k)
    {
        return aba->findChild<QRadioButton*>(QStringLiteral("TRadiobutton%1").arg(k) + sufixo(i));
    }
    // Checkboxes use the plain row number with no letter suffix, for example "v3".
    QCheckBox* caixa(int i) { return aba->findChild<QCheckBox*>(QStringLiteral("v%1").arg(i)); }
    // Entries are named "e<row><field>", for example entrada(4, 'r') finds "e4r".
    widgets::Entrada* entrada(int i, char campo)
    {
        return aba->findChild<widgets::Entrada*>(QStringLiteral("e%1").arg(i) + QChar(campo));
    }
    QPushButton* botao(const char* nome) { return aba->findChild<QPushButton*>(QString::fromLatin1(nome)); }
    // Returns labels u1 to u5 in order. The data rows show that this order is area, x centroid, y
    // centroid, then the two moments.
    QStringList leituras()
    {
        QStringList t;
        for (int n = 1; n <= 5; ++n)
            t << aba->findChild<QLabel*>(QStringLiteral("u%1").arg(n))->text();
        return t;
    }
    // Clicking before typing moves focus the way a user would. Keys sent to a disabled entry
    // change nothing, and estadoDasEntradasSegueAForma relies on that.
    void digitar(int i, char campo, const QString& texto)
    {
        if (texto.isEmpty())
            return;
        QTest::mouseClick(entrada(i, campo), Qt::LeftButton);
        QTest::keyClicks(entrada(i, campo), texto);
    }
    // The shape is chosen first because choosing it enables or disables the entries, and the
    // hollow box is clicked next. The radio click lands at the fixed point (6, 12) inside the
    // button rather than at its centre.
    void preencher(const Componente& c)
    {
        if (c.codigo)
            QTest::mouseClick(radio(c.linha, c.codigo), Qt::LeftButton, {}, QPoint(6, 12));
        if (c.vazado)
            QTest::mouseClick(caixa(c.linha), Qt::LeftButton);
        digitar(c.linha, 'x', c.x);
        digitar(c.linha, 'y', c.y);
        digitar(c.linha, 'r', c.r);
        digitar(c.linha, 'l', c.l);
        digitar(c.linha, 'a', c.a);
    }
    void plotar() { QTest::mouseClick(botao("plotar"), Qt::LeftButton); }

    // Shape code 1 with the radius left empty. For example, retangulo(1, "1", "2", "2", "4") gives
    // area 2·4 = 8, Ix = 2·4³/12 = 10.666667 and Iy = 4·2³/12 = 2.666667.
    static Componente retangulo(int i, const char* x, const char* y, const char* l, const char* a)
    {
        return {i, 1, false, x, y, "", l, a};
    }

    // A picture spoilt for one test, put back afterwards (also after an aborted run).
    static QString figuraEstragada() { return resource_path(QStringLiteral("error/q3.png")); }
    // Does nothing when no backup exists. Otherwise it replaces the current file with the backup,
    // so a backup left by an aborted earlier run is also recovered.
    static void restaurarFigura()
    {
        const QString copia = figuraEstragada() + QStringLiteral(".bak");
        if (QFile::exists(copia)) {
            QFile::remove(figuraEstragada());
            QFile::rename(copia, figuraEstragada());
        }
    }

private slots:
    void initTestCase()
    {
        shell::prepararAplicacao();
        // Runs before any window is built, so no test loads a picture left broken by an earlier
        // run.
        restaurarFigura();
    }
    void cleanupTestCase() { restaurarFigura(); }
    void init()
    {
        // The tab is the first notebook page, "TNotebook1_t0". Waiting for exposure makes sure
        // geometry and clicks refer to a shown window.
        raiz = abrirRaiz("botao_mec_solidos");
        aba = raiz->findChild<QWidget*>(QStringLiteral("TNotebook1_t0"));
        QVERIFY(aba);
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
    }
    void cleanup()
    {
        // Closes the plot windows opened by plotar, so the next test's janelasAbertas counts start
        // at zero.
        plot::ensaio::fecharJanelas();
        delete raiz;
        raiz = nullptr;
    }

    // Each of the 20 rows shows 14 unchecked shapes, an unchecked hollow box and five enabled
    // empty entries. The row's radio button 0 exists but stays hidden.
    void estadoAoAbrir()
    {
        for (int i = 1; i <= 20; ++i) {
            for (int k = 1; k <= 14; ++k) {
                QVERIFY(radio(i, k)->isVisible());
                QVERIFY(!radio(i, k)->isChecked());
            }
            QVERIFY(!caixa(i)->isChecked());
            for (char c : {'x', 'y', 'r', 'l', 'a'}) {
                QVERIFY(entrada(i, c)->isEnabled());
                QVERIFY(entrada(i, c)->text().isEmpty());
            }
            QVERIFY(!aba->findChild<QRadioButton*>(QStringLiteral("TRadiobutton0") + sufixo(i))->isVisible());
        }
        QCOMPARE(leituras(), QStringList(5, QString()));
        for (int k = 1; k <= 14; ++k)
            QVERIFY(!aba->findChild<widgets::RotuloImagem*>(QStringLiteral("f%1").arg(k))->pixmap().isNull());
        QCOMPARE(botao("plotar")->text(), QStringLiteral("Calcular e\nPlotar Figura"));
    }

    // An unreadable picture leaves its label empty; the window is built and computes.
    void figuraIlegivelNaoImpedeAJanela()
    {
        // The window from init is deleted first so that a new one is built after the picture file
        // has been swapped.
        delete raiz;
        // The rename is the backup that restaurarFigura looks for, so a failure anywhere after
        // this point is still recovered at cleanupTestCase.
        QVERIFY(QFile::rename(figuraEstragada(), figuraEstragada() + QStringLiteral(".bak")));
        {
            // The inner scope closes the file, and so writes its bytes, before the window reads
            // it.
            QFile lixo(figuraEstragada());
            QVERIFY(lixo.open(QIODevice::WriteOnly));
            lixo.write("not a picture");
        }
        raiz = abrirRaiz("botao_mec_solidos");
        // Restored as soon as the window exists. The null pixmap checked below shows that the
        // label kept what it read while it was being built.
        restaurarFigura();
        aba = raiz->findChild<QWidget*>(QStringLiteral("TNotebook1_t0"));
        QVERIFY(aba);
        QVERIFY(aba->findChild<widgets::RotuloImagem*>(QStringLiteral("f13"))->pixmap().isNull());
        QVERIFY(!aba->findChild<widgets::RotuloImagem*>(QStringLiteral("f14"))->pixmap().isNull());
        preencher(retangulo(1, "1", "2", "2", "4"));
        plotar();
        QCOMPARE(leituras()[0], QStringLiteral("8.00000000"));
    }

    // Rows follow one another without gaps from 0.09 of the tab down to the results frame.
    void linhasEncostadas()
    {
        // The first frame must start at qRound(0.09 × tab height), which is 63 for a height of
        // 700. Each later frame starts at the previous bottom() + 1, and since bottom() is top +
        // height − 1 this means no gap and no overlap.
        QWidget* anterior = nullptr;
        for (int i = 1; i <= 20; ++i) {
            QWidget* frame = aba->findChild<QWidget*>(QStringLiteral("Frame%1").arg(i));
            if (anterior)
                QCOMPARE(frame->y(), anterior->geometry().bottom() + 1);
            else
                QCOMPARE(frame->y(), qRound(0.09 * aba->height()));
            anterior = frame;
        }
        QWidget* resultados = aba->findChild<QWidget*>(QStringLiteral("Labelframe1"));
        // The results frame follows row 20 under the same no-gap rule.
        QCOMPARE(resultados->y(), anterior->geometry().bottom() + 1);
    }

    void exemplos_data()
    {
        QTest::addColumn<QList<Componente>>("componentes");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("retangulo") << QList<Componente>{retangulo(1, "1", "2", "2", "4")}
                                   << QStringList{"8.00000000", "1.000000", "2.000000", "10.666667", "2.666667"};
        // Worked example: the flange gives 6 and the web gives 4, so the area is 10 and ȳ = (6·4.5
        // + 4·2)/10 = 3.5. Then Ix = 0.5 + 6·1² + 5.333 + 4·1.5² = 20.833333 and Iy = 18 + 0.333 =
        // 18.333333.
        QTest::newRow("secao T") << QList<Componente>{retangulo(1, "0", "4.5", "6", "1"),
                                                      retangulo(2, "0", "2", "1", "4")}
                                 << QStringList{"10.00000000", "0.000000", "3.500000", "20.833333", "18.333333"};
        // Code 6 is a disc, here marked hollow. The area is 16 − π = 12.85840735 and x̄ =
        // −π·1/12.858 = −0.244322.
        QTest::newRow("quadrado com furo")
            << QList<Componente>{retangulo(1, "0", "0", "4", "4"), {2, 6, true, "1", "0", "1", "", ""}}
            << QStringList{"12.85840735", "-0.244322", "0.000000", "20.547935", "16.638782"};
        // The same section with the rows swapped: the order paints differently but
        // gives the same numbers.
        QTest::newRow("furo antes do quadrado")
            << QList<Componente>{{1, 6, true, "1", "0", "1", "", ""}, retangulo(2, "0", "0", "4", "4")}
            << QStringList{"12.85840735", "-0.244322", "0.000000", "20.547935", "16.638782"};
        // Code 12 with r = 2 gives the area π·2²/4 = π. The centroid reads as the entered point
        // (0, 0), so x and y are taken as the shape's centroid.
        QTest::newRow("quarto de circulo") << QList<Componente>{{1, 12, false, "0", "0", "2", "", ""}}
                                           << QStringList{"3.14159265", "0.000000", "0.000000", "0.878400", "0.878400"};
        // Code 8 with r = 2 gives the area π·2²/2 = 2π and Iy = π·2⁴/8 = 6.283185.
        QTest::newRow("semicirculo") << QList<Componente>{{1, 8, false, "0", "0", "2", "", ""}}
                                     << QStringList{"6.28318531", "0.000000", "0.000000", "1.755200", "6.283185"};
        // Row 11 creates its entries in its own order; the values still land in place.
        QTest::newRow("linha 11 e 20") << QList<Componente>{retangulo(11, "1", "2", "2", "4"),
                                                            {20, 0, false, "7", "", "", "", ""}}
                                       << QStringList{"8.00000000", "1.000000", "2.000000", "10.666667", "2.666667"};
    }

    // Rows are filled in the listed order before a single press. The second press checks that the
    // results are kept and that another plot window opens.
    void exemplos()
    {
        QFETCH(QList<Componente>, componentes);
        QFETCH(QStringList, esperado);
        for (const Componente& c : componentes)
            preencher(c);
        plotar();
        QCOMPARE(leituras(), esperado);
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 1);
        plotar();  // each press opens one more window
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 2);
    }

    // The hole is painted white over the square only when it comes after it.
    void desenhoEmOrdemDeLinha_data()
    {
        QTest::addColumn<bool>("furoPrimeiro");
        QTest::newRow("furo depois") << false;
        QTest::newRow("furo antes") << true;
    }

    void desenhoEmOrdemDeLinha()
    {
        QFETCH(bool, furoPrimeiro);
        // With furoPrimeiro set, the square goes to row 2 and the hole to row 1, so the painting
        // order below swaps.
        preencher(retangulo(furoPrimeiro ? 2 : 1, "0", "0", "4", "4"));
        preencher({furoPrimeiro ? 1 : 2, 6, true, "1", "0", "1", "", ""});
        plotar();
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 1);
        const auto conteudo = plot::ensaio::ler(plot::ensaio::janelasAbertas().first()->figura());
        const auto& r = conteudo.paineis.at(0).registros;
        // Three records are expected: the two shapes in row order, then the centroid marker.
        QCOMPARE(r.size(), size_t(3));
        const auto& quadrado = r[furoPrimeiro ? 1 : 0];
        const auto& furo = r[furoPrimeiro ? 0 : 1];
        QCOMPARE(quadrado.tipo, QStringLiteral("poligono"));
        QCOMPARE(quadrado.cor, QColor("purple"));
        QCOMPARE(quadrado.corBorda, QColor("purple"));
        QCOMPARE(furo.tipo, QStringLiteral("circulo"));
        QCOMPARE(furo.cor, QColor("white"));
        // The orange centroid marker comes last, above the shapes.
        const auto& marcador = r[2];
        QCOMPARE(marcador.tipo, QStringLiteral("linha"));
        QCOMPARE(marcador.marcador, QStringLiteral("o"));
        QCOMPARE(marcador.cor, QColor("orange"));
        QCOMPARE(marcador.pontos.size(), size_t(1));
        // The marker sits at the centroid computed in the hollow-square example.
        QVERIFY(std::abs(marcador.pontos[0].x() - (-0.244322)) < 1e-6);
        QCOMPARE(marcador.pontos[0].y(), 0.0);
        // The limits show the whole square.
        const auto [x0, x1] = conteudo.paineis[0].xlim;
        const auto [y0, y1] = conteudo.paineis[0].ylim;
        QVERIFY(x0 <= -2 && x1 >= 2 && y0 <= -2 && y1 >= 2);
    }

    // The quarter circle is entered at its centroid (0, 0), so the drawn wedge's centre is shifted
    // by −4r/(3π) = −0.848826 for r = 2.
    void quartoDeCirculoDesenhadoComoCunha()
    {
        preencher({1, 12, false, "0", "0", "2", "", ""});
        plotar();
        auto& fig = plot::ensaio::janelasAbertas().first()->figura();
        const auto conteudo = plot::ensaio::ler(fig);
        const auto& r = conteudo.paineis.at(0).registros;
        // Two records are expected: the wedge and the centroid marker.
        QCOMPARE(r.size(), size_t(2));
        QCOMPARE(r[0].tipo, QStringLiteral("cunha"));
        // The wedge's outline spans its centre (-0.848826, -0.848826) to radius 2 on both axes.
        double minX = 1e9, maxX = -1e9;
        for (const QPointF& p : r[0].pontos) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
        }
        QVERIFY(std::abs(minX - (-0.848826)) < 1e-6);
        // The wedge's outline is made of sampled points, so its far edge is only checked to within
        // 1e-3.
        QVERIFY(std::abs(maxX - (2 - 0.848826)) < 1e-3);
        QCOMPARE(r[1].pontos.at(0), QPointF(0, 0));
        // Equal scaling: one unit is as long on x as on y once the figure is drawn.
        plot::ensaio::imagem(fig);
        plot::Eixos& ax = fig.eixos();
        const QRect area = ax.retanguloEixos()->rect();
        const auto [x0, x1] = ax.xlim();
        const auto [y0, y1] = ax.ylim();
        QVERIFY(std::abs((x1 - x0) / area.width() - (y1 - y0) / area.height()) < 0.02 * (x1 - x0) / area.width());
    }

    // The expected lists show how far each failing case gets. An entry copied from antes means
    // that label was not rewritten; a new value means it was written before the calculation
    // stopped.
    void falhas_data()
    {
        QTest::addColumn<QList<Componente>>("componentes");
        QTest::addColumn<QStringList>("esperado");
        const QStringList antes{"8.00000000", "1.000000", "2.000000", "10.666667", "2.666667"};
        // Starting from the read-outs of a completed rectangle, row 1 is then changed.
        QTest::newRow("nenhuma forma") << QList<Componente>{}
                                       << QStringList{"0.00000000", antes[1], antes[2], antes[3], antes[4]};
        QTest::newRow("letras no x de linha sem forma")
            << QList<Componente>{retangulo(2, "0", "0", "1", "1"), {3, 0, false, "abc", "", "", "", ""}}
            << QStringList{"1.00000000", antes[1], antes[2], antes[3], antes[4]};
        QTest::newRow("x vazio em linha com forma") << QList<Componente>{retangulo(2, "", "0", "1", "1")} << antes;
        // A decimal comma is rejected, so every label keeps the previous rectangle's values.
        QTest::newRow("virgula decimal") << QList<Componente>{retangulo(2, "0", "0", "1,5", "1")} << antes;
        // A solid 2×2 square and a hollow 1×4 rectangle cancel, giving area 4 − 4 = 0, and only
        // the area label is written.
        QTest::newRow("solido e furo se anulam")
            << QList<Componente>{retangulo(2, "0", "0", "2", "2"), {3, 1, true, "5", "5", "", "1", "4"}}
            << QStringList{"0.00000000", antes[1], antes[2], antes[3], antes[4]};
        // A radius of 1e100 stops the calculation before even the area label is written.
        QTest::newRow("potencia estoura") << QList<Componente>{{2, 6, false, "0", "0", "1e100", "", ""}} << antes;
        QTest::newRow("distancia estoura")
            << QList<Componente>{retangulo(2, "0", "0", "2", "2"), {3, 0, false, "1e200", "", "", "", ""}}
            << QStringList{"4.00000000", "0.000000", "0.000000", antes[3], antes[4]};
    }

    // Every case starts from a finished rectangle in row 1, with its plot window closed so that
    // the count below shows no new window opened.
    void falhas()
    {
        QFETCH(QList<Componente>, componentes);
        QFETCH(QStringList, esperado);
        preencher(retangulo(1, "1", "2", "2", "4"));
        plotar();
        plot::ensaio::fecharJanelas();
        // Row 1 loses its shape; the new rows are what is calculated.
        QTest::mouseClick(botao("resetar0"), Qt::LeftButton);
        for (const Componente& c : componentes)
            preencher(c);
        plotar();
        QCOMPARE(leituras(), esperado);
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 0);
        // The window stays usable: fixing the input completes the next press.
        QTest::mouseClick(radio(1, 1), Qt::LeftButton, {}, QPoint(6, 12));
        // resetar1 clears texts and results, then resetar0 clears the shapes, leaving a blank tab
        // for the retry.
        QTest::mouseClick(botao("resetar1"), Qt::LeftButton);
        QTest::mouseClick(botao("resetar0"), Qt::LeftButton);
        preencher(retangulo(1, "1", "2", "2", "4"));
        plotar();
        QCOMPARE(leituras()[0], QStringLiteral("8.00000000"));
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 1);
    }

    // A dimension beyond the double range reads as infinite: the results say so
    // ("inf", "nan") and the window stays usable.
    void dimensaoInfinitaNaoDerrubaAJanela()
    {
        // "1e999" is past the double range, so the entered radius reads as infinite.
        preencher({1, 6, false, "0", "0", "1e999", "", ""});
        plotar();
        QCOMPARE(leituras(), (QStringList{"inf", "nan", "nan", "nan", "nan"}));
        plot::ensaio::fecharJanelas();
        QTest::mouseClick(botao("resetar1"), Qt::LeftButton);
        // resetar1 keeps the disc chosen, and pressing the checked radio again changes nothing, so
        // only the radius is retyped. This gives π·2² = 12.56637061.
        preencher({1, 6, false, "0", "0", "2", "", ""});
        plotar();
        QCOMPARE(leituras()[0], QStringLiteral("12.56637061"));
    }

    void estadoDasEntradasSegueAForma()
    {
        // Enabled flags in the order r, l, a, x, y.
        auto estados = [this](int i) {
            return QList<bool>{entrada(i, 'r')->isEnabled(), entrada(i, 'l')->isEnabled(),
                               entrada(i, 'a')->isEnabled(), entrada(i, 'x')->isEnabled(),
                               entrada(i, 'y')->isEnabled()};
        };
        preencher(retangulo(4, "1", "2", "3", "5"));
        digitar(4, 'r', "9");  // the rectangle disabled "Raio": typing there changes nothing
        QCOMPARE(entrada(4, 'r')->text(), QString());
        QCOMPARE(estados(4), (QList<bool>{false, true, true, true, true}));

        QTest::mouseClick(radio(4, 6), Qt::LeftButton, {}, QPoint(6, 12));  // disc
        // Switching to a disc enables r, disables and clears l and a, and keeps x and y.
        QCOMPARE(estados(4), (QList<bool>{true, false, false, true, true}));
        QCOMPARE(entrada(4, 'l')->text(), QString());
        QCOMPARE(entrada(4, 'a')->text(), QString());
        QCOMPARE(entrada(4, 'x')->text(), QStringLiteral("1"));
        digitar(4, 'r', "2.5");
        // Moving between code 6 and code 11 keeps the radius, and pressing the checked button
        // again keeps both the choice and the text.
        QTest::mouseClick(radio(4, 11), Qt::LeftButton, {}, QPoint(6, 12));  // 6 -> 11 keeps r
        QCOMPARE(entrada(4, 'r')->text(), QStringLiteral("2.5"));
        QTest::mouseClick(radio(4, 11), Qt::LeftButton, {}, QPoint(6, 12));  // re-press
        QVERIFY(radio(4, 11)->isChecked());
        QCOMPARE(entrada(4, 'r')->text(), QStringLiteral("2.5"));

        QTest::mouseClick(radio(4, 2), Qt::LeftButton, {}, QPoint(6, 12));  // triangle
        QCOMPARE(estados(4), (QList<bool>{false, true, true, true, true}));
        // Switching to code 2 clears the radius and disables it. l and a are enabled, and l is
        // already empty because the disc cleared it.
        QCOMPARE(entrada(4, 'r')->text(), QString());
        QCOMPARE(entrada(4, 'l')->text(), QString());
        digitar(4, 'l', "3");
        digitar(4, 'a', "6");
        QTest::mouseClick(radio(4, 4), Qt::LeftButton, {}, QPoint(6, 12));  // 2 -> 4 keeps l, h
        QCOMPARE(entrada(4, 'l')->text(), QStringLiteral("3"));
        QCOMPARE(entrada(4, 'a')->text(), QStringLiteral("6"));
        // Only one shape of the row is chosen; other rows are untouched.
        int escolhidos = 0;
        for (int k = 1; k <= 14; ++k)
            escolhidos += radio(4, k)->isChecked();
        QCOMPARE(escolhidos, 1);
        // Row 5 was never touched, so all five of its entries are still enabled.
        QCOMPARE(estados(5), (QList<bool>{true, true, true, true, true}));
    }

    // resetar0 unchecks shapes and hollow boxes in every row. It keeps the typed texts, the
    // results and each entry's enabled state.
    void resetarMarcadores()
    {
        preencher({3, 6, true, "1", "2", "3", "", ""});
        preencher(retangulo(1, "1", "2", "2", "4"));
        plotar();
        const QStringList lidas = leituras();
        QTest::mouseClick(botao("resetar0"), Qt::LeftButton);
        for (int k = 1; k <= 14; ++k) {
            QVERIFY(!radio(3, k)->isChecked());
            QVERIFY(!radio(1, k)->isChecked());
        }
        QVERIFY(!caixa(3)->isChecked());
        // Row 3's hidden radio button 0 stays hidden after the reset.
        QVERIFY(!aba->findChild<QRadioButton*>(QStringLiteral("TRadiobutton0b"))->isVisible());
        QCOMPARE(leituras(), lidas);
        QCOMPARE(entrada(3, 'r')->text(), QStringLiteral("3"));
        QVERIFY(!entrada(3, 'l')->isEnabled());  // stays disabled until a shape is pressed
        QVERIFY(!entrada(1, 'r')->isEnabled());
        // With no shape left, the next press writes the zero area only.
        plotar();
        QCOMPARE(leituras()[0], QStringLiteral("0.00000000"));
        // With no shapes the area is 0 and is written, while the other four labels keep their
        // earlier values.
        QCOMPARE(leituras().mid(1), lidas.mid(1));
    }

    // resetar1 empties every entry and all five results. It keeps the shape choices, the hollow
    // boxes and each entry's enabled state.
    void resetarValores()
    {
        preencher({3, 6, true, "1", "2", "3", "", ""});
        preencher(retangulo(1, "1", "2", "2", "4"));
        plotar();
        QTest::mouseClick(botao("resetar1"), Qt::LeftButton);
        for (int i : {1, 3})
            for (char c : {'x', 'y', 'r', 'l', 'a'})
                QCOMPARE(entrada(i, c)->text(), QString());
        QCOMPARE(leituras(), QStringList(5, QString()));
        QVERIFY(radio(3, 6)->isChecked());
        QVERIFY(radio(1, 1)->isChecked());
        QVERIFY(caixa(3)->isChecked());
        QVERIFY(!entrada(3, 'l')->isEnabled());
        QVERIFY(!entrada(1, 'r')->isEnabled());
        QVERIFY(entrada(1, 'l')->isEnabled());
    }

    void ordemDoTab_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("campos");
        // Most rows tab through x, y, r, l, a, but row 11 uses the order l, y, x, r, a.
        QTest::newRow("linha 10") << 10 << "xyrla";
        QTest::newRow("linha 11") << 11 << "lyxra";
    }

    // Tab order within a row is the checkbox, then radio buttons 1 to 14, then the entries in that
    // row's order, then the next row's checkbox.
    void ordemDoTab()
    {
        QFETCH(int, linha);
        QFETCH(QString, campos);
        // The window must be active for focus changes and Tab keys to take effect.
        raiz->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(raiz));
        caixa(linha)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), caixa(linha));
        for (int k = 1; k <= 14; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), radio(linha, k));
        }
        for (QChar c : campos) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), entrada(linha, c.toLatin1()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), caixa(linha + 1));
    }

    // A disabled entry is skipped; in the results frame only "plotar" takes the focus.
    void focoNosResultados()
    {
        raiz->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(raiz));
        // The disc disables row 20's l and a entries, so Tab from r skips them and leaves the last
        // row.
        QTest::mouseClick(radio(20, 6), Qt::LeftButton, {}, QPoint(6, 12));
        entrada(20, 'r')->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), botao("plotar"));
        // The two reset buttons never take focus, so plotar is the only stop in the results frame.
        QCOMPARE(botao("resetar0")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(botao("resetar1")->focusPolicy(), Qt::NoFocus);
    }
};

// Generates main() for the test class. The moc include below supplies the meta-object code that
// Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(AbaCGMITest)
#include "aba_cgmi_test.moc"
