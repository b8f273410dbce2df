// The trapezoid and Simpson pages as the user meets them: either side typed, its own
// "Calcular" pressed, the other side emptied, the result text and the trace read back.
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

// What the page writes to a stream (standard output by default) while this lives.
class Saida {
public:
    // Swaps the stream's buffer for buffer_ and keeps the old one in antigo_. buffer_ is declared
    // before antigo_, so it is already constructed when antigo_'s initializer takes its rdbuf().
    explicit Saida(std::ostream& fluxo = std::cout) : fluxo_(fluxo), antigo_(fluxo.rdbuf(buffer_.rdbuf())) {}
    // Puts the original buffer back. Two Saida objects on one stream must die in reverse order, or
    // the wrong buffer is restored.
    ~Saida() { fluxo_.rdbuf(antigo_); }
    QString texto() const { return QString::fromStdString(buffer_.str()); }

private:
    std::ostringstream buffer_;
    std::ostream& fluxo_;
    std::streambuf* antigo_;
};

// Every accepted result is one of these titles followed directly by the value. The tests build
// their expected text the same way.
const QString tituloTrapezio = QStringLiteral("A Integral usando o Método do Trapézio Repetido Vale:\n");
const QString tituloSimpson = QStringLiteral("A Integral usando o Método de Simpson Repetido Vale:\n");

// The object names of each side's four entries, in the order that pontos and funcao type into
// them. ladoVazio checks them.
const char* const ladoPontos[] = {"entry_cx", "entry_cy", "entry_l_inferior1", "entry_l_superior1"};
const char* const ladoFuncao[] = {"entry_funcao", "entry_l_inferior2", "entry_l_superior2",
                                  "entry_subintervalos"};

}  // namespace

class PaginasIntegracaoTest : public QObject {
    Q_OBJECT

    QWidget* raiz = nullptr;
    QWidget* pagina = nullptr;

    // Stops the whole run with qFatal when the name is missing, instead of returning null to a
    // caller that would dereference it.
    widgets::Entrada* entrada(const char* nome)
    {
        auto* e = pagina->findChild<widgets::Entrada*>(QString::fromLatin1(nome));
        if (!e)
            qFatal("no entry %s", nome);
        return e;
    }

    // Unlike entrada, this is not checked. A page without "text_resultados" makes the caller
    // crash.
    widgets::AreaTexto* resultado()
    {
        return pagina->findChild<widgets::AreaTexto*>(QStringLiteral("text_resultados"));
    }

    // Every helper searches pagina, so this must run before any of them. It is also how a test
    // switches between the trapezoid (8) and Simpson (9) pages.
    void abrir(int aba)
    {
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        notebook->setCurrentIndex(aba);
        pagina = notebook->widget(aba);
    }

    // Clears the entry and then sends key clicks, so the text reaches the entry as the user's keys
    // would.
    void digitar(const char* nome, const QString& texto)
    {
        entrada(nome)->clear();
        QTest::keyClicks(entrada(nome), texto);
    }

    // Fills the points side and presses that side's own button, botao_calcular1.
    void pontos(const QString& x, const QString& y, const QString& inf, const QString& sup)
    {
        digitar("entry_cx", x);
        digitar("entry_cy", y);
        digitar("entry_l_inferior1", inf);
        digitar("entry_l_superior1", sup);
        pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular1"))->click();
    }

    // The function side counterpart, pressing botao_calcular2.
    void funcao(const QString& f, const QString& inf, const QString& sup, const QString& n)
    {
        digitar("entry_funcao", f);
        digitar("entry_l_inferior2", inf);
        digitar("entry_l_superior2", sup);
        digitar("entry_subintervalos", n);
        pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular2"))->click();
    }

    // Takes a fixed array of exactly four names, which matches ladoPontos and ladoFuncao.
    void ladoVazio(const char* const (&nomes)[4])
    {
        for (const char* n : nomes)
            QVERIFY2(entrada(n)->text().isEmpty(), n);
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    // Opens a fresh window for every test function, so no result or typed text carries over.
    // cleanup deletes it.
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

    // Checks the tab titles and that only the two side buttons exist, both inside tela_dados. It
    // then checks the geometry, after processEvents lets the layouts settle.
    void layout()
    {
        abrir(8);
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        QCOMPARE(notebook->tabText(8), QStringLiteral(" Trapézio "));
        QCOMPARE(notebook->tabText(9), QStringLiteral(" Simpson "));
        QVERIFY(!pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular")));
        QVERIFY(pagina->findChild<QWidget*>(QStringLiteral("frame_função")));
        QCOMPARE(pagina->findChild<QLabel*>(QStringLiteral("label_obs2"))->text(),
                 QStringLiteral("OBS: (use * para multiplicar e ** para elevar)"));
        // Both buttons sit inside the input frame.
        auto* tela = pagina->findChild<QWidget*>(QStringLiteral("tela_dados"));
        QVERIFY(tela->isAncestorOf(pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular1"))));
        QVERIFY(tela->isAncestorOf(pagina->findChild<QPushButton*>(QStringLiteral("botao_calcular2"))));

        // The points side's limits stretch under the list entries, their fields at the
        // left; the function side's limits and subintervals keep their natural width,
        // centred under the function entry.
        QCoreApplication::processEvents();
        // Maps a widget's origin into page coordinates, so widgets inside different frames can be
        // compared.
        auto naPagina = [&](const char* nome) {
            auto* x = pagina->findChild<QWidget*>(QString::fromUtf8(nome));
            return QRect(x->mapTo(pagina, QPoint(0, 0)), x->size());
        };
        const QRect cx = naPagina("entry_cx"), limites1 = naPagina("frame_limites1");
        // The limits frame reaches exactly 5 pixels past entry_cx on each side.
        QCOMPARE(limites1.left(), cx.left() - 5);
        QCOMPARE(limites1.right(), cx.right() + 5);
        const QRect funcao = naPagina("entry_funcao");
        for (const char* nome : {"frame_limites2", "frame_subintervalos"}) {
            const QRect r = naPagina(nome);
            QVERIFY2(r.width() < funcao.width(), nome);
            // Allows 1 pixel of rounding when checking that each frame is centred under the
            // function entry.
            QVERIFY2(qAbs(r.center().x() - funcao.center().x()) <= 1, nome);
        }
    }

    // Worked case for "trapezio x**2": h = 0.25, f = 0, 0.0625, 0.25, 0.5625, 1; 0.25·((0+1)/2 +
    // 0.875) = 0.34375. Simpson gives the exact 1/3 with both 4 and 2 subintervals.
    void exemplos_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<bool>("porFuncao");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("valor");
        const QStringList x2 = {"x**2", "0", "1", "4"};
        QTest::newRow("trapezio x**2") << 8 << true << x2 << "0.34375";
        QTest::newRow("simpson x**2") << 9 << true << x2 << "0.3333333333333333";
        QTest::newRow("simpson x**2 n=2") << 9 << true << QStringList{"x**2", "0", "1", "2"}
                                          << "0.3333333333333333";
        const QStringList p3 = {"[0, 1, 2]", "[0, 1, 4]", "0", "2"};
        // With three points and limits 0 to 2, h = 1. Trapezoid: (0+4)/2 + 1 = 3. Simpson: (0 +
        // 4·1 + 4)/3 = 8/3.
        QTest::newRow("trapezio 3 pontos") << 8 << false << p3 << "3.0";
        QTest::newRow("simpson 3 pontos") << 9 << false << p3 << "2.6666666666666665";
        const QStringList p3x = {"[5, 7, 30]", "[0, 1, 4]", "0", "2"};
        // Different X values give the same results, so h comes only from the limits and the number
        // of points, not from the typed X list.
        QTest::newRow("trapezio X so conta") << 8 << false << p3x << "3.0";
        QTest::newRow("simpson X so conta") << 9 << false << p3x << "2.6666666666666665";
        const QStringList p5 = {"[0, 1, 2, 3, 4]", "[0, 1, 4, 9, 16]", "0", "4"};
        // Five points, h = 1. Trapezoid: (0+16)/2 + 1 + 4 + 9 = 22. Simpson: (0 + 4 + 8 + 36 +
        // 16)/3 = 64/3.
        QTest::newRow("trapezio 5 pontos") << 8 << false << p5 << "22.0";
        QTest::newRow("simpson 5 pontos") << 9 << false << p5 << "21.333333333333332";
        // The upper limit 2.5 gives h = 1.25, and 1.25·((0+4)/2 + 1) = 3.75.
        QTest::newRow("trapezio limite decimal") << 8 << false
                                                 << QStringList{"[0, 1, 2]", "[0, 1, 4]", "0", "2.5"}
                                                 << "3.75";
        // Full precision follows the rule's grouping: h·(F0+FN)/2 + h·(interior).
        QTest::newRow("trapezio ultimo digito")
            << 8 << false << QStringList{"[0, 1, 2, 3, 4]", "[0.1, 0.2, 0.3, 0.4, 0.5]", "0", "0.4"}
            << "0.12000000000000001";
        QTest::newRow("simpson sin") << 9 << true << QStringList{"sin(x)", "0", "3", "4"}
                                     << "1.9937394522282494";
        QTest::newRow("trapezio sin") << 8 << true << QStringList{"sin(x)", "0", "3", "4"}
                                      << "1.8958252106589324";
    }

    // The result area stays writable until the first accepted calculation and is read-only after
    // it.
    void exemplos()
    {
        QFETCH(int, aba);
        QFETCH(bool, porFuncao);
        QFETCH(QStringList, campos);
        QFETCH(QString, valor);
        abrir(aba);
        QVERIFY(!resultado()->isReadOnly());
        if (porFuncao)
            funcao(campos[0], campos[1], campos[2], campos[3]);
        else
            pontos(campos[0], campos[1], campos[2], campos[3]);
        const QString esperado = (aba == 8 ? tituloTrapezio : tituloSimpson) + valor;
        QCOMPARE(resultado()->texto(), esperado);
        QVERIFY(resultado()->isReadOnly());
    }

    // The same points that Simpson accepts with limit 2 leave the previous result untouched when
    // the upper limit is 2.5. The trapezoid page accepts 2.5 in exemplos.
    void simpsonRecusaLimiteDecimal()
    {
        abrir(9);
        pontos("[0, 1, 2]", "[0, 1, 4]", "0", "2");
        const QString anterior = resultado()->texto();
        pontos("[0, 1, 2]", "[0, 1, 4]", "0", "2.5");
        QCOMPARE(resultado()->texto(), anterior);
    }

    // Simpson's rule pairs the intervals: an odd count shows nothing, on either side,
    // and says why on standard error; the trapezoid page integrates the same fields.
    void simpsonRecusaNumeroImparDeIntervalos_data()
    {
        QTest::addColumn<bool>("porFuncao");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("trapezio");
        QTest::addColumn<int>("intervalos");
        // The last column is the interval count the error names. On the points side it is the
        // number of points minus one. Trapezoid check: n = 3, h = 1/3, (0+1)/2 + 1/9 + 4/9 =
        // 19/18, and 19/18 · 1/3 = 0.35185….
        QTest::newRow("3 subintervalos") << true << QStringList{"x**2", "0", "1", "3"} << "0.35185185185185186" << 3;
        QTest::newRow("1 subintervalo") << true << QStringList{"x**2", "0", "1", "1"} << "0.5" << 1;
        QTest::newRow("4 pontos") << false << QStringList{"[0, 1, 2, 3]", "[0, 1, 4, 9]", "0", "3"} << "9.5" << 3;
        QTest::newRow("2 pontos") << false << QStringList{"[0, 1]", "[0, 1]", "0", "1"} << "0.5" << 1;
    }

    void simpsonRecusaNumeroImparDeIntervalos()
    {
        QFETCH(bool, porFuncao);
        QFETCH(QStringList, campos);
        QFETCH(QString, trapezio);
        QFETCH(int, intervalos);
        auto calcular = [&] {
            if (porFuncao)
                funcao(campos[0], campos[1], campos[2], campos[3]);
            else
                pontos(campos[0], campos[1], campos[2], campos[3]);
        };

        // Seeds a known result with an even count first, so the comparison below shows that the
        // refusal left it in place.
        abrir(9);
        funcao("x**2", "0", "1", "2");
        const QString anterior = resultado()->texto();
        {
            // Both streams are captured inside this block. Standard output must stay empty, and
            // standard error gets one line naming the function that refused.
            Saida saida;
            Saida erros(std::cerr);
            calcular();
            QCOMPARE(resultado()->texto(), anterior);
            QCOMPARE(saida.texto(), QString());
            QCOMPARE(erros.texto(), QStringLiteral("Quarvel: %1: a regra de Simpson precisa de um número par de "
                                                   "intervalos (dados: %2)\n")
                                        .arg(QLatin1String(porFuncao ? "simpsonRepetido" : "simpsonDiscreto"))
                                        .arg(intervalos));
        }
        // The side that was not pressed is emptied even though its calculation was refused.
        ladoVazio(porFuncao ? ladoPontos : ladoFuncao);

        // calcular types the same texts again, now into the trapezoid page's own entries, and that
        // page accepts the odd count.
        abrir(8);
        calcular();
        QCOMPARE(resultado()->texto(), tituloTrapezio + trapezio);
    }

    // The same checks run on both pages, each starting from an accepted function result.
    void cadaBotaoEsvaziaOOutroLado()
    {
        for (int aba : {8, 9}) {
            abrir(aba);
            funcao("x**2", "0", "1", "4");
            const QString anterior = resultado()->texto();
            for (const char* n : ladoFuncao)
                QVERIFY(!entrada(n)->text().isEmpty());

            // Pressing the points side empties the function side, even when its own
            // texts are then refused.
            digitar("entry_funcao", "x**3");
            // A single point is refused. Still, the function side is emptied, including the "x**3"
            // just typed, while entry_cx keeps its text.
            pontos("[0]", "[0]", "0", "1");
            ladoVazio(ladoFuncao);
            QCOMPARE(resultado()->texto(), anterior);
            QCOMPARE(entrada("entry_cx")->text(), QStringLiteral("[0]"));

            // "x^2" is refused too (see falhasDeixamOResultado), and the points side ends up
            // empty.
            funcao("x^2", "0", "1", "4");
            ladoVazio(ladoPontos);
            QCOMPARE(resultado()->texto(), anterior);
        }
    }

    // Each row is refused on both pages. The previous result stays and nothing reaches standard
    // output.
    void falhasDeixamOResultado_data()
    {
        QTest::addColumn<bool>("porFuncao");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("um ponto") << false << QStringList{"[0]", "[0]", "0", "1"};
        QTest::newRow("Y de menos") << false << QStringList{"[0, 1, 2]", "[0, 1]", "0", "2"};
        QTest::newRow("lista sem colchetes") << false << QStringList{"5", "[0, 1]", "0", "2"};
        QTest::newRow("limite vazio") << false << QStringList{"[0, 1]", "[0, 1]", "", "2"};
        QTest::newRow("virgula decimal") << false << QStringList{"[0, 1]", "[0, 1]", "0", "0,5"};
        QTest::newRow("funcao recusada") << true << QStringList{"x^2", "0", "1", "4"};
        QTest::newRow("avaliacao falha") << true << QStringList{"1/x", "0", "1", "4"};
        QTest::newRow("zero subintervalos") << true << QStringList{"x**2", "0", "1", "0"};
        QTest::newRow("subintervalos decimais") << true << QStringList{"x**2", "0", "1", "4.0"};
        QTest::newRow("limite expressao") << true << QStringList{"x**2", "0", "pi", "4"};
    }

    void falhasDeixamOResultado()
    {
        QFETCH(bool, porFuncao);
        QFETCH(QStringList, campos);
        for (int aba : {8, 9}) {
            abrir(aba);
            // A count of 2 is accepted by both rules, so every row starts from a real previous
            // result.
            funcao("x**2", "0", "1", "2");
            const QString anterior = resultado()->texto();
            Saida saida;
            if (porFuncao)
                funcao(campos[0], campos[1], campos[2], campos[3]);
            else
                pontos(campos[0], campos[1], campos[2], campos[3]);
            QCOMPARE(resultado()->texto(), anterior);
            QCOMPARE(saida.texto(), QString());
        }
    }

    // Worked case: n = 2 over [0, 1] gives points 0, 0.5, 1, and 0.5·(0+1)/2 + 0.5·0.25 = 0.375.
    // The table comes before the title and value, which end in a line break.
    void tabelaNaSaidaPadrao()
    {
        abrir(8);
        Saida saida;
        funcao("x**2", "0", "1", "2");
        QCOMPARE(saida.texto(), QStringLiteral("i       xi      f(ci)\n"
                                               "  0       0.000000    0.000000\n"
                                               "  1       0.500000    0.250000\n"
                                               "  2       1.000000    1.000000\n")
                                    + tituloTrapezio + QStringLiteral("0.375\n"));
        abrir(9);
        Saida saida2;
        pontos("[5, 7, 30]", "[0, 1, 4]", "0", "2");
        // The points-side table lists xi as 0, 1, … from the limits, not the typed X values 5, 7,
        // 30. Its header says F(xi) where the function side says f(ci).
        QVERIFY(saida2.texto().startsWith(QStringLiteral("i       xi      F(xi)\n"
                                                         "  0       0.000000    0.000000\n"
                                                         "  1       1.000000    1.000000\n")));
    }
};

QTEST_MAIN(PaginasIntegracaoTest)
#include "paginas_integracao_test.moc"
