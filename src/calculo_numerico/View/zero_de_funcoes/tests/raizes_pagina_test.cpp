/*
 * Drives the four root-finder tabs, 1 to 4, as a user would, and checks three things: the exact
 * result text, whether the area is writable, and the plot windows that the shared page opens.
 * Helpers type the five entries and press "Calcular"; painelDaUnicaJanela reads the single open
 * window's first panel through plot::ensaio. Every test starts from a fresh, shown root window,
 * and cleanup closes all plot windows before deleting it, so window counts only reflect the
 * current test. Data-driven cases fix the worked examples and the failures.
 */
#include "calculo_numerico/View/tests/captura.hpp"
#include "calculo_numerico/View/tests/janela_cn.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/janela.hpp"
#include "shell/plot/marcas.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/texto.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

using calculo_numerico::ensaio::Captura;

namespace {

// The expected headers are compared character for character, column spacing included; each method
// has its own header text.
const QString cabecalhoIntervalo =
    QStringLiteral("Iteração    a           b          (ci)        f(ci)       Tolerância\n");
const QString cabecalhoNewton = QStringLiteral("Interação    Xi       f(Xi)    Tolerância\n");
const QString cabecalhoSecante =
    QStringLiteral("interação    x0          x1          (xi)        f(xi)    Tolerância\n");

// The five entry texts in page order; the Newton rows leave b empty.
struct Entradas {
    QString funcao, a, b, n, tol;
};

}  // namespace

// Registering the type is what lets QTest::addColumn<Entradas> and QFETCH carry it.
Q_DECLARE_METATYPE(Entradas)

class RaizesPaginaTest : public QObject {
    Q_OBJECT

private:
    QWidget* raiz = nullptr;
    QTabWidget* notebook = nullptr;

    // Tab indices 1 to 4 are the root-finder pages checked here.
    QWidget* pagina(int aba) { return notebook->widget(aba); }

    // Shows the tab, so that its layout places the widgets.
    QWidget* mostrarAba(int aba)
    {
        notebook->setCurrentIndex(aba);
        QCoreApplication::processEvents();
        return pagina(aba);
    }

    widgets::Entrada* entrada(int aba, const char* nome)
    {
        return pagina(aba)->findChild<widgets::Entrada*>(QString::fromLatin1(nome));
    }

    widgets::AreaTexto* resultados(int aba)
    {
        return pagina(aba)->findChild<widgets::AreaTexto*>(QStringLiteral("text_resultados"));
    }

    // Types the inputs as a user would, then presses "Calcular".
    void calcular(int aba, const Entradas& e)
    {
        // The fields are typed in the page's order; each is cleared first so old text does not
        // remain.
        const std::pair<const char*, QString> campos[] = {
            {"entry_funcao", e.funcao},         {"entry_limite_inferior", e.a},
            {"entry_limite_superior", e.b},     {"entry_n_iteracoes", e.n},
            {"entry_tolerancia", e.tol},
        };
        for (const auto& [nome, texto] : campos) {
            widgets::Entrada* campo = entrada(aba, nome);
            // On a missing field the message names it, and only this helper returns.
            QVERIFY2(campo, nome);
            campo->clear();
            QTest::keyClicks(campo, texto);
        }
        auto* botao = pagina(aba)->findChild<QPushButton*>(QStringLiteral("botao_calcular"));
        QVERIFY(botao);
        QTest::mouseClick(botao, Qt::LeftButton);
    }

    // An empty Painel comes back when there is not exactly one window, or it has no panels, so
    // later comparisons fail instead of reading past the end.
    static plot::ensaio::Painel painelDaUnicaJanela()
    {
        const auto janelas = plot::ensaio::janelasAbertas();
        if (janelas.size() != 1)
            return {};
        const auto conteudo = plot::ensaio::ler(janelas.front()->figura());
        return conteudo.paineis.empty() ? plot::ensaio::Painel{} : conteudo.paineis.front();
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void init()
    {
        raiz = calculo_numerico::ensaio::abrirCalculoNumerico(false);
        notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        QVERIFY(notebook);
        // The discipline's notebook is expected to have 10 tabs.
        QCOMPARE(notebook->count(), 10);
        raiz->show();
    }

    void cleanup()
    {
        // Closing windows first keeps windows opened by one test out of the next test's
        // janelasAbertas count.
        plot::ensaio::fecharJanelas();
        delete raiz;
        raiz = nullptr;
    }

    void abasETextosDasPaginas_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("cabecalho");
        // Tab titles carry a leading and a trailing space.
        QTest::newRow("bissecao") << 1 << " Bisseção " << "Zero da função pelo método da bisseção.";
        QTest::newRow("cordas") << 2 << " Cordas " << "Zero da função pelo método das cordas.";
        QTest::newRow("newton") << 3 << " Newton " << "Zero da função pelo método de newton.";
        QTest::newRow("secante") << 4 << " Secante " << "Zero da função pelo método da secante.";
    }

    void abasETextosDasPaginas()
    {
        QFETCH(int, aba);
        QFETCH(QString, titulo);
        QFETCH(QString, cabecalho);
        QCOMPARE(notebook->tabText(aba), titulo);
        QStringList textos;
        for (auto* l : pagina(aba)->findChildren<QLabel*>())
            textos << l->text();
        QVERIFY(textos.contains(cabecalho));
        const std::pair<const char*, const char*> rotulos[] = {
            {"label_funcao", "Função f(x):\n(use * para multiplicar e ** para elevar)"},
            {"label_nom_li", "Limite inferior (a)"},
            {"label_nom_ls", "Limite superior (b)"},
            {"label_n_iteracoes", "Nº iterações"},
            {"label_tolerancia", "Tolerância"},
        };
        for (const auto& [nome, texto] : rotulos) {
            auto* l = pagina(aba)->findChild<QLabel*>(QString::fromLatin1(nome));
            QVERIFY2(l, nome);
            QCOMPARE(l->text(), QString::fromUtf8(texto));
        }
        // The input frame keeps its natural size; every input is on screen, left to
        // right in the one row of frame_outros_dados.
        mostrarAba(aba);
        // tela_dados must keep its natural size once the tab is shown.
        auto* dados = pagina(aba)->findChild<QWidget*>(QStringLiteral("tela_dados"));
        QVERIFY(dados);
        QCOMPARE(dados->size(), dados->sizeHint());
        // Starting at −1 lets an entry at x = 0 pass; every later entry must lie strictly to the
        // right of the one before it.
        int x = -1;
        for (const char* nome : {"entry_limite_inferior", "entry_limite_superior",
                                 "entry_n_iteracoes", "entry_tolerancia"}) {
            widgets::Entrada* e = entrada(aba, nome);
            QVERIFY2(e, nome);
            const int ex = e->mapTo(pagina(aba), QPoint(0, 0)).x();
            QVERIFY(ex > x);
            x = ex;
        }
        QVERIFY(entrada(aba, "entry_funcao"));
        // The area starts empty on every page.
        QCOMPARE(resultados(aba)->texto(), QString());
    }

    // Each row holds the tab, the inputs, the exact text, the first and last x of the plotted
    // curve, and the marker's x.
    void exemplosResolvidos_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<Entradas>("entradas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("inicio");
        QTest::addColumn<double>("fim");
        QTest::addColumn<double>("marcador");

        // For x² − 2 on [0, 2], the midpoints narrow in until row 8, where |f(1.4141)| = 0.0004 <
        // 0.001. The final interval [1.40625, 1.421875] becomes the curve's range, and its
        // midpoint 1.4140625 becomes the marker.
        QTest::newRow("bissecao") << 1 << Entradas{"x**2 - 2", "0", "2", "20", "0.001"}
            << cabecalhoIntervalo +
                   "  1         0.0000      2.0000      1.0000     -1.0000      1.0000\n"
                   "  2         1.0000      2.0000      1.5000      0.2500      0.2500\n"
                   "  3         1.0000      1.5000      1.2500     -0.4375      0.4375\n"
                   "  4         1.2500      1.5000      1.3750     -0.1094      0.1094\n"
                   "  5         1.3750      1.5000      1.4375      0.0664      0.0664\n"
                   "  6         1.3750      1.4375      1.4062     -0.0225      0.0225\n"
                   "  7         1.4062      1.4375      1.4219      0.0217      0.0217\n"
                   "  8         1.4062      1.4219      1.4141     -0.0004      0.0004\n"
            << 1.40625 << 1.421875 << 1.4140625;
        // The first midpoint, 1, is already the root of x − 1, so the curve covers the original
        // interval [0, 2].
        QTest::newRow("bissecao exata") << 1 << Entradas{"x - 1", "0", "2", "20", "0.001"}
            << cabecalhoIntervalo +
                   "  1         0.0000      2.0000      1.0000      0.0000      0.0000\n"
                   "Uma solução exata x=     1.0000 foi obtida"
            << 0.0 << 2.0 << 1.0;
        // f(2) = 2 and f(3) = 7 have the same sign, so the only text is the error. A window is
        // still expected, with the curve over [2, 3] and the marker at 0.
        QTest::newRow("bissecao mesmo sinal") << 1 << Entradas{"x**2 - 2", "2", "3", "20", "0.001"}
            << QStringLiteral("Erro: A função tem o mesmo sinal nos pontos a e b!")
            << 2.0 << 3.0 << 0.0;
        // Chord point: 1 − (−1)(2 − 1)/(2 − (−1)) = 4/3. Then 4/3 − (−2/9)(2/3)/(2 + 2/9) = 1.4.
        // With only two iterations allowed, the range is [4/3, 2] and the marker is 1.4.
        QTest::newRow("cordas esgotada") << 2 << Entradas{"x**2 - 2", "1", "2", "2", "0.001"}
            << cabecalhoIntervalo +
                   "  1         1.0000      2.0000      1.3333     -0.2222      0.2222\n"
                   "  2         1.3333      2.0000      1.4000     -0.0400      0.0400\n"
                   "Solução não obtida em 2 iterações"
            << 4.0 / 3.0 << 2.0 << 1.4;
        // With a count of zero only the header is written, yet the curve still covers [0, 2] with
        // the marker at 0.
        QTest::newRow("cordas contagem zero") << 2 << Entradas{"x**2 - 2", "0", "2", "0", "0.001"}
            << cabecalhoIntervalo << 0.0 << 2.0 << 0.0;
        // Newton from 1: 1 − (−1)/2 = 1.5, then 1.5 − 0.25/3 ≈ 1.4167. The plot range is the root
        // ± 3.
        QTest::newRow("newton") << 3 << Entradas{"x**2 - 2", "1", "", "10", "0.0001"}
            << cabecalhoNewton + "  1         1.5000      0.2500      0.2500\n"
                                 "  2         1.4167      0.0069      0.0069\n"
                                 "  3         1.4142      0.0000      0.0000\n"
            << 1.4142156862745099 - 3 << 1.4142156862745099 + 3 << 1.4142156862745099;
        QTest::newRow("secante") << 4 << Entradas{"x**2 - 2", "1", "2", "20", "0.0001"}
            << cabecalhoSecante +
                   "  1         1.0000      2.0000      1.3333     -0.2222      0.2222\n"
                   "  2         2.0000      1.3333      1.4000     -0.0400      0.0400\n"
                   "  3         1.3333      1.4000      1.4146      0.0012      0.0012\n"
                   "  4         1.4000      1.4146      1.4142     -0.0000      0.0000\n"
            << 1.41421143847487 - 3 << 1.41421143847487 + 3 << 1.41421143847487;
        // Unlike bisection, the exact-solution line here uses six decimals and ends with a
        // newline; the range is 1 ± 3.
        QTest::newRow("secante exata") << 4 << Entradas{"x - 1", "0", "2", "20", "0.001"}
            << cabecalhoSecante +
                   "  1         0.0000      2.0000      1.0000      0.0000      0.0000\n"
                   "Uma solução exata x=   1.000000 foi obtida\n"
            << -2.0 << 4.0 << 1.0;
    }

    // The exact text, the area read-only afterwards, and one plot window with the
    // curve over the final range and the red marker at the root.
    void exemplosResolvidos()
    {
        QFETCH(int, aba);
        QFETCH(Entradas, entradas);
        QFETCH(QString, texto);
        QFETCH(double, inicio);
        QFETCH(double, fim);
        QFETCH(double, marcador);

        // The area is writable before the first result and read-only, in state Desabilitado, after
        // it.
        QVERIFY(!resultados(aba)->isReadOnly());
        Captura captura;
        calcular(aba, entradas);
        QCOMPARE(resultados(aba)->texto(), texto);
        QVERIFY(resultados(aba)->isReadOnly());
        QCOMPARE(resultados(aba)->estado(), widgets::Estado::Desabilitado);

        QCOMPARE(plot::ensaio::janelasAbertas().size(), 1);
        const plot::ensaio::Painel p = painelDaUnicaJanela();
        QCOMPARE(p.rotuloX, QStringLiteral("x"));
        QCOMPARE(p.rotuloY, QStringLiteral("F(x)"));
        // The two records are the curve and then the root marker.
        QCOMPARE(p.registros.size(), std::size_t(2));
        const plot::Registro& curva = p.registros[0];
        QCOMPARE(curva.tipo, QStringLiteral("linha"));
        // The curve is sampled at 100 points, from inicio to fim.
        QCOMPARE(curva.pontos.size(), std::size_t(100));
        QVERIFY(std::fabs(curva.pontos.front().x() - inicio) < 1e-9);
        QVERIFY(std::fabs(curva.pontos.back().x() - fim) < 1e-9);
        // The curve takes the first colour of the cycle, and the marker takes the colour named
        // "r".
        QCOMPARE(curva.cor, plot::corCiclo(0));
        const plot::Registro& raiz_ = p.registros[1];
        QCOMPARE(raiz_.marcador, QStringLiteral("o"));
        QCOMPARE(raiz_.cor, plot::cor(QStringLiteral("r")));
        QCOMPARE(raiz_.pontos.size(), std::size_t(1));
        QVERIFY(std::fabs(raiz_.pontos[0].x() - marcador) < 1e-9);
        // The marker lies exactly on the x axis.
        QCOMPARE(raiz_.pontos[0].y(), 0.0);
    }

    // The window's axes read cleanly: Newton's x axis counts by ones, and the bisection
    // window shows its whole "F(x)" label and tick labels that keep apart.
    void eixosLegiveis()
    {
        // Newton is run before bisection, so janelas[0] is expected to be Newton's window and
        // janelas[1] the bisection window.
        Captura captura;
        calcular(3, {"x**2 - 2", "1", "", "10", "0.0001"});
        calcular(1, {"x**2 - 2", "0", "2", "20", "0.001"});
        const auto janelas = plot::ensaio::janelasAbertas();
        QCOMPARE(janelas.size(), 2);

        plot::Figura& newton = janelas[0]->figura();
        plot::ensaio::ler(newton);
        // Newton's range 1.414 ± 3 gives ticks from −1 to 4 in steps of one, with −1 drawn using
        // the Unicode minus sign.
        QCOMPARE(newton.eixos().eixoX()->tickVectorLabels(),
                 QVector<QString>({"\u22121", "0", "1", "2", "3", "4"}));

        plot::Figura& bissecao = janelas[1]->figura();
        plot::ensaio::ler(bissecao);
        // The figure rectangle starts at the origin and has the viewport's size; every axis label
        // and tick label must fall inside it.
        const QRectF figura = QRectF(QPointF(), bissecao.grafico()->viewport().size());
        for (QCPAxis* eixo : {bissecao.eixos().eixoX(), bissecao.eixos().eixoY()}) {
            const QRectF rotulo = plot::retanguloDoRotulo(eixo);
            QVERIFY(figura.contains(rotulo));
            const std::vector<QRectF> marcas = plot::retangulosDosRotulos(eixo);
            QVERIFY(marcas.size() >= 3);
            // Only neighbouring tick labels are compared for overlap, and none may overlap the
            // axis title.
            for (size_t i = 0; i < marcas.size(); ++i) {
                QVERIFY(figura.contains(marcas[i]));
                QVERIFY(!marcas[i].intersects(rotulo));
                if (i > 0)
                    QVERIFY(!marcas[i].intersects(marcas[i - 1]));
            }
        }
    }

    // The trace starts with "Dados de entrada:" and the five texts one per line, contains the
    // area's path line, and ends with the exact-solution line.
    void rastroDaBissecao()
    {
        Captura captura;
        calcular(1, {"x - 1", "0", "2", "5", "0.001"});
        const std::string saida = captura.saida();
        const std::string esperado_inicio = "Dados de entrada:\nx - 1\n0\n2\n5\n0.001\n";
        QCOMPARE(saida.substr(0, esperado_inicio.size()), esperado_inicio);
        QVERIFY(saida.find("text_resultados\n") != std::string::npos);
        QVERIFY(saida.ends_with("Uma solução exata x=     1.0000 foi obtida\n"));
        QCOMPARE(captura.erro(), std::string());
    }

    // A function pasted whole, longer than Qt's default entry limit: every term is
    // computed (f(1) = 7 691 × 0.001 + 1 − 2), none is cut off.
    void funcaoColadaLonga()
    {
        // 7691 copies of the 13-character term plus "x - 2" come to 7691 × 13 + 5 = 99 988
        // characters.
        QString funcao;
        for (int i = 0; i < 7691; ++i)
            funcao += QStringLiteral("0.001*x**2 + ");
        funcao += QStringLiteral("x - 2");
        QCOMPARE(funcao.size(), 99988);
        mostrarAba(1);
        for (auto [nome, texto] : {std::pair{"entry_limite_inferior", "0"}, {"entry_limite_superior", "2"},
                                   {"entry_n_iteracoes", "30"}, {"entry_tolerancia", "1e-9"}})
            QTest::keyClicks(entrada(1, nome), QString::fromLatin1(texto));
        widgets::Entrada* campo = entrada(1, "entry_funcao");
        // The function is pasted through the clipboard rather than typed, so the paste path must
        // keep the whole text.
        QTest::mouseClick(campo, Qt::LeftButton);
        QApplication::clipboard()->setText(funcao);
        QTest::keySequence(campo, QKeySequence::Paste);
        QCOMPARE(campo->text(), funcao);
        Captura captura;
        QTest::mouseClick(pagina(1)->findChild<QPushButton*>(QStringLiteral("botao_calcular")), Qt::LeftButton);
        QCOMPARE(captura.erro(), std::string());
        const QStringList linhas = resultados(1)->texto().split(QLatin1Char('\n'));
        QCOMPARE(linhas.at(0) + QLatin1Char('\n'), cabecalhoIntervalo);
        // At the first midpoint, x = 1, the row shows f = 7.691 + 1 − 2 = 6.6910.
        QCOMPARE(linhas.at(1), QStringLiteral("  1         0.0000      2.0000      1.0000      6.6910      6.6910"));
    }

    void newtonSemConvergenciaNaoAbreJanela()
    {
        Captura captura;
        // Two iterations cannot reach 1e−9, so the text ends with the failure line and no window
        // opens.
        calcular(3, {"x**2 - 2", "1", "", "2", "1e-9"});
        QCOMPARE(resultados(3)->texto(), cabecalhoNewton +
                                             "  1         1.5000      0.2500      0.2500\n"
                                             "  2         1.4167      0.0069      0.0069\n"
                                             "A solução não foi obtida em 2 iterações.\n");
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 0);
    }

    void secanteSemLinhasNaoAbreJanela()
    {
        Captura captura;
        // Zero iterations give the header alone and no window, whereas the chord method with a
        // count of zero still opens one.
        calcular(4, {"x**2 - 2", "1", "2", "0", "0.001"});
        QCOMPARE(resultados(4)->texto(), cabecalhoSecante);
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 0);
    }

    // The bisection window's toolbar zooms, pans and walks back and forth through the views.
    void navegacaoNaJanelaDaBissecao()
    {
        Captura captura;
        calcular(1, {"x**2 - 2", "0", "2", "20", "0.001"});
        const auto janelas = plot::ensaio::janelasAbertas();
        QCOMPARE(janelas.size(), 1);
        // The window must be exposed before its toolbar is walked; percorrerNavegacao returns an
        // empty string when every step behaves as expected.
        QVERIFY(QTest::qWaitForWindowExposed(janelas.front()));
        const QString erro = plot::ensaio::percorrerNavegacao(*janelas.front()->barra());
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
    }

    void cadaCalculoAbreNovaJanela()
    {
        Captura captura;
        // sin has its root π in [3, 4], and every method must mark it to within 1e−3.
        calcular(1, {"sin(x)", "3", "4", "20", "0.0001"});
        calcular(2, {"sin(x)", "3", "4", "20", "0.0001"});
        calcular(3, {"sin(x)", "3", "", "20", "0.0001"});
        calcular(4, {"sin(x)", "3", "4", "20", "0.0001"});
        const auto janelas = plot::ensaio::janelasAbertas();
        QCOMPARE(janelas.size(), 4);
        for (plot::JanelaGrafico* j : janelas) {
            const auto c = plot::ensaio::ler(j->figura());
            QCOMPARE(c.paineis.size(), std::size_t(1));
            // Each window holds only its own curve and marker.
            QCOMPARE(c.paineis[0].registros.size(), std::size_t(2));  // only its own drawing
            QVERIFY(std::fabs(c.paineis[0].registros[1].pontos[0].x() - M_PI) < 1e-3);
        }
    }

    // Points where f fails are gaps in the curve, not the end of the plot.
    void pontosQueFalhamSaoLacunas()
    {
        Captura captura;
        // Newton from 0.5 finds root 1, so the curve covers [−2, 4]; log is undefined for x ≤ 0,
        // which leaves NaN points there.
        calcular(3, {"log(x)", "0.5", "", "20", "1e-6"});
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 1);
        const plot::Registro curva = painelDaUnicaJanela().registros.at(0);
        int lacunas = 0;
        for (const QPointF& pt : curva.pontos)
            lacunas += std::isnan(pt.y()) ? 1 : 0;
        QVERIFY(lacunas > 0);
        QVERIFY(lacunas < 100);
        QVERIFY(std::isnan(curva.pontos.front().y()));  // x = -2
        QVERIFY(std::isfinite(curva.pontos.back().y()));
    }

    void falhas_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<Entradas>("entradas");
        // The rastro column is the tail that standard output must end with after the failed press.
        QTest::addColumn<QString>("rastro");  // the trace lines that stay written
        // "^" is refused before any row, so the trace ends at the area's path line.
        QTest::newRow("funcao rejeitada") << 1 << Entradas{"x^2 - 2", "0", "2", "20", "0.001"}
                                          << "text_resultados\n";
        QTest::newRow("base negativa, expoente nan")
            << 1 << Entradas{"(-2)**(1e308*10*0) + x - 1", "0", "2", "20", "0.001"} << "text_resultados\n";
        // f(0) < 0 and f(1) = −2 share a sign, so a becomes 1; the next midpoint, 1.5, divides by
        // zero after one row.
        QTest::newRow("falha no meio") << 1 << Entradas{"1/(x - 1.5)", "0", "2", "20", "0.001"}
            << "  1         0.0000      2.0000      1.0000     -2.0000      2.0000\n";
        // f(−1) = f(1) = 0, so the chord's divisor f(b) − f(a) is zero and only the header is
        // written.
        QTest::newRow("cordas divisor zero") << 2 << Entradas{"x**2 - 1", "-1", "1", "20", "0.001"}
                                             << QString(cabecalhoIntervalo);
        // An empty rastro matches any ending, so here the trace is not checked.
        QTest::newRow("limite com virgula") << 2 << Entradas{"x**2 - 2", "0,5", "2", "20", "0.001"}
                                            << "";
        // Newton from 0 meets f′(0) = 0 on its first step.
        QTest::newRow("newton derivada zero") << 3 << Entradas{"x**2 - 2", "0", "", "10", "0.0001"}
                                              << QString(cabecalhoNewton);
        // A count written as "2.0" is refused once the header has been written.
        QTest::newRow("newton contagem decimal") << 3 << Entradas{"x**2 - 2", "1", "", "2.0", "0.1"}
                                                 << QString(cabecalhoNewton);
        // f(−1) = f(1) = −1, so the secant's divisor is zero.
        QTest::newRow("secante divisor zero") << 4 << Entradas{"x**2 - 2", "-1", "1", "10", "0.001"}
                                              << QString(cabecalhoSecante);
        QTest::newRow("tolerancia vazia") << 4 << Entradas{"x**2 - 2", "1", "2", "10", ""} << "";
    }

    // A failed reading or evaluation: the area keeps what it had (here a previous
    // result), no plot window opens, the trace written so far stays, one line on stderr.
    void falhas()
    {
        QFETCH(int, aba);
        QFETCH(Entradas, entradas);
        QFETCH(QString, rastro);
        {
            // A successful press, with its output thrown away, first puts a known result in the
            // area.
            Captura captura;
            calcular(aba, {"x - 1", "0", "2", "20", "0.001"});
        }
        const QString anterior = resultados(aba)->texto();
        QVERIFY(!anterior.isEmpty());
        // The window from that press is closed, so the later count of 0 only reflects the failed
        // press.
        plot::ensaio::fecharJanelas();

        Captura captura;
        calcular(aba, entradas);
        QCOMPARE(resultados(aba)->texto(), anterior);
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 0);
        QVERIFY(captura.saida().ends_with(rastro.toStdString()));
        const std::string erro = captura.erro();
        QVERIFY(!erro.empty());
        QCOMPARE(std::count(erro.begin(), erro.end(), '\n'), 1);
        // The notebook must stay enabled after a failure.
        QVERIFY(notebook->isEnabled());
    }

    // Before any calculation the area takes typing; a failed first press keeps it so.
    void areaEditavelAteOPrimeiroCalculo()
    {
        // Before any result the area takes typing. A refused "x^2" press keeps both the note and
        // the area's editability; after a successful press the area is read-only and typed keys
        // are ignored.
        QTest::keyClicks(resultados(1), QStringLiteral("nota"));
        QCOMPARE(resultados(1)->texto(), QStringLiteral("nota"));
        Captura captura;
        calcular(1, {"x^2", "0", "2", "20", "0.001"});
        QCOMPARE(resultados(1)->texto(), QStringLiteral("nota"));
        QVERIFY(!resultados(1)->isReadOnly());
        calcular(1, {"x - 1", "0", "2", "20", "0.001"});
        QVERIFY(resultados(1)->isReadOnly());
        QTest::keyClicks(resultados(1), QStringLiteral("zz"));
        QVERIFY(!resultados(1)->texto().contains(QStringLiteral("zz")));
    }
};

// The .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(RaizesPaginaTest)
#include "raizes_pagina_test.moc"
