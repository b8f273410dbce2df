/*
 * Drives the consolidation tab through typed text and button presses. The left half computes
 * primary settlement into one read-out. The right half has three small calculators and two plot
 * buttons that draw settlement curves on a canvas, with a navigation toolbar. Each test fills
 * named entries from a Campos list, presses buttons by object name, and compares label texts or
 * reads back the drawn figure through plot::ensaio. A stopped calculation or plot must leave
 * earlier results and figures in place.
 */
#include "mecanica_dos_solos/tests/ensaio_aba_solos.hpp"
#include "shell/plot/barra.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/widgets/entrada.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

using Campos = QList<QPair<QString, QString>>;
// Lets a Campos list travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Campos)

// The consolidation tab of the real soil-mechanics window, typed into and clicked.
class AbaAdensamentoTest : public EnsaioAbaSolos {
    Q_OBJECT

private:

    // A missing entry aborts the run with its name, instead of a null dereference while typing.
    widgets::Entrada* entrada(const QString& nome)
    {
        auto* e = aba->findChild<widgets::Entrada*>(nome);
        if (!e)
            qFatal("no entry %s", qPrintable(nome));
        return e;
    }
    // No null check: a wrong name crashes the test here.
    QString texto(const char* nome) { return aba->findChild<QLabel*>(QString::fromLatin1(nome))->text(); }
    void pressionar(const char* nome)
    {
        QTest::mouseClick(aba->findChild<QPushButton*>(QString::fromLatin1(nome)), Qt::LeftButton);
    }
    QWidget* canvas() { return aba->findChild<QWidget*>(QStringLiteral("recalquecanvas")); }
    // Empties the field with select-all and Delete, then types. An empty t leaves the field blank.
    void digitar(const QString& nome, const QString& t)
    {
        widgets::Entrada* e = entrada(nome);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, t);
    }
    // Fills entries in list order. Later pairs for the same name overwrite earlier ones.
    void preencher(const Campos& campos)
    {
        for (const auto& [nome, t] : campos)
            digitar(nome, t);
    }

    // Entries of the left half. Only these are cleared by resetar10.
    static inline const QStringList kEsquerda{"tvei", "tvm",   "tvdelta", "ecsa", "recEI",
                                              "recEF", "recCC", "recCR",  "recAV"};
    static inline const QStringList kDireita{"recbE", "recbK", "recbG", "recbA", "reccC",
                                             "reccT", "reccH", "recbC", "recbt", "recbH"};
    // The right half's read-outs. They start empty and resetar10 keeps them.
    static inline const char* kLeituras[] = {"resulAV", "tempocorr", "fatortempo", "porcentagem"};

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void init() { abrir("TNotebook1_t8", 3, QStringLiteral(" Adensamento ")); }
    void cleanup() { fechar(); }

    void estadoAoAbrir()
    {
        for (const QString& n : kEsquerda + kDireita) {
            QVERIFY2(entrada(n)->isEnabled(), qPrintable(n));
            QVERIFY2(entrada(n)->text().isEmpty(), qPrintable(n));
        }
        for (const char* n : kLeituras)
            QCOMPARE(texto(n), QString());
        QCOMPARE(texto("ResulA"), QString());
        QCOMPARE(texto("textoA_4"), QStringLiteral("Espessura da Camada de Solo Analisada"));
        QCOMPARE(texto("LrecAV"), QStringLiteral("Coeficiente de Compressibilidade Av"));
        QVERIFY(!plot::ensaio::figuraVisivel(canvas()));
        // No two widgets of the tab overlap: spot-check the densest sub-frame.
        QWidget* f = aba->findChild<QWidget*>(QStringLiteral("CVB_24"));
        // Pairwise geometry checks over the children of CVB_24, reported by object name.
        const QList<QWidget*> w{f->findChild<QWidget*>("recbC"), f->findChild<QWidget*>("recbt"),
                                f->findChild<QWidget*>("recbH"), f->findChild<QWidget*>("calcular17"),
                                f->findChild<QWidget*>("plotar1"), f->findChild<QWidget*>("fatortempo"),
                                f->findChild<QWidget*>("porcentagem")};
        for (int i = 0; i < w.size(); ++i)
            for (int j = i + 1; j < w.size(); ++j)
                QVERIFY2(!w[i]->geometry().intersects(w[j]->geometry()),
                         qPrintable(w[i]->objectName() + " " + w[j]->objectName()));
    }

    void recalquePrimario_data()
    {
        QTest::addColumn<Campos>("campos");
        QTest::addColumn<QString>("esperado");
        // Shared by the preconsolidated rows, which add only σm. With Cc = 0.3, e0 = 1 and H = 2,
        // the normally consolidated case gives 0.3/2 · 2 · log10(150/100) ≈ 0.053.
        const Campos perfil{{"tvei", "100"}, {"tvdelta", "50"}, {"ecsa", "2"},
                            {"recEI", "1"},  {"recCC", "0.3"},  {"recCR", "0.05"}};
        QTest::newRow("normalmente adensado")
            << Campos{{"tvei", "100"}, {"tvm", "100"}, {"tvdelta", "50"}, {"ecsa", "2"}, {"recEI", "1"},
                      {"recCC", "0.3"}}
            << "Solo Normalmente Adensado (OCR=1)\n\nRecalque:\n0.053";
        // A negative σ0 gives the same text as 100.
        QTest::newRow("sigma0 negativo")
            << Campos{{"tvei", "-100"}, {"tvm", "100"}, {"tvdelta", "50"}, {"ecsa", "2"}, {"recEI", "1"},
                      {"recCC", "0.3"}}
            << "Solo Normalmente Adensado (OCR=1)\n\nRecalque:\n0.053";
        // With OCR = 2, 150 stays below σm, so only Cr applies: 0.05 · log10(1.5) ≈ 0.009.
        QTest::newRow("recompressao") << perfil + Campos{{"tvm", "200"}}
                                      << "Solo Pré-Adensado na Zona de Recompressão (OCR=2.000)\n\nRecalque:\n0.009";
        // With σm = 120, Cr covers 100→120 and Cc covers 120→150: 0.004 + 0.029 ≈ 0.033.
        QTest::newRow("reta virgem") << perfil + Campos{{"tvm", "120"}}
                                     << "Solo Pré-Adensado na Zona de Reta Virgem (OCR=1.200)\n\nRecalque:\n0.033";
        // σm below σ0 gives no settlement.
        QTest::newRow("em adensamento") << perfil + Campos{{"tvm", "80"}}
                                        << "Solo em Adensamento\nRecalque não determinado";
        QTest::newRow("reta virgem sem Cr")
            << Campos{{"tvei", "100"}, {"tvm", "120"}, {"tvdelta", "50"}, {"ecsa", "2"}, {"recEI", "1"},
                      {"recCC", "0.3"}}
            << "Solo Pré-Adensado na Zona de Reta Virgem (OCR=1.200)\nRecalque não determinado\nDefina o valor de Cr";
        QTest::newRow("sem espessura")
            << Campos{{"tvei", "100"}, {"tvm", "120"}, {"tvdelta", "50"}, {"recEI", "1"}, {"recEF", "0.8"},
                      {"recCC", "0.3"}, {"recAV", "0.001"}}
            << "Não foi possível calcular a partir dos dados informados\n\nCertifique-se de que informou a "
               "espessura,\nbem como o índice de vazios inicial";
        // The change in void ratio is taken in size. 1→0.8 and 1→1.2 both give 0.2/2 · 2 = 0.200.
        QTest::newRow("indices de vazios") << Campos{{"ecsa", "2"}, {"recEI", "1"}, {"recEF", "0.8"}}
                                           << "Recalque:\n0.200";
        QTest::newRow("indice final maior") << Campos{{"ecsa", "2"}, {"recEI", "1"}, {"recEF", "1.2"}}
                                            << "Recalque:\n0.200";
        // 0.001 · 50 / 2 · 2 = 0.050.
        QTest::newRow("compressibilidade")
            << Campos{{"ecsa", "2"}, {"tvdelta", "50"}, {"recEI", "1"}, {"recAV", "0.001"}} << "Recalque:\n0.050";
        QTest::newRow("so sigma0") << Campos{{"tvei", "100"}}
                                   << "Não foi possível calcular a partir dos dados informados";
        QTest::newRow("vazio") << Campos{} << "Não foi possível calcular a partir dos dados informados";
        // "0,8" reads as 0, so the data set yields no result.
        QTest::newRow("texto invalido vale zero") << Campos{{"ecsa", "2"}, {"recEI", "1"}, {"recEF", "0,8"}}
                                                  << "Não foi possível calcular a partir dos dados informados";
    }

    void recalquePrimario()
    {
        QFETCH(Campos, campos);
        QFETCH(QString, esperado);
        preencher(campos);
        pressionar("calcular15");
        QCOMPARE(texto("ResulA"), esperado);
    }

    void resetarLimpaSoAMetadeEsquerda()
    {
        // Fills both halves, computes, and plots, so the reset has something to leave alone on the
        // right.
        preencher({{"tvei", "100"}, {"tvm", "100"}, {"tvdelta", "50"}, {"ecsa", "2"}, {"recEI", "1"},
                   {"recEF", "0.8"}, {"recCC", "0.3"}, {"recCR", "0.05"}, {"recAV", "0.001"}});
        pressionar("calcular15");
        preencher({{"recbC", "1"}, {"recbt", "1"}, {"recbH", "1"}, {"reccC", "0.5"}, {"reccT", "0.197"},
                   {"reccH", "2"}});
        pressionar("calcular17");
        pressionar("calcular18");
        pressionar("plotar1");
        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(fig);

        pressionar("resetar10");
        for (const QString& n : kEsquerda)
            QVERIFY2(entrada(n)->text().isEmpty(), qPrintable(n));
        // The cleared result is a single space, not an empty string.
        QCOMPARE(texto("ResulA"), QStringLiteral(" "));
        QCOMPARE(entrada("recbC")->text(), QStringLiteral("1"));
        QCOMPARE(entrada("reccT")->text(), QStringLiteral("0.197"));
        // These are the values the right-hand calculators gave before the reset: T = 1 gives
        // 0.9313, and 0.197 · 2² / 0.5 = 1.576.
        QCOMPARE(texto("porcentagem"), QStringLiteral("0.9313"));
        QCOMPARE(texto("tempocorr"), QStringLiteral("1.57600"));
        QCOMPARE(plot::ensaio::figuraVisivel(canvas()), fig);
    }

    void calculadorasDaDireita()
    {
        preencher({{"recbE", "1"}, {"recbK", "0.0000001"}, {"recbG", "10"}, {"recbA", "0.001"}});
        pressionar("calcular16");
        QCOMPARE(texto("resulAV"), QStringLiteral("0.00002000"));

        // With the three values 1, 0.1 and 1 the time factor is 0.1, and the percentage is
        // √(4·0.1/π) ≈ 0.3568.
        preencher({{"recbC", "1"}, {"recbt", "0.1"}, {"recbH", "1"}});
        pressionar("calcular17");
        QCOMPARE(texto("porcentagem"), QStringLiteral("0.3568"));
        QCOMPARE(texto("fatortempo"), QStringLiteral("0.1000"));
        digitar("recbt", "1");
        pressionar("calcular17");
        QCOMPARE(texto("porcentagem"), QStringLiteral("0.9313"));
        QCOMPARE(texto("fatortempo"), QStringLiteral("1.0000"));

        preencher({{"reccC", "0.5"}, {"reccT", "0.197"}, {"reccH", "2"}});
        pressionar("calcular18");
        QCOMPARE(texto("tempocorr"), QStringLiteral("1.57600"));
    }

    // A calculation that stops keeps its read-outs as they were.
    void paradasMantemAsLeituras()
    {
        preencher({{"recbE", "1"}, {"recbK", "0.0000001"}, {"recbG", "10"}, {"recbA", "0.001"},
                   {"recbC", "1"}, {"recbt", "1"}, {"recbH", "1"}, {"reccC", "0.5"}, {"reccT", "0.197"},
                   {"reccH", "2"}});
        for (const char* b : {"calcular16", "calcular17", "calcular18"})
            pressionar(b);
        // Snapshot of all four read-outs before any stopping input.
        const QStringList antes{texto("resulAV"), texto("tempocorr"), texto("fatortempo"), texto("porcentagem")};

        digitar("recbG", "");  // av · γw = 0
        pressionar("calcular16");
        digitar("recbH", "0");  // Hd = 0
        pressionar("calcular17");
        digitar("recbH", "1");
        digitar("recbt", "-1");  // negative time factor
        pressionar("calcular17");
        digitar("reccC", "abc");  // cv = 0
        pressionar("calcular18");
        QCOMPARE(QStringList({texto("resulAV"), texto("tempocorr"), texto("fatortempo"), texto("porcentagem")}),
                 antes);
    }

    // Curve with the three values 1, 1 and 1: the marker is at time 1 and 93.13 %. The two red
    // records hold 60000 and 40000 points.
    void plotarPorTempo()
    {
        preencher({{"recbC", "1"}, {"recbt", "1"}, {"recbH", "1"}});
        pressionar("plotar1");
        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(fig);
        QCOMPARE(fig->dpi(), 82.5);
        QCOMPARE(fig->objectName(), QStringLiteral("recalque1"));
        const auto c = plot::ensaio::ler(*fig);
        const auto& p = c.paineis.at(0);
        QCOMPARE(p.registros.size(), size_t(4));
        QCOMPARE(p.registros[3].tipo, QStringLiteral("texto"));
        QCOMPARE(p.registros[0].cor, QColor("red"));
        QCOMPARE(p.registros[0].pontos.size(), size_t(60000));
        QCOMPARE(p.registros[1].cor, QColor("red"));
        QCOMPARE(p.registros[1].pontos.size(), size_t(40000));
        const auto& marca = p.registros[2];
        QCOMPARE(marca.marcador, QStringLiteral("*"));
        QCOMPARE(marca.cor, QColor("blue"));
        QCOMPARE(marca.estilo, QString());
        QCOMPARE(marca.pontos.at(0).x(), 1.0);
        QVERIFY(std::abs(marca.pontos.at(0).y() - 93.13) < 0.005);
        QCOMPARE(p.textos, QStringList({"93.13% de recalque"}));
        QCOMPARE(p.rotuloX, QStringLiteral("Tempo"));
        QCOMPARE(p.rotuloY, QStringLiteral("Porcentagem de recalque"));
        QCOMPARE(p.titulo, QString());
        // p = 100 lies at infinite time and is left out; the rest is on screen.
        QVERIFY(p.ylim.second > 99 && p.ylim.second < 110);
        QVERIFY(std::isfinite(p.xlim.second));

        // Figure over the top 87.5 % of the plot area, its toolbar below.
        QVERIFY(std::abs(fig->height() - 0.875 * canvas()->height()) < 2);
        QCOMPARE(fig->width(), canvas()->width());
        QList<plot::BarraNavegacao*> barras;
        for (auto* b : canvas()->findChildren<plot::BarraNavegacao*>())
            if (b->isVisibleTo(canvas()))
                barras << b;
        QCOMPARE(barras.size(), 1);
        QCOMPARE(barras[0]->figura(), fig);
        QVERIFY(std::abs(barras[0]->geometry().top() - fig->geometry().bottom()) <= 2);
    }

    // The toolbar under the curve zooms, pans and walks back and forth through the views.
    void navegacaoNaCurvaDeRecalque()
    {
        preencher({{"recbC", "1"}, {"recbt", "1"}, {"recbH", "1"}});
        pressionar("plotar1");
        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(fig);
        // The window must be exposed before the toolbar's mouse-driven navigation can be walked.
        QVERIFY(QTest::qWaitForWindowExposed(fig->window()));
        const auto barras = canvas()->findChildren<plot::BarraNavegacao*>();
        QCOMPARE(barras.size(), 1);
        QCOMPARE(barras[0]->figura(), fig);
        // Returns an empty string when every zoom, pan and history step behaves, or a description
        // of the first failure.
        const QString erro = plot::ensaio::percorrerNavegacao(*barras[0]);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
    }

    void plotarPorFatorCobreOAnterior()
    {
        preencher({{"recbC", "1"}, {"recbt", "1"}, {"recbH", "1"}, {"reccC", "0.5"}, {"reccT", "0.197"},
                   {"reccH", "2"}});
        pressionar("plotar1");
        // QPointer becomes null if the first figure is deleted. The check below accepts either
        // deletion or hiding.
        QPointer<plot::Figura> primeira = plot::ensaio::figuraVisivel(canvas());
        pressionar("plotar2");
        plot::Figura* segunda = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(segunda && segunda != primeira);
        QCOMPARE(segunda->objectName(), QStringLiteral("recalque2"));
        QVERIFY(!primeira || !primeira->isVisibleTo(canvas()));
        const auto p = plot::ensaio::ler(*segunda).paineis.at(0);
        // The marker sits at the corrected time 0.197 · 2² / 0.5 = 1.576.
        QCOMPARE(p.registros.at(2).pontos.at(0).x(), 1.576);
        QCOMPARE(p.textos.size(), 1);
        QVERIFY(p.textos[0].endsWith(QStringLiteral("% de recalque")));

        // A plot that stops leaves the last figure in view.
        digitar("recbH", "0");
        // Hd = 0 and a negative time factor both stop their plots, and the second figure stays in
        // view.
        pressionar("plotar1");
        QCOMPARE(plot::ensaio::figuraVisivel(canvas()), segunda);
        digitar("reccT", "-0.2");
        pressionar("plotar2");
        QCOMPARE(plot::ensaio::figuraVisivel(canvas()), segunda);

        // Pressing again replaces the figures instead of piling them up.
        digitar("recbH", "1");
        digitar("reccT", "0.197");
        // Three rounds of both plots must leave at most two figures and one toolbar on the canvas.
        for (int i = 0; i < 3; ++i) {
            pressionar("plotar1");
            pressionar("plotar2");
        }
        QVERIFY(canvas()->findChildren<plot::Figura*>().size() <= 2);
        QVERIFY(canvas()->findChildren<plot::BarraNavegacao*>().size() <= 1);
    }

    // cv = 0: every curve point is at infinite time; only the point at 0 % shows.
    void plotarSemCoeficiente()
    {
        // recbC is left empty, so its value is 0.
        preencher({{"recbt", "2"}, {"recbH", "1"}});
        pressionar("plotar1");
        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(fig);
        const auto p = plot::ensaio::ler(*fig).paineis.at(0);
        QCOMPARE(p.textos, QStringList({"0.00% de recalque"}));
        QCOMPARE(p.registros.at(2).pontos.at(0), QPointF(2, 0));
    }

    // Hd = 0 in the time-factor plot: the curve and the point collapse onto time 0.
    void plotarSemDistanciaDeDrenagem()
    {
        // recbH is never filled, so Hd is 0. The limits must still be finite so the view can be
        // drawn.
        preencher({{"reccC", "1"}, {"reccT", "0.5"}});
        pressionar("plotar2");
        plot::Figura* fig = plot::ensaio::figuraVisivel(canvas());
        QVERIFY(fig);
        const auto p = plot::ensaio::ler(*fig).paineis.at(0);
        QCOMPARE(p.registros.at(2).pontos.at(0).x(), 0.0);
        QVERIFY(std::isfinite(p.xlim.first) && std::isfinite(p.xlim.second));
    }
};

QTEST_MAIN(AbaAdensamentoTest)
#include "aba_adensamento_test.moc"
