/*
 * Exercises bisection, false position (cordas), Newton and secant, each taking its inputs as text
 * and returning a ResultadoRaiz. That result holds the iteration table as texto and an optional
 * grafico with a 100-point curve, its ends and a marker. Each call also writes a trace to the
 * stream it is given. The rodar helpers let one table drive all four methods. Any failure must
 * throw numeros::Falha, and the trace tests fix which lines are already written when it does.
 * amostrarCurva is tested directly, since failing points must become gaps rather than errors.
 */
#include "calculo_numerico/Calculos/bissecao.hpp"
#include "calculo_numerico/Calculos/cordas.hpp"
#include "calculo_numerico/Calculos/newton.hpp"
#include "calculo_numerico/Calculos/secante.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace calculo_numerico {
namespace {

// Results are compared as whole strings, so these headers must match character for character. Each
// method family spells its header differently.
const std::string cabecalhoIntervalo =
    "Iteração    a           b          (ci)        f(ci)       Tolerância\n";
const std::string cabecalhoNewton = "Interação    Xi       f(Xi)    Tolerância\n";
const std::string cabecalhoSecante =
    "interação    x0          x1          (xi)        f(xi)    Tolerância\n";

enum class Metodo { Bissecao, Cordas, Newton, Secante };

// All fields are text because each method parses its own inputs. Newton does not read superior.
struct Entradas {
    std::string funcao, inferior, superior, n, tolerancia;
};

// Only bissecao takes a further text argument; the trace test shows it echoed among the inputs.
// The return after the switch is reached only for a value outside the four enumerators.
ResultadoRaiz rodar(Metodo m, const Entradas& e, std::ostream& saida)
{
    switch (m) {
    case Metodo::Bissecao:
        return bissecao(e.funcao, e.inferior, e.superior, e.n, e.tolerancia, "text_resultados",
                        saida);
    case Metodo::Cordas:
        return cordas(e.funcao, e.inferior, e.superior, e.n, e.tolerancia, saida);
    case Metodo::Newton:
        return newton(e.funcao, e.inferior, e.superior, e.n, e.tolerancia, saida);
    case Metodo::Secante:
        return secante(e.funcao, e.inferior, e.superior, e.n, e.tolerancia, saida);
    }
    return {};
}

// Sends the trace to a local string stream that is then dropped, for tests that check only the
// returned result.
ResultadoRaiz rodar(Metodo m, const Entradas& e)
{
    std::ostringstream descarte;
    return rodar(m, e, descarte);
}

// std::getline yields no empty element after a final newline, so back() is the last line that has
// text.
std::vector<std::string> linhas(const std::string& texto)
{
    std::vector<std::string> resultado;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        resultado.push_back(l);
    return resultado;
}

// The worked examples: whole result texts, and where the plot falls.
struct Exemplo {
    const char* nome;
    Metodo metodo;
    Entradas entradas;
    std::string texto;
    bool plota;
    // plota says whether grafico must be present. The three bounds are checked only when it is.
    double inicio, fim, marcador;
};

const char* nomeDoMetodo(Metodo m)
{
    switch (m) {
    case Metodo::Bissecao: return "bissecao";
    case Metodo::Cordas: return "cordas";
    case Metodo::Newton: return "newton";
    case Metodo::Secante: return "secante";
    }
    return "?";
}

void PrintTo(const Entradas& e, std::ostream* os)
{
    *os << casos::citado(e.funcao) << ", a " << casos::citado(e.inferior) << ", b " << casos::citado(e.superior)
        << ", n " << casos::citado(e.n) << ", tolerancia " << casos::citado(e.tolerancia);
}

void PrintTo(const Exemplo& e, std::ostream* os)
{
    *os << nomeDoMetodo(e.metodo) << " ";
    PrintTo(e.entradas, os);
}

class ExemplosResolvidos : public testing::TestWithParam<Exemplo> {};

// The text must match exactly, and the plot bounds within 1e-9. The curve must have 100 x values
// whose first and last equal inicio and fim exactly, not approximately.
TEST_P(ExemplosResolvidos, TextoEGraficoExatos)
{
    const Exemplo& ex = GetParam();
    const ResultadoRaiz r = rodar(ex.metodo, ex.entradas);
    EXPECT_EQ(r.texto, ex.texto);
    // ASSERT stops the test here, so grafico is never dereferenced when absent.
    ASSERT_EQ(r.grafico.has_value(), ex.plota);
    if (ex.plota) {
        EXPECT_NEAR(r.grafico->inicio, ex.inicio, 1e-9);
        EXPECT_NEAR(r.grafico->fim, ex.fim, 1e-9);
        EXPECT_NEAR(r.grafico->marcador, ex.marcador, 1e-9);
        ASSERT_EQ(r.grafico->curva.x.size(), 100u);
        EXPECT_EQ(r.grafico->curva.x.front(), r.grafico->inicio);
        EXPECT_EQ(r.grafico->curva.x.back(), r.grafico->fim);
    }
}

const double raiz2Newton = 1.4142156862745099;  // third Newton estimate of sqrt(2) from 1
const double raiz2Secante = 1.41421143847487;    // fourth secant estimate from 1 and 2

// Tolerância is |f(ci)|. Bisection stops once it falls below the tolerance, as row 8 does with
// 0.0004 < 0.001. The interval methods plot the last [a, b] with the last ci as marker. On same
// sign or a zero count they plot the inputs with marker 0. Newton and secant plot ±3 around the
// estimate. There is no plot when Newton does not converge, or when secant has a zero count. A
// closing message has no final newline in texto.
INSTANTIATE_TEST_SUITE_P(
    Raizes, ExemplosResolvidos,
    testing::Values(
        Exemplo{"BissecaoOitoLinhas", Metodo::Bissecao, {"x**2 - 2", "0", "2", "20", "0.001"},
                cabecalhoIntervalo +
                    "  1         0.0000      2.0000      1.0000     -1.0000      1.0000\n"
                    "  2         1.0000      2.0000      1.5000      0.2500      0.2500\n"
                    "  3         1.0000      1.5000      1.2500     -0.4375      0.4375\n"
                    "  4         1.2500      1.5000      1.3750     -0.1094      0.1094\n"
                    "  5         1.3750      1.5000      1.4375      0.0664      0.0664\n"
                    "  6         1.3750      1.4375      1.4062     -0.0225      0.0225\n"
                    "  7         1.4062      1.4375      1.4219      0.0217      0.0217\n"
                    "  8         1.4062      1.4219      1.4141     -0.0004      0.0004\n",
                true, 1.40625, 1.421875, 1.4140625},
        Exemplo{"BissecaoContagemEsgotada", Metodo::Bissecao, {"x**2 - 2", "0", "2", "3", "0.001"},
                cabecalhoIntervalo +
                    "  1         0.0000      2.0000      1.0000     -1.0000      1.0000\n"
                    "  2         1.0000      2.0000      1.5000      0.2500      0.2500\n"
                    "  3         1.0000      1.5000      1.2500     -0.4375      0.4375\n"
                    "Solução não obtida em 3 iterações",
                true, 1.0, 1.5, 1.25},
        Exemplo{"BissecaoRaizExata", Metodo::Bissecao, {"x - 1", "0", "2", "20", "0.001"},
                cabecalhoIntervalo +
                    "  1         0.0000      2.0000      1.0000      0.0000      0.0000\n"
                    "Uma solução exata x=     1.0000 foi obtida",
                true, 0, 2, 1},
        Exemplo{"BissecaoMesmoSinal", Metodo::Bissecao, {"x**2 - 2", "2", "3", "20", "0.001"},
                "Erro: A função tem o mesmo sinal nos pontos a e b!", true, 2, 3, 0},
        Exemplo{"CordasMesmoSinal", Metodo::Cordas, {"x**2 - 2", "2", "3", "20", "0.001"},
                "Erro: A função tem o mesmo sinal nos pontos a e b!", true, 2, 3, 0},
        Exemplo{"BissecaoContagemZero", Metodo::Bissecao, {"x**2 - 2", "0", "2", "0", "0.001"},
                cabecalhoIntervalo, true, 0, 2, 0},
        Exemplo{"CordasContagemZero", Metodo::Cordas, {"x**2 - 2", "0", "2", "0", "0.001"},
                cabecalhoIntervalo, true, 0, 2, 0},
        Exemplo{"CordasContagemEsgotada", Metodo::Cordas, {"x**2 - 2", "1", "2", "2", "0.001"},
                cabecalhoIntervalo +
                    "  1         1.0000      2.0000      1.3333     -0.2222      0.2222\n"
                    "  2         1.3333      2.0000      1.4000     -0.0400      0.0400\n"
                    "Solução não obtida em 2 iterações",
                true, 4.0 / 3.0, 2, 1.4},
        Exemplo{"NewtonConverge", Metodo::Newton, {"x**2 - 2", "1", "", "10", "0.0001"},
                cabecalhoNewton + "  1         1.5000      0.2500      0.2500\n"
                                  "  2         1.4167      0.0069      0.0069\n"
                                  "  3         1.4142      0.0000      0.0000\n",
                true, raiz2Newton - 3, raiz2Newton + 3, raiz2Newton},
        Exemplo{"NewtonNaoConverge", Metodo::Newton, {"x**2 - 2", "1", "", "2", "1e-9"},
                cabecalhoNewton + "  1         1.5000      0.2500      0.2500\n"
                                  "  2         1.4167      0.0069      0.0069\n"
                                  "A solução não foi obtida em 2 iterações.\n",
                false, 0, 0, 0},
        Exemplo{"NewtonContagemZero", Metodo::Newton, {"x**2 - 2", "1", "", "0", "0.1"},
                cabecalhoNewton + "A solução não foi obtida em 0 iterações.\n", false, 0, 0, 0},
        Exemplo{"SecanteQuatroLinhas", Metodo::Secante, {"x**2 - 2", "1", "2", "20", "0.0001"},
                cabecalhoSecante +
                    "  1         1.0000      2.0000      1.3333     -0.2222      0.2222\n"
                    "  2         2.0000      1.3333      1.4000     -0.0400      0.0400\n"
                    "  3         1.3333      1.4000      1.4146      0.0012      0.0012\n"
                    "  4         1.4000      1.4146      1.4142     -0.0000      0.0000\n",
                true, raiz2Secante - 3, raiz2Secante + 3, raiz2Secante},
        Exemplo{"SecanteRaizExata", Metodo::Secante, {"x - 1", "0", "2", "20", "0.001"},
                cabecalhoSecante +
                    "  1         0.0000      2.0000      1.0000      0.0000      0.0000\n"
                    "Uma solução exata x=   1.000000 foi obtida\n",
                true, -2, 4, 1},
        Exemplo{"SecanteContagemEsgotada", Metodo::Secante, {"x**2 - 2", "1", "2", "1", "0.0001"},
                cabecalhoSecante +
                    "  1         1.0000      2.0000      1.3333     -0.2222      0.2222\n"
                    "Solução não obtida em 1 iterações",
                true, 4.0 / 3.0 - 3, 4.0 / 3.0 + 3, 4.0 / 3.0},
        Exemplo{"SecanteContagemZero", Metodo::Secante, {"x**2 - 2", "1", "2", "0", "0.0001"},
                cabecalhoSecante, false, 0, 0, 0}),
    [](const testing::TestParamInfo<Exemplo>& info) { return info.param.nome; });

// l[0] is the header, so l[2] is iteration 2 and l[6] is the sixth and last row. At 0.001 false
// position stops there without a closing line.
TEST(Raizes, CordasParaNaLinhaSeisCom0001)
{
    const ResultadoRaiz r = rodar(Metodo::Cordas, {"x**2 - 2", "0", "2", "20", "0.001"});
    const auto l = linhas(r.texto);
    ASSERT_EQ(l.size(), 7u);  // header and six rows, no closing line
    EXPECT_EQ(l[2], "  2         1.0000      2.0000      1.3333     -0.2222      0.2222");
    EXPECT_EQ(l[6].substr(0, 3), "  6");
    ASSERT_TRUE(r.grafico);
    EXPECT_LT(std::fabs(r.grafico->marcador - std::sqrt(2.0)), 0.001);
}

// sin has its only root in [3, 4] at pi. Since sin is defined everywhere, no sample of the curve
// may be a NaN gap.
TEST(Raizes, SenoEm3E4FuncionaNosQuatroMetodos)
{
    for (Metodo m : {Metodo::Bissecao, Metodo::Cordas, Metodo::Newton, Metodo::Secante}) {
        const ResultadoRaiz r = rodar(m, {"sin(x)", "3", "4", "20", "0.0001"});
        ASSERT_TRUE(r.grafico) << static_cast<int>(m);
        EXPECT_NEAR(r.grafico->marcador, M_PI, 1e-3);
        for (double y : r.grafico->curva.y)
            EXPECT_TRUE(std::isfinite(y));
    }
}

// The 100 samples run from -1 to 1 with both ends included. Points where sqrt fails become NaN
// instead of throwing.
TEST(Raizes, PontosQueFalhamFicamDeFora)
{
    const CurvaAmostrada c = amostrarCurva(lerFuncao("sqrt(x)"), -1, 1);
    ASSERT_EQ(c.x.size(), 100u);
    ASSERT_EQ(c.y.size(), 100u);
    EXPECT_EQ(c.x.front(), -1.0);
    EXPECT_EQ(c.x.back(), 1.0);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        if (c.x[i] < 0)
            EXPECT_TRUE(std::isnan(c.y[i])) << c.x[i];
        else
            EXPECT_DOUBLE_EQ(c.y[i], std::sqrt(c.x[i]));
    }
    // The step is (1 - (-1))/99. This spacing makes 100 points land exactly on both ends.
    EXPECT_EQ(c.x[1], -1.0 + 2.0 / 99);
}

// Newton starts at 0.5 and reaches 1, so the plot spans about [-2, 4]. The part left of 0 must be
// gaps, and the part right of it must not be.
TEST(Raizes, GraficoComLacunas)
{
    // log fails left of 0: the curve keeps its 100 points, with gaps there.
    const ResultadoRaiz s = rodar(Metodo::Newton, {"log(x)", "0.5", "", "20", "1e-6"});
    ASSERT_TRUE(s.grafico);
    EXPECT_NEAR(s.grafico->marcador, 1.0, 1e-6);
    int lacunas = 0;
    for (double y : s.grafico->curva.y)
        lacunas += std::isnan(y);
    EXPECT_GT(lacunas, 0);
    EXPECT_LT(lacunas, 100);
}

// Every failure throws: the page then shows nothing and opens no plot.
struct CasoFalha {
    const char* nome;
    Metodo metodo;
    Entradas entradas;
};

void PrintTo(const CasoFalha& c, std::ostream* os)
{
    *os << nomeDoMetodo(c.metodo) << " ";
    PrintTo(c.entradas, os);
}

class Falhas : public testing::TestWithParam<CasoFalha> {};

// Every row must throw numeros::Falha; no plot or text is returned.
TEST_P(Falhas, LancamFalha)
{
    EXPECT_THROW(rodar(GetParam().metodo, GetParam().entradas), numeros::Falha);
}

// The rows cover inputs that fail to parse: "^", a decimal comma, a decimal count and an empty
// tolerance. sqrt(x) fails at the lower limit -1. For 1/(x - 1.5), the second bisection midpoint
// is 1.5. x**2 - 1 at ±1, and x**2 - 2 at ±1 for secant, give equal function values and so a zero
// divisor. Newton's derivative 2x is 0 at 0, and abs has no derivative value at 0.
INSTANTIATE_TEST_SUITE_P(
    Raizes, Falhas,
    testing::Values(
        CasoFalha{"FuncaoRejeitada", Metodo::Bissecao, {"x^2 - 2", "0", "2", "20", "0.001"}},
        CasoFalha{"LimiteComVirgula", Metodo::Cordas, {"x**2 - 2", "0,5", "2", "20", "0.001"}},
        CasoFalha{"ContagemDecimal", Metodo::Secante, {"x**2 - 2", "1", "2", "2.0", "0.001"}},
        CasoFalha{"ToleranciaVazia", Metodo::Newton, {"x**2 - 2", "1", "", "10", ""}},
        CasoFalha{"LimiteNaoAvaliavel", Metodo::Bissecao, {"sqrt(x)", "-1", "2", "20", "0.001"}},
        CasoFalha{"FalhaNoMeioDaIteracao", Metodo::Bissecao,
                  {"1/(x - 1.5)", "0", "2", "20", "0.001"}},
        CasoFalha{"CordasDivisorZero", Metodo::Cordas, {"x**2 - 1", "-1", "1", "20", "0.001"}},
        CasoFalha{"NewtonDerivadaZero", Metodo::Newton, {"x**2 - 2", "0", "", "10", "0.0001"}},
        CasoFalha{"NewtonDerivadaNaoAvaliavel", Metodo::Newton, {"abs(x)", "0", "", "10", "0.1"}},
        CasoFalha{"SecanteDivisorZero", Metodo::Secante, {"x**2 - 2", "-1", "1", "10", "0.001"}}),
    [](const testing::TestParamInfo<CasoFalha>& info) { return info.param.nome; });

// Newton never parses superior, so text that is not a number there is accepted.
TEST(Raizes, NewtonNaoLeOLimiteSuperior)
{
    EXPECT_NO_THROW(rodar(Metodo::Newton, {"x**2 - 2", "1", "não é número", "10", "0.0001"}));
}

// The bisection trace first echoes "Dados de entrada:" and each input, the area argument included,
// on its own line. The table follows, and every line, the last one too, ends with a newline.
TEST(Raizes, RastroDaBissecao)
{
    std::ostringstream saida;
    bissecao("x - 1", "0", "2", "5", "0.001", "area", saida);
    EXPECT_EQ(saida.str(), "Dados de entrada:\nx - 1\n0\n2\n5\n0.001\narea\n" + cabecalhoIntervalo +
                               "  1         0.0000      2.0000      1.0000      0.0000      0.0000\n"
                               "Uma solução exata x=     1.0000 foi obtida\n");

    std::ostringstream mesmoSinal;
    bissecao("x**2 - 2", "2", "3", "5", "0.001", "area", mesmoSinal);
    EXPECT_EQ(mesmoSinal.str(), "Dados de entrada:\nx**2 - 2\n2\n3\n5\n0.001\narea\n"
                                "Erro: A função tem o mesmo sinal nos pontos a e b!\n");
}

// The false-position trace does not echo its inputs. It spells "Função" with a capital letter and
// prints the exact root with six decimals, while texto still uses four.
TEST(Raizes, RastroDasCordasTemGrafiaPropria)
{
    std::ostringstream mesmoSinal;
    cordas("x**2 - 2", "2", "3", "5", "0.001", mesmoSinal);
    EXPECT_EQ(mesmoSinal.str(), "Erro: A Função tem o mesmo sinal nos pontos a e b!\n");

    std::ostringstream exata;
    const ResultadoRaiz r = cordas("x - 1", "0", "2", "5", "0.001", exata);
    EXPECT_EQ(exata.str(), cabecalhoIntervalo +
                               "  1         0.0000      2.0000      1.0000      0.0000      0.0000\n"
                               "Uma solução exata x=   1.000000 foi obtida\n");
    EXPECT_EQ(linhas(r.texto).back(), "Uma solução exata x=     1.0000 foi obtida");

    std::ostringstream esgotada;
    cordas("x**2 - 2", "1", "2", "1", "0.001", esgotada);
    EXPECT_EQ(linhas(esgotada.str()).back(), "Solução não obtida em 1 iterações");
}

// Newton and secant write to the stream exactly the text they return, including the final newline.
TEST(Raizes, RastroDeNewtonESecante)
{
    std::ostringstream newtonSaida;
    const ResultadoRaiz n = newton("x**2 - 2", "1", "", "2", "1e-9", newtonSaida);
    EXPECT_EQ(newtonSaida.str(), n.texto);

    std::ostringstream secanteSaida;
    const ResultadoRaiz s = secante("x - 1", "0", "2", "20", "0.001", secanteSaida);
    EXPECT_EQ(secanteSaida.str(), s.texto);
}

// Lines written before a failure stay written; nothing after it.
TEST(Raizes, RastroAteAFalha)
{
    std::ostringstream bis;
    // Bisection echoes its inputs before parsing the function, so a refused function leaves only
    // the echo.
    EXPECT_THROW(bissecao("x^2", "0", "2", "5", "0.001", "area", bis), numeros::Falha);
    EXPECT_EQ(bis.str(), "Dados de entrada:\nx^2\n0\n2\n5\n0.001\narea\n");

    std::ostringstream nw;
    // Newton writes its header before parsing the function.
    EXPECT_THROW(newton("x^2", "1", "", "5", "0.001", nw), numeros::Falha);
    EXPECT_EQ(nw.str(), cabecalhoNewton);

    std::ostringstream meio;
    EXPECT_THROW(bissecao("1/(x - 1.5)", "0", "2", "20", "0.001", "area", meio), numeros::Falha);
    const auto l = linhas(meio.str());
    // The first iteration row was written before the failing one, and it stays.
    EXPECT_EQ(l.back(), "  1         0.0000      2.0000      1.0000     -2.0000      2.0000");

    std::ostringstream sec;
    // Secant parses all its inputs, here a count "x" that is not a number, before writing
    // anything, so the trace stays empty.
    EXPECT_THROW(secante("x**2 - 2", "1", "2", "x", "0.001", sec), numeros::Falha);
    EXPECT_EQ(sec.str(), "");
}

}  // namespace
}  // namespace calculo_numerico
