/*
 * Drives the compaction tab with real key presses and clicks, then checks the five
 * moisture/density entry rows, the two read-out labels and the figure read back through
 * plot::ensaio. Each slot gets a freshly opened tab from init, and cleanup closes it, so no figure
 * or text carries over between slots. The helpers find child widgets by object name under the tab
 * and replace field contents by typing. A test fills all five rows, then clicks calcular13. The
 * tests cover percentage and fraction moistures, re-plotting, invalid input, a singular fit, an
 * undefined vertex and reset.
 */
#include "mecanica_dos_solos/tests/ensaio_aba_solos.hpp"
#include "shell/numeros/texto.hpp"
#include "shell/plot/barra.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

// The compaction tab of the real soil-mechanics window, typed into and clicked.
class AbaCompactacaoTest : public EnsaioAbaSolos {
    Q_OBJECT

private:

    // Lookup is by object name under the open tab; the teor/meas names are numbered from 1, like
    // the rows on screen.
    widgets::Entrada* entrada(const QString& nome) { return aba->findChild<widgets::Entrada*>(nome); }
    widgets::Entrada* teor(int k) { return entrada(QStringLiteral("teor%1").arg(k)); }
    widgets::Entrada* meas(int k) { return entrada(QStringLiteral("meas%1").arg(k)); }
    QPushButton* botao(const char* nome) { return aba->findChild<QPushButton*>(QString::fromLatin1(nome)); }
    QWidget* canvas() { return aba->findChild<QWidget*>(QStringLiteral("Canvas5")); }
    // First item is the optimum moisture read-out (Label67), second the vertex density (Label39);
    // for the percentage data they read 14.175 and 1.747.
    QStringList leituras()
    {
        return {aba->findChild<QLabel*>(QStringLiteral("Label67"))->text(),
                aba->findChild<QLabel*>(QStringLiteral("Label39"))->text()};
    }
    // Searches the canvas recursively and keeps only bars visible relative to it, so hidden
    // leftover bars do not count.
    QList<plot::BarraNavegacao*> barrasVisiveis()
    {
        QList<plot::BarraNavegacao*> v;
        for (auto* b : canvas()->findChildren<plot::BarraNavegacao*>())
            if (b->isVisibleTo(canvas()))
                v << b;
        return v;
    }
    // Select-all plus Delete empties the field first, so the new text replaces the old instead of
    // appending; an empty texto leaves the field blank.
    void digitar(widgets::Entrada* e, const QString& texto)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
    }
    // Both lists need at least five items; row k takes index k-1.
    void preencher(const QStringList& w, const QStringList& rho)
    {
        for (int k = 1; k <= 5; ++k) {
            digitar(teor(k), w[k - 1]);
            digitar(meas(k), rho[k - 1]);
        }
    }
    void calcular() { QTest::mouseClick(botao("calcular13"), Qt::LeftButton); }

    // Densities peak at the third point, so the fitted vertex lands near 14 % moisture, read as
    // 14.175 / 1.747.
    const QStringList densidades{"1.60", "1.70", "1.75", "1.72", "1.62"};
    const QStringList percentuais{"10", "12", "14", "16", "18"};

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    // Opens the tab by its notebook name, index and visible title, spaces included.
    void init() { abrir("TNotebook1_t6", 1, QStringLiteral("   Curva de Compactação   ")); }
    void cleanup() { fechar(); }

    void estadoAoAbrir()
    {
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(teor(k)->isEnabled() && teor(k)->text().isEmpty());
            QVERIFY(meas(k)->isEnabled() && meas(k)->text().isEmpty());
            // Row-number labels are Label34 to Label38, that is 33 + k.
            QCOMPARE(aba->findChild<QLabel*>(QStringLiteral("Label%1").arg(33 + k))->text(), QString::number(k));
        }
        QCOMPARE(leituras(), QStringList({"", ""}));
        QVERIFY(!plot::ensaio::figuraVisivel(canvas()));
        QCOMPARE(botao("resetar8")->text(), QStringLiteral("Resetar"));
        QCOMPARE(botao("calcular13")->text(), QStringLiteral("Calcular"));
        QCOMPARE(aba->findChild<QLabel*>(QStringLiteral("Label33"))->text(),
                 QStringLiteral("Massa Específica\nAparente Seca"));
        // Both read-outs are black strips under their captions.
        auto* l65 = aba->findChild<QLabel*>(QStringLiteral("Label65"));
        auto* l67 = aba->findChild<QLabel*>(QStringLiteral("Label67"));
        // The read-out must be visible, taller than 10 px, start below the Label65 caption and
        // have a black window colour.
        QVERIFY(l67->isVisible() && l67->height() > 10);
        QVERIFY(l67->geometry().top() >= l65->geometry().bottom());
        QCOMPARE(l67->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void tabPercorreLinhaPorLinha()
    {
        // Tab presses only move focus in an active window, so the test waits for activation first;
        // 11 presses from teor1 visit 12 widgets.
        raiz->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(raiz));
        teor(1)->setFocus();
        QStringList ordem{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ordem << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(ordem, QStringList({"teor1", "meas1", "teor2", "meas2", "teor3", "meas3", "teor4", "meas4",
                                     "teor5", "meas5", "resetar8", "calcular13"}));
    }

    void exemplos_data()
    {
        QTest::addColumn<QStringList>("w");
        QTest::addColumn<QStringList>("leituras");
        QTest::addColumn<double>("fim");
        // fim is the expected last x of the 10000-point curve: 100 when moistures are typed as
        // percentages, 1 when typed as fractions.
        QTest::newRow("percentual") << percentuais << QStringList({"14.175", "1.747"}) << 100.0;
        QTest::newRow("fracao") << QStringList({"0.10", "0.12", "0.14", "0.16", "0.18"})
                                << QStringList({"0.142", "1.747"}) << 1.0;
    }

    void exemplos()
    {
        QFETCH(QStringList, w);
        QFETCH(QStringList, leituras);
        QFETCH(double, fim);
        preencher(w, densidades);
        calcular();
        QCOMPARE(this->leituras(), leituras);

        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(fig);
        QCOMPARE(fig->objectName(), QStringLiteral("curvac"));
        const auto c = plot::ensaio::ler(*fig);
        const auto& r = c.paineis.at(0).registros;
        QCOMPARE(r.size(), size_t(3));
        // Points, then the curve over them, then the vertex on top.
        QCOMPARE(r[0].marcador, QStringLiteral("o"));
        QCOMPARE(r[0].cor, QColor("peru"));
        QCOMPARE(r[0].estilo, QString());
        QCOMPARE(r[0].pontos.size(), size_t(5));
        // The fifth point pairs the fifth moisture, as typed, with the density 1.62.
        QCOMPARE(r[0].pontos[4], QPointF(w[4].toDouble(), 1.62));
        QCOMPARE(r[1].cor, QColor("dimgrey"));
        QCOMPARE(r[1].marcador, QString());
        QCOMPARE(r[1].pontos.size(), size_t(10000));
        QCOMPARE(r[1].pontos.front().x(), 0.0);
        QCOMPARE(r[1].pontos.back().x(), fim);
        QCOMPARE(r[2].marcador, QStringLiteral("o"));
        QCOMPARE(r[2].cor, QColor("gold"));
        // Formatting the plotted vertex y to three decimals must give the density read-out, tying
        // the label to the drawn vertex.
        QCOMPARE(QString::fromStdString(numeros::fixo(r[2].pontos.at(0).y(), 3)), leituras[1]);
        QCOMPARE(c.paineis[0].ylim.first, 0.0);
        // The x range pads past both ends of the curve, while y starts at zero.
        QVERIFY(c.paineis[0].xlim.first < 0 && c.paineis[0].xlim.second > fim);
        QCOMPARE(c.paineis[0].rotuloX, QStringLiteral("Teor de Umidade (%)"));
        QCOMPARE(c.paineis[0].rotuloY, QStringLiteral("Massa Específica Aparente Seca (g/cm³)"));

        // The toolbar lies over the top strip of the canvas, above the figure.
        const auto barras = barrasVisiveis();
        QCOMPARE(barras.size(), 1);
        QCOMPARE(barras[0]->figura(), fig);
        QVERIFY(barras[0]->geometry().top() <= 2);
        // The bar sits within 2 px of the top, and its height is 5 % of the canvas within 3 px;
        // for a 600 px canvas that is about 30 px.
        QVERIFY(std::abs(barras[0]->height() - 0.05 * canvas()->height()) < 3);
    }

    void novoCalculoSubstituiAFigura()
    {
        preencher(percentuais, densidades);
        calcular();
        // QPointer turns null when its Figura is deleted, so the later check proves the first
        // figure was destroyed, not just hidden.
        QPointer<plot::Figura> primeira = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(primeira);
        digitar(meas(3), QStringLiteral("1.80"));
        calcular();
        QVERIFY(!primeira);  // taken off and gone
        QCOMPARE(canvas()->findChildren<plot::Figura*>().size(), 1);
        QCOMPARE(barrasVisiveis().size(), 1);
        // Raising the third density to 1.80 moves the fitted vertex, so the density read-out must
        // change.
        QVERIFY(leituras()[1] != QStringLiteral("1.747"));
    }

    // A bad entry stops the calculation before anything on screen changes.
    void entradaInvalidaNaoMudaNada_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        // Cases cover an empty density, a decimal comma and letters.
        QTest::newRow("densidade vazia") << "meas3" << "";
        QTest::newRow("virgula") << "teor2" << "12,0";
        QTest::newRow("texto") << "meas5" << "abc";
    }

    void entradaInvalidaNaoMudaNada()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        preencher(percentuais, densidades);
        calcular();
        plot::Figura* antes = plot::ensaio::figuraVisivel(canvas());
        digitar(entrada(campo), texto);
        // Changing the first moisture as well means any recalculation that did go through would
        // move the read-outs off 14.175 / 1.747.
        digitar(teor(1), QStringLiteral("11"));
        calcular();
        QCOMPARE(plot::ensaio::figuraVisivel(canvas()), antes);
        QCOMPARE(leituras(), QStringList({"14.175", "1.747"}));
    }

    // Moistures all 1: the old figure is taken off, no new one shows, read-outs stay;
    // the toolbar strip of the earlier plot stays in view.
    void matrizSingular()
    {
        preencher(percentuais, densidades);
        calcular();
        QVERIFY(plot::ensaio::figuraVisivel(canvas()));
        preencher({"1", "1", "1", "1", "1"}, densidades);
        calcular();
        QVERIFY(!plot::ensaio::figuraVisivel(canvas()));
        // After the failed fit the canvas holds no figure at all, not merely a hidden one.
        QCOMPARE(canvas()->findChildren<plot::Figura*>().size(), 0);
        QCOMPARE(leituras(), QStringList({"14.175", "1.747"}));
        QCOMPARE(barrasVisiveis().size(), 1);
        // The tab still computes afterwards.
        preencher(percentuais, densidades);
        calcular();
        QVERIFY(plot::ensaio::figuraVisivel(canvas()));
    }

    // All densities zero: a flat "parabola" with a2 == 0; the vertex is undefined,
    // the calculation still ends and shows it.
    void verticeIndefinido()
    {
        preencher(percentuais, {"0", "0", "0", "0", "0"});
        calcular();
        QCOMPARE(leituras(), QStringList({"nan", "nan"}));
        QVERIFY(plot::ensaio::figuraVisivel(canvas()));
    }

    void resetarEsvaziaSoAsEntradas()
    {
        preencher(percentuais, densidades);
        calcular();
        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas());
        // Reset empties the ten entries only, and the read-outs and the current figure stay as
        // they were.
        QTest::mouseClick(botao("resetar8"), Qt::LeftButton);
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(teor(k)->text().isEmpty());
            QVERIFY(meas(k)->text().isEmpty());
        }
        QCOMPARE(leituras(), QStringList({"14.175", "1.747"}));
        QCOMPARE(plot::ensaio::figuraVisivel(canvas()), fig);
    }
};

QTEST_MAIN(AbaCompactacaoTest)
#include "aba_compactacao_test.moc"
