// The polynomial-fit page: typed points and degree, "Calcular", and the plot window it
// opens (points, curve, equation in the title); the result area is never written.
#include "calculo_numerico/View/tests/captura.hpp"
#include "calculo_numerico/View/tests/janela_cn.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/texto.hpp"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <sstream>

// init opens a fresh window before each test, and cleanup closes every plot window and deletes it
// afterwards, so each test counts only the windows it opened itself.
class PaginaAjusteTest : public QObject {
    Q_OBJECT

    QWidget* raiz = nullptr;
    // The tab-7 widget, set in init; all name lookups search beneath it.
    QWidget* pagina = nullptr;

    widgets::Entrada* entrada(const char* nome)
    {
        // findChild searches recursively by object name and returns null when no child has that
        // name.
        return pagina->findChild<widgets::Entrada*>(QString::fromLatin1(nome));
    }

    void ajustar(const QString& x, const QString& y, const QString& grau)
    {
        // Each entry is cleared before typing, so text from an earlier call is not appended to.
        for (auto [nome, texto] : {std::pair{"entry_cx", x}, {"entry_cy", y}, {"entry_grau", grau}}) {
            entrada(nome)->clear();
            QTest::keyClicks(entrada(nome), texto);
        }
        // Clicking the page's own button, rather than calling calcular directly, also exercises
        // the connection made in Criar.
        pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular"))->click();
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void init()
    {
        raiz = calculo_numerico::ensaio::abrirCalculoNumerico(true);
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        // The title is checked before index 7 is used, so a change in page order fails here and
        // not later in a confusing way.
        QCOMPARE(notebook->tabText(7), QStringLiteral("Ajuste polinomial"));
        notebook->setCurrentIndex(7);
        pagina = notebook->widget(7);
    }

    void cleanup()
    {
        // Plot windows are closed before the main window is deleted, so the next test's count of
        // open windows starts at zero.
        plot::ensaio::fecharJanelas();
        delete raiz;
        raiz = nullptr;
    }

    // The input grid has no weights: it sits at the top left of the input frame, 20
    // pixels in from its side, and the frame's spare room lies below and to the right.
    void entradasNoCantoSuperiorEsquerdo()
    {
        // Pending events are processed so the layout has settled before any geometry is read.
        QCoreApplication::processEvents();
        auto naTela = [&](const char* nome) {
            auto* tela = pagina->findChild<QWidget*>(QStringLiteral("tela_dados"));
            auto* x = pagina->findChild<QWidget*>(QString::fromLatin1(nome));
            return QRect(x->mapTo(tela, QPoint(0, 0)), x->size());
        };
        const QRect tela = pagina->findChild<QWidget*>(QStringLiteral("tela_dados"))->rect();
        const QRect frame1 = naTela("frame1");
        const QRect conteudo = naTela("conteudo");
        // The 20 pixels are the left margin Criar sets on the skeleton grid.
        QCOMPARE(frame1.topLeft(), conteudo.topLeft() + QPoint(20, 0));
        const QRect grau = naTela("entry_grau");
        // The room below the degree entry must exceed three times frame1's offset from the top,
        // which shows the spare height lies below the grid.
        QVERIFY(tela.bottom() - grau.bottom() > 3 * (frame1.top() - tela.top()));
    }

    void retaPorTresPontos()
    {
        std::ostringstream buffer;
        // Standard output is redirected to the buffer only around the click, so the fit's trace
        // can be checked afterwards.
        auto* antigo = std::cout.rdbuf(buffer.rdbuf());
        // These three points lie exactly on y = 2x + 1, so the coefficients print as 2.0000 and
        // 1.0000.
        ajustar("[0, 1, 2]", "[1, 3, 5]", "1");
        std::cout.rdbuf(antigo);

        const auto janelas = plot::ensaio::janelasAbertas();
        QCOMPARE(janelas.size(), 1);
        const auto c = plot::ensaio::ler(janelas.front()->figura());
        QCOMPARE(c.paineis.size(), std::size_t(1));
        const auto& p = c.paineis[0];
        QCOMPARE(p.titulo, QStringLiteral("Equação da Curva: y = 2.0000*x^1 + 1.0000"));
        QCOMPARE(p.rotuloX, QStringLiteral("x"));
        QCOMPARE(p.rotuloY, QStringLiteral("y"));

        QCOMPARE(p.registros.size(), std::size_t(2));
        const auto& dados = p.registros[0];
        QCOMPARE(dados.marcador, QStringLiteral("o"));
        QCOMPARE(dados.cor, plot::cor("r"));
        QCOMPARE(dados.pontos.size(), std::size_t(3));
        QCOMPARE(dados.pontos[2], QPointF(2, 5));
        const auto& curva = p.registros[1];
        QCOMPARE(curva.cor, plot::cor("k"));
        QCOMPARE(curva.largura, 2.0);
        QCOMPARE(curva.pontos.size(), std::size_t(100));
        QCOMPARE(curva.pontos.front().x(), -3.0);
        QCOMPARE(curva.pontos.back().x(), 5.0);
        // At the last x, 5, the line gives 2·5 + 1 = 11.
        QVERIFY(qAbs(curva.pontos.back().y() - 11.0) < 1e-9);

        auto* area = pagina->findChild<widgets::AreaTexto*>(QStringLiteral("text_resultados"));
        QVERIFY(area->texto().isEmpty());
        // rfind with start position 0 acts as a starts-with test on the captured trace.
        QVERIFY(buffer.str().rfind("COEFICIENTES DOS POLINOMIOS:\n", 0) == 0);
    }

    void grauAcimaDosPontosAindaAjusta()
    {
        // Two points with degree 2 still fit: y = 0.25x² + 0.5x + 1 passes through (0,1) and
        // through (2,3), since 1 + 1 + 1 = 3.
        ajustar("[0, 2]", "[1, 3]", "2");
        const auto janelas = plot::ensaio::janelasAbertas();
        QCOMPARE(janelas.size(), 1);
        QCOMPARE(plot::ensaio::ler(janelas.front()->figura()).paineis[0].titulo,
                 QStringLiteral("Equação da Curva: y = 0.2500*x^2 + 0.5000*x^1 + 1.0000"));
    }

    void cadaAjusteAbreOutraJanela()
    {
        ajustar("[0, 1, 2]", "[1, 3, 5]", "1");
        // These four points lie exactly on y = x² − 2x + 0.5; for example x = −1 gives 1 + 2 + 0.5
        // = 3.5.
        ajustar("[-1, 0, 1, 2]", "[3.5, 0.5, -0.5, 0.5]", "2");
        const auto janelas = plot::ensaio::janelasAbertas();
        // The second click opens a second window and does not replace the first.
        QCOMPARE(janelas.size(), 2);
        QStringList titulos;
        for (auto* j : janelas)
            titulos << plot::ensaio::ler(j->figura()).paineis[0].titulo;
        QVERIFY(titulos.contains(QStringLiteral("Equação da Curva: y = 2.0000*x^1 + 1.0000")));
        QVERIFY(titulos.contains(
            QStringLiteral("Equação da Curva: y = 1.0000*x^2 + -2.0000*x^1 + 0.5000")));
    }

    void falhasNaoAbremJanela_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("grau");
        // Each row is expected to make the fit fail, so no window should open.
        QTest::newRow("vazias") << "[]" << "[]" << "1";
        QTest::newRow("tamanhos diferentes") << "[0, 1, 2]" << "[1, 3]" << "1";
        QTest::newRow("grau negativo") << "[0, 1, 2]" << "[1, 3, 5]" << "-1";
        QTest::newRow("grau decimal") << "[0, 1, 2]" << "[1, 3, 5]" << "1.5";
        QTest::newRow("grau vazio") << "[0, 1, 2]" << "[1, 3, 5]" << "";
        QTest::newRow("lista ilegivel") << "[0; 1]" << "[1, 3]" << "1";
    }

    void falhasNaoAbremJanela()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, grau);
        ajustar(x, y, grau);
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 0);
    }

    // A list that is not well formed is reported as such, even when one of its numbers
    // would also fail to evaluate: the user is told what to fix in the text.
    void listaMalFormadaEhRejeitada_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("segunda lista colada") << "[- --(2E2 / 0)\t,][]  ," << "texto inesperado na posição 18";
        QTest::newRow("ponto e vírgula") << "[atanh (2), 0, 0 + e ;* .7]" << "caractere inválido na posição 22";
    }
    void listaMalFormadaEhRejeitada()
    {
        QFETCH(QString, x);
        QFETCH(QString, motivo);
        // This call clears all three entries, then fills y and the degree, leaving x empty; the
        // outcome of its click is not checked.
        ajustar(QString(), QStringLiteral("[1, 3, 5]"), QStringLiteral("1"));
        // Pasted, as a tab cannot be typed into an entry.
        widgets::Entrada* cx = entrada("entry_cx");
        QTest::mouseClick(cx, Qt::LeftButton);
        QApplication::clipboard()->setText(x);
        QTest::keySequence(cx, QKeySequence::Paste);
        // Confirms that the pasted text, including its tab, reached the entry unchanged.
        QCOMPARE(cx->text(), x);
        calculo_numerico::ensaio::Captura captura;
        pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular"))->click();
        const std::string erro = captura.erro();
        // The report must end with ": " followed by the reason and a newline; on failure, the
        // captured text is shown.
        QVERIFY2(QString::fromStdString(erro).endsWith(": " + motivo + "\n"), erro.c_str());
        QCOMPARE(plot::ensaio::janelasAbertas().size(), 0);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot in order.
QTEST_MAIN(PaginaAjusteTest)
#include "pagina_ajuste_test.moc"
