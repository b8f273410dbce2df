// The two linear-system pages as the user meets them: open "Cálculo Numérico", type
// into the multi-line areas, press "Calcular", read the result area and the trace.
#include "calculo_numerico/View/tests/janela_cn.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/texto.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <sstream>

namespace {

// Types a text line by line, pressing Return between lines as the user would.
void digitarLinhas(QWidget* w, const QString& texto)
{
    // Focus goes to the area first. Return is pressed only between lines, so a text ending in "\n"
    // ends with one more Return and an empty last line.
    w->setFocus();
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        QTest::keyClicks(w, linhas[i]);
        if (i + 1 < linhas.size())
            QTest::keyClick(w, Qt::Key_Return);
    }
}

// A standard stream (standard output unless told) captured while it lives.
class Saida {
public:
    // Same capture as in the integration tests, but the text is returned as a std::string.
    explicit Saida(std::ostream& fluxo = std::cout) : fluxo_(fluxo), antigo_(fluxo.rdbuf(buffer_.rdbuf())) {}
    ~Saida() { fluxo_.rdbuf(antigo_); }
    std::string texto() const { return buffer_.str(); }

private:
    std::ostream& fluxo_;
    std::ostringstream buffer_;
    std::streambuf* antigo_;
};

// The heading that Gauss-Jacobi writes before any sweep. With zero sweeps, it is the whole result.
const QString cabecalhoJacobi = QStringLiteral("Iteração          Vetor solução x = [x1, x2,...]\n\n");

}  // namespace

class PaginasSistemasTest : public QObject {
    Q_OBJECT

    QWidget* raiz = nullptr;
    QWidget* pagina = nullptr;

    // Stops the run with qFatal on a missing widget, instead of returning null.
    template <class T>
    T* campo(const char* nome)
    {
        T* w = pagina->findChild<T*>(QString::fromLatin1(nome));
        if (!w)
            qFatal("no widget %s", nome);
        return w;
    }

    widgets::AreaTexto* coefs() { return campo<widgets::AreaTexto>("entry_matriz_coefs"); }
    widgets::AreaTexto* consts() { return campo<widgets::AreaTexto>("entry_matriz_constantes"); }
    widgets::AreaTexto* resultado() { return campo<widgets::AreaTexto>("text_resultados"); }

    void abrir(int aba)
    {
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        QVERIFY(notebook);
        notebook->setCurrentIndex(aba);
        pagina = notebook->widget(aba);
    }

    // A null n (the default) leaves the count entry alone for the elimination page. An empty but
    // non-null n clears the entry and types nothing, as in "jacobi contagem vazia".
    void preencher(const QString& a, const QString& b, const QString& n = {})
    {
        coefs()->clear();
        consts()->clear();
        digitarLinhas(coefs(), a);
        digitarLinhas(consts(), b);
        if (!n.isNull()) {
            auto* e = campo<widgets::Entrada>("entry_itercoes");
            e->clear();
            QTest::keyClicks(e, n);
        }
    }

    void calcular() { campo<QPushButton>("botao_calcular")->click(); }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void init()
    {
        raiz = calculo_numerico::ensaio::abrirCalculoNumerico(true);
    }

    void cleanup()
    {
        delete raiz;
        raiz = nullptr;
        pagina = nullptr;
    }

    void abasECabecalhos()
    {
        abrir(5);
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        QCOMPARE(notebook->tabText(5), QStringLiteral(" Eliminação gaussiana "));
        QCOMPARE(notebook->tabText(6), QStringLiteral(" Gauss Jacobi "));
        QVERIFY(!pagina->findChild<QWidget*>(QStringLiteral("entry_itercoes")));
        QCOMPARE(campo<QLabel>("labelx")->text(), QStringLiteral(" • {x} = "));
        QCOMPARE(campo<QPushButton>("botao_calcular")->text(), QStringLiteral("Calcular"));
        // Points pagina at tab 6 without switching the current tab, so campo searches the
        // Gauss-Jacobi page.
        pagina = notebook->widget(6);
        QCOMPARE(campo<QLabel>("labelIter")->text(), QStringLiteral("Nº iterações"));
        QVERIFY(campo<QLabel>("labelEx")->text().startsWith(
            QStringLiteral("Insira a matriz dos coeficientes como o exemplo abaixo:\n[0, 0, 0]")));
    }

    void eliminacao_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("vetor");
        // 2x + y = 3 and x + 3y = 5 give x = 0.8, y = 1.4, printed with four decimals.
        QTest::newRow("2x2") << "[2, 1]\n[1, 3]\n" << "[3]\n[5]\n" << "[0.8000, 1.4000]";
        // The first row's zero in column 0 still solves: y = 1, then x = 1.
        QTest::newRow("troca de linhas") << "[0, 1]\n[1, 1]\n" << "[1]\n[2]\n" << "[1.0000, 1.0000]";
        QTest::newRow("3x3") << "[2, 1, -1]\n[-3, -1, 2]\n[-2, 1, 2]\n" << "[8]\n[-11]\n[-3]\n"
                             << "[2.0000, 3.0000, -1.0000]";
        // The constants are accepted on a single line too.
        QTest::newRow("constantes numa linha") << "[2, 1, -1]\n[-3, -1, 2]\n[-2, 1, 2]\n"
                                               << "[8, -11, -3]" << "[2.0000, 3.0000, -1.0000]";
        QTest::newRow("1x1") << "[[4]]" << "[8]" << "[2.0000]";
        // A singular matrix is not refused. Its division by zero shows up as infinities, or as nan
        // when the result is 0/0.
        QTest::newRow("singular") << "[1, 1]\n[1, 1]" << "[1]\n[2]" << "[-inf, inf]";
        QTest::newRow("0/0") << "[1, 1]\n[1, 1]" << "[2]\n[2]" << "[nan, nan]";
        // -1e-9 / 100000 = -1e-14, which rounds to zero but keeps its sign.
        QTest::newRow("zero negativo") << "[[100000]]" << "[-1e-9]" << "[-0.0000]";
    }

    void eliminacao()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, vetor);
        abrir(5);
        QVERIFY(!resultado()->isReadOnly());  // writable until the first calculation
        preencher(a, b);
        Saida saida;
        calcular();
        const QString esperado = QStringLiteral("Vetor solução x:\n\n") + vetor;
        QCOMPARE(resultado()->texto(), esperado);
        QVERIFY(resultado()->isReadOnly());
        // The text, its line break, and the empty line of the page.
        QCOMPARE(QString::fromStdString(saida.texto()), esperado + QStringLiteral("\n\n"));
    }

    void falhasDeixamOResultadoComoEstava_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("n");
        for (int aba : {5, 6}) {
            // The prefixes keep row names unique across the two tabs. Tab 6 gets the count "3" so
            // that only the matrix texts are at fault.
            const QString n = aba == 6 ? QStringLiteral("3") : QString();
            const QByteArray p = aba == 5 ? "elim " : "jacobi ";
            QTest::newRow(p + "lista de numeros") << aba << "[4]" << "[8]" << n;
            QTest::newRow(p + "linha unica") << aba << "[1, 2]" << "[3]" << n;
            QTest::newRow(p + "matriz aninhada") << aba << "[[1, 2], [3, 4]]" << "[1]\n[2]" << n;
            QTest::newRow(p + "virgula entre linhas") << aba << "[1, 2],\n[3, 4]" << "[1]\n[2]" << n;
            QTest::newRow(p + "linhas desiguais") << aba << "[1, 2]\n[3]" << "[1]\n[2]" << n;
            QTest::newRow(p + "constantes sem colchetes") << aba << "[1, 2]\n[3, 4]" << "1\n2" << n;
            QTest::newRow(p + "constantes demais") << aba << "[1, 2]\n[3, 4]" << "[1]\n[2]\n[3]" << n;
            QTest::newRow(p + "brancos depois") << aba << "[1, 2]\n[3, 4]" << "[5]\n[6]\n   " << n;
            QTest::newRow(p + "colunas de menos") << aba << "[1]\n[2]\n[3]" << "[1]\n[2]\n[3]" << n;
            QTest::newRow(p + "linhas a mais") << aba << "[1, 0]\n[0, 1]\n[1, 1]" << "[1]\n[2]\n[4]" << n;
            QTest::newRow(p + "colunas a mais") << aba << "[1, 0, 1]\n[0, 1, 1]" << "[1]\n[1]" << n;
            QTest::newRow(p + "falha de avaliacao") << aba << "[1, 2]\n[3, 1/0]" << "[1]\n[2]" << n;
            QTest::newRow(p + "vazio") << aba << "" << "" << n;
        }
        // These two rows fault only the count, so they exist only for Gauss-Jacobi.
        QTest::newRow("jacobi contagem decimal") << 6 << "[4, 1]\n[2, 5]" << "[9]\n[12]" << "2.5";
        QTest::newRow("jacobi contagem vazia") << 6 << "[4, 1]\n[2, 5]" << "[9]\n[12]" << "";
    }

    void falhasDeixamOResultadoComoEstava()
    {
        QFETCH(int, aba);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, n);
        abrir(aba);
        // One sweep for tab 6 is enough to leave a non-empty previous result.
        const QString nBom = aba == 6 ? QStringLiteral("1") : QString();
        preencher(QStringLiteral("[2, 1]\n[1, 3]"), QStringLiteral("[3]\n[5]"), nBom);
        calcular();
        const QString anterior = resultado()->texto();
        QVERIFY(!anterior.isEmpty());

        preencher(a, b, n);
        Saida saida;
        calcular();
        QCOMPARE(resultado()->texto(), anterior);
        QVERIFY(resultado()->isReadOnly());
        // Nothing reaches standard output, and the area stays read-only from the first
        // calculation.
        QCOMPARE(saida.texto(), std::string());
    }

    // More equations than unknowns, or fewer: no solution to show, and the reason on
    // standard error.
    void matrizNaoQuadradaTermina_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("relato");
        QTest::newRow("elim 3x2") << 5 << "[1, 0]\n[0, 1]\n[1, 1]\n" << "[1]\n[2]\n[4]\n"
                                  << "Quarvel: eliminacaoGaussiana: a matriz dos coeficientes deve ser quadrada "
                                     "(dadas: 3 linhas e 2 colunas)\n";
        QTest::newRow("elim 2x3") << 5 << "[1, 0, 1]\n[0, 1, 1]\n" << "[1]\n[1]\n"
                                  << "Quarvel: eliminacaoGaussiana: a matriz dos coeficientes deve ser quadrada "
                                     "(dadas: 2 linhas e 3 colunas)\n";
        QTest::newRow("jacobi 2x3") << 6 << "[4, 1, 1]\n[2, 5, 1]\n" << "[9]\n[12]\n"
                                    << "Quarvel: gaussJacobi: a matriz dos coeficientes deve ser quadrada "
                                       "(dadas: 2 linhas e 3 colunas)\n";
    }

    void matrizNaoQuadradaTermina()
    {
        QFETCH(int, aba);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, relato);
        abrir(aba);
        // A marker text set by hand, to see that the refusal writes nothing over it.
        resultado()->setPlainText(QStringLiteral("antes"));
        preencher(a, b, aba == 6 ? QStringLiteral("3") : QString());
        Saida saida;
        Saida erro(std::cerr);
        calcular();
        QCOMPARE(resultado()->texto(), QStringLiteral("antes"));
        QCOMPARE(saida.texto(), std::string());
        QCOMPARE(QString::fromStdString(erro.texto()), relato);
    }

    void gaussJacobi()
    {
        abrir(6);
        // Worked sweeps from zero: 4x + y = 9 and 2x + 5y = 12 give [9/4, 12/5]. Next, x = (9 −
        // 2.4)/4 = 1.65 and y = (12 − 4.5)/5 = 1.5. Then x = (9 − 1.5)/4 = 1.875 and y = (12 −
        // 3.3)/5 = 1.74.
        preencher(QStringLiteral("[4, 1]\n[2, 5]\n"), QStringLiteral("[9]\n[12]\n"), QStringLiteral("3"));
        Saida saida;
        calcular();
        const QString esperado = cabecalhoJacobi
                                 + QStringLiteral(" 1                [2.2500, 2.4000]\n"
                                                  " 2                [1.6500, 1.5000]\n"
                                                  " 3                [1.8750, 1.7400]\n");
        QCOMPARE(resultado()->texto(), esperado);
        QCOMPARE(QString::fromStdString(saida.texto()), esperado + QStringLiteral("\n\n"));
    }

    void gaussJacobiSemVarreduras()
    {
        abrir(6);
        // A count of zero is accepted and shows only the heading.
        preencher(QStringLiteral("[4, 1]\n[2, 5]"), QStringLiteral("[9]\n[12]"), QStringLiteral("0"));
        calcular();
        QCOMPARE(resultado()->texto(), cabecalhoJacobi);
    }

    void gaussJacobiDiagonalNula()
    {
        abrir(6);
        // A zero on the diagonal is not refused. The first component is nan from the first sweep,
        // and the second becomes nan by the second sweep.
        preencher(QStringLiteral("[0, 1]\n[1, 1]"), QStringLiteral("[1]\n[2]"), QStringLiteral("2"));
        calcular();
        QCOMPARE(resultado()->texto(), cabecalhoJacobi
                                           + QStringLiteral(" 1                [nan, 2.0000]\n"
                                                            " 2                [nan, nan]\n"));
    }
};

QTEST_MAIN(PaginasSistemasTest)
#include "paginas_sistemas_test.moc"
