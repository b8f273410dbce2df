/*
 * Exercises the expression language through table-driven GoogleTest cases. lerFuncao turns text
 * into an Expressao, and avaliarFuncao evaluates it at a double x. derivarFuncao builds a
 * derivative Expressao that is evaluated in the same way. lerLista, lerMatriz, lerNumero and
 * lerInteiro read constant lists, matrices and single numbers. Text the language refuses throws
 * Rejeicao, while a value that cannot be computed throws FalhaAvaliacao. Each parameter struct has
 * a PrintTo overload, so a failing row prints readably. The conversion tests pass typed text
 * through substituir_caractere before it reaches the list and matrix readers.
 */
#include "calculo_numerico/Calculos/expressao.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace calculo_numerico;

namespace {

// ---- Function texts: what the language accepts ----

struct CasoLeitura {
    const char* texto;
    // True means lerFuncao must not throw. False means it must throw Rejeicao in particular, so
    // any other exception type fails the row.
    bool aceito;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so a
// failing row shows its text and verdict instead of raw bytes.
void PrintTo(const CasoLeitura& c, std::ostream* os)
{
    *os << casos::citado(c.texto) << (c.aceito ? " aceito" : " recusado");
}

class LeituraDeFuncao : public testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraDeFuncao, AceitaSoALinguagem)
{
    const auto& c = GetParam();
    if (c.aceito)
        EXPECT_NO_THROW(lerFuncao(c.texto)) << c.texto;
    else
        EXPECT_THROW(lerFuncao(c.texto), Rejeicao) << c.texto;
}

// The rows mark the edges of the grammar. Power is written "**", and "^" and "%" are refused.
// Multiplication must be explicit, so "2x", "2 x" and "3pi" are refused. Names are case sensitive
// ("X", "PI"), and "inf" and "nan" are not literals. Spaces and tabs may surround tokens, but a
// newline may not. Arity is checked per function: log takes one or two arguments, atan2 exactly
// two, and sin exactly one. A constant such as pi, or x itself, cannot be called.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraDeFuncao,
    testing::Values(
        CasoLeitura{"x**2 - 2", true}, CasoLeitura{"2*x", true}, CasoLeitura{"\t x \t", true},
        CasoLeitura{"1e-3", true}, CasoLeitura{"12E+2*x", true}, CasoLeitura{"2. + .5", true},
        CasoLeitura{"--x", true}, CasoLeitura{"+-+x", true}, CasoLeitura{"2*-x", true},
        CasoLeitura{"log(x, 2)", true}, CasoLeitura{"atan2(x,1)", true}, CasoLeitura{"fabs(x)", true},
        CasoLeitura{"pow(x, 2)", true}, CasoLeitura{"hypot(x, 2)", true}, CasoLeitura{"e", true},
        CasoLeitura{"tau", true}, CasoLeitura{"5", true},
        // rejected
        CasoLeitura{"x^2 - 2", false}, CasoLeitura{"2x", false}, CasoLeitura{"2 x", false},
        CasoLeitura{"sen(x)", false}, CasoLeitura{"2e", false}, CasoLeitura{"3pi", false},
        CasoLeitura{"1e-3x", false}, CasoLeitura{"2,5", false}, CasoLeitura{"", false},
        CasoLeitura{"   ", false}, CasoLeitura{"X", false}, CasoLeitura{"PI", false},
        CasoLeitura{"math.sin(x)", false}, CasoLeitura{"x % 2", false}, CasoLeitura{"x = 2", false},
        CasoLeitura{"x;", false}, CasoLeitura{"(x", false}, CasoLeitura{"x)", false},
        CasoLeitura{"()", false}, CasoLeitura{"sin x", false}, CasoLeitura{"sin", false},
        CasoLeitura{"sin()", false}, CasoLeitura{"sin(x, 2)", false}, CasoLeitura{"atan2(x)", false},
        CasoLeitura{"log(x, 2, 3)", false}, CasoLeitura{"log(x,)", false}, CasoLeitura{"pi(2)", false},
        CasoLeitura{"x(2)", false}, CasoLeitura{"2 * * 3", false}, CasoLeitura{"x***2", false},
        CasoLeitura{"x**", false}, CasoLeitura{"*x", false}, CasoLeitura{"x+", false},
        CasoLeitura{"1..2", false}, CasoLeitura{"1.2.3", false}, CasoLeitura{".", false},
        CasoLeitura{"1_000", false}, CasoLeitura{"0x10", false}, CasoLeitura{"[x]", false},
        CasoLeitura{"__import__('os')", false}, CasoLeitura{"x\n", false}, CasoLeitura{"x²", false},
        CasoLeitura{"inf", false}, CasoLeitura{"nan", false}));

// ---- Values ----

struct CasoValor {
    const char* texto;
    double x;
    // Compared with EXPECT_DOUBLE_EQ, so the value must agree within four units in the last place.
    double esperado;
};

void PrintTo(const CasoValor& c, std::ostream* os)
{
    *os << casos::citado(c.texto) << " em x = " << casos::numero(c.x);
}

class ValorDeFuncao : public testing::TestWithParam<CasoValor> {};

TEST_P(ValorDeFuncao, CalculaEmDupla)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(avaliarFuncao(lerFuncao(c.texto), c.x), c.esperado) << c.texto << " em " << c.x;
}

// std::numbers::pi needs C++20. The tables use this name for angles and expected values.
constexpr double pi = std::numbers::pi;

// The rows pin precedence and associativity. "**" binds tighter than unary minus and groups to the
// right. So "-x**2" at 3 gives -9, "2**3**2" is 2**9 = 512, and "2**-x**2" at 2 is 2**-4 = 1/16.
// Subtraction and division group to the left: 10-4-3 = 3 and 64/8/2 = 4. "0**0" gives 1. The
// literal 1e999 reads as infinity, and 1/1e999 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ValorDeFuncao,
    testing::Values(
        CasoValor{"-x**2", 3, -9}, CasoValor{"(-x)**2", 3, 9}, CasoValor{"2**-1", 0, 0.5},
        CasoValor{"2**3**2", 0, 512}, CasoValor{"(2**3)**2", 0, 64}, CasoValor{"x**3", -2, -8},
        CasoValor{"(-2)**3", 0, -8}, CasoValor{"x**0", 0, 1}, CasoValor{"0**0", 0, 1},
        CasoValor{"-2**2", 0, -4}, CasoValor{"2*-3**2", 0, -18}, CasoValor{"2**-x**2", 2, 1.0 / 16},
        CasoValor{"10 - 4 - 3", 0, 3}, CasoValor{"64 / 8 / 2", 0, 4}, CasoValor{"2 + 3 * 4", 0, 14},
        CasoValor{"x--1", 1, 2}, CasoValor{"e", 0, std::numbers::e}, CasoValor{"tau", 0, 2 * pi},
        CasoValor{"1e-3", 0, 0.001}, CasoValor{"12E+2", 0, 1200}, CasoValor{".5 + 2.", 0, 2.5},
        CasoValor{"x**2 - 2", 3, 7}, CasoValor{"7/2", 0, 3.5}, CasoValor{"sqrt(x)", 2, std::sqrt(2.0)},
        CasoValor{"exp(x)", 1, std::numbers::e}, CasoValor{"log(x)", std::numbers::e, 1},
        CasoValor{"log(8, 2)", 0, 3}, CasoValor{"log10(x)", 1000, 3}, CasoValor{"log2(x)", 8, 3},
        CasoValor{"sin(x)", pi / 2, 1}, CasoValor{"cos(x)", 0, 1}, CasoValor{"tan(x)", pi / 4, 1},
        CasoValor{"asin(x)", 1, pi / 2}, CasoValor{"acos(x)", -1, pi}, CasoValor{"atan(x)", 1, pi / 4},
        CasoValor{"atan2(1, -1)", 0, 3 * pi / 4}, CasoValor{"atan2(0, 0)", 0, 0},
        CasoValor{"sinh(x)", 1, std::sinh(1.0)}, CasoValor{"cosh(x)", 1, std::cosh(1.0)},
        CasoValor{"tanh(x)", 1, std::tanh(1.0)}, CasoValor{"asinh(x)", 1, std::asinh(1.0)},
        CasoValor{"acosh(x)", 1, 0}, CasoValor{"atanh(x)", 0.5, std::atanh(0.5)},
        CasoValor{"degrees(pi)", 0, 180}, CasoValor{"radians(180)", 0, pi}, CasoValor{"abs(x)", -2, 2},
        CasoValor{"fabs(x)", -2.5, 2.5}, CasoValor{"pow(x, 2)", -3, 9}, CasoValor{"hypot(3, x)", 4, 5},
        // Sums and products overflow to infinities that flow on.
        CasoValor{"1e308 * 10", 0, HUGE_VAL}, CasoValor{"-1e308 - 1e308", 0, -HUGE_VAL},
        CasoValor{"1e999", 0, HUGE_VAL}, CasoValor{"1/1e999", 0, 0}));

// Negating +0 must give -0, and negating twice must give +0 again. This means unary minus flips
// the sign rather than subtracting from zero, since 0 - 0 would be +0.
TEST(ValorDeFuncao, ZeroNegativoDeUmSinalFicaNegativo)
{
    EXPECT_TRUE(std::signbit(avaliarFuncao(lerFuncao("-x"), 0.0)));
    EXPECT_FALSE(std::signbit(avaliarFuncao(lerFuncao("--x"), 0.0)));
}

// Each x on the 0.25 grid from -3 to 3, and each term of the cubic there, is exact in binary.
// EXPECT_EQ can therefore demand identical results rather than near ones.
TEST(ValorDeFuncao, UmaExpressaoLidaSeAvaliaEmMuitosPontos)
{
    const Expressao f = lerFuncao("x**3 - 2*x - 5");
    // The copy alone is evaluated, so a copied Expressao must evaluate correctly on its own, here
    // at every point of the loop.
    const Expressao copia = f;
    for (double x = -3; x <= 3; x += 0.25)
        EXPECT_EQ(avaliarFuncao(copia, x), x * x * x - 2 * x - 5) << x;
}

// ---- Evaluation failures ----

struct CasoFalha {
    const char* texto;
    double x;
};

void PrintTo(const CasoFalha& c, std::ostream* os)
{
    *os << casos::citado(c.texto) << " em x = " << casos::numero(c.x);
}

class FalhaDeAvaliacao : public testing::TestWithParam<CasoFalha> {};

// lerFuncao runs outside EXPECT_THROW, so a Rejeicao there fails the test as an unexpected
// exception. Only the evaluation step may throw, and only FalhaAvaliacao.
TEST_P(FalhaDeAvaliacao, ParaOndeOIeeeSeguiria)
{
    const auto& c = GetParam();
    const Expressao f = lerFuncao(c.texto);
    EXPECT_THROW(avaliarFuncao(f, c.x), FalhaAvaliacao) << c.texto << " em " << c.x;
}

// Each row is a point where plain IEEE arithmetic would yield an infinity, a NaN or a division by
// zero; the evaluator throws instead. Examples are 1/x at +0 and -0, sqrt(-1), and log(0). A
// negative base with a fractional exponent fails (-8**(1/3) has no real result here). Results that
// overflow also fail: exp(1000), sinh(1000), 10**400, hypot near the maximum double,
// degrees(1e308). Any function whose argument is infinite or NaN fails. log(2, x) at 1 fails,
// because the base's logarithm is zero.
INSTANTIATE_TEST_SUITE_P(
    Tabela, FalhaDeAvaliacao,
    testing::Values(
        CasoFalha{"1/x", 0}, CasoFalha{"1/x", -0.0}, CasoFalha{"sqrt(x)", -1}, CasoFalha{"log(x)", 0},
        CasoFalha{"x**(1/3)", -8}, CasoFalha{"exp(x)", 1000}, CasoFalha{"0**-1", 0},
        CasoFalha{"x**-2", 0}, CasoFalha{"10**400", 0}, CasoFalha{"(-10)**401", 0},
        // A not-a-number exponent is no whole number.
        CasoFalha{"(-2)**(1e308*10*0)", 0}, CasoFalha{"pow(x, 1e308*10*0)", -0.5},
        CasoFalha{"pow(x, 0.5)", -1}, CasoFalha{"log(x, 2)", -1}, CasoFalha{"log(2, x)", 1},
        CasoFalha{"log(2, x)", 0}, CasoFalha{"log10(x)", -1}, CasoFalha{"log2(x)", 0},
        CasoFalha{"asin(x)", 1.5}, CasoFalha{"acos(x)", -1.5}, CasoFalha{"acosh(x)", 0.5},
        CasoFalha{"atanh(x)", 1}, CasoFalha{"atanh(x)", -1}, CasoFalha{"sinh(x)", 1000},
        CasoFalha{"cosh(x)", -1000}, CasoFalha{"hypot(1.7e308, 1.7e308)", 0},
        CasoFalha{"degrees(1e308)", 0},
        // arguments that are not finite
        CasoFalha{"sin(1e308*10)", 0}, CasoFalha{"abs(x)", HUGE_VAL}, CasoFalha{"atan(x)", -HUGE_VAL},
        CasoFalha{"sqrt(x)", NAN}, CasoFalha{"atan2(1, x)", HUGE_VAL}, CasoFalha{"exp(1e999)", 0}));

// ---- Derivatives ----

struct CasoDerivada {
    const char* texto;
    double x;
    // A nullopt row expects FalhaAvaliacao from the derivative, even where f itself is defined, as
    // for abs or sqrt at 0.
    std::optional<double> esperado;  // nothing: the derivative's formula fails there
};

void PrintTo(const CasoDerivada& c, std::ostream* os)
{
    *os << casos::citado(c.texto) << " em x = " << casos::numero(c.x);
}

class Derivada : public testing::TestWithParam<CasoDerivada> {};

// The tolerance is 1e-12 scaled by the larger of 1 and the expected magnitude. For 0.25 it is
// 1e-12, and for 180/pi ≈ 57.3 it is about 5.7e-11.
TEST_P(Derivada, ValeOQueAsRegrasDao)
{
    const auto& c = GetParam();
    // The derivative is a new Expressao built from the parsed one. Only evaluating it at c.x can
    // fail, which is what the nullopt rows check.
    const Expressao d = derivarFuncao(lerFuncao(c.texto));
    if (c.esperado)
        EXPECT_NEAR(avaliarFuncao(d, c.x), *c.esperado, 1e-12 * std::max(1.0, std::fabs(*c.esperado)))
            << c.texto << " em " << c.x;
    else
        EXPECT_THROW(avaliarFuncao(d, c.x), FalhaAvaliacao) << c.texto << " em " << c.x;
}

// Used for the asin and acos rows: at 0.5, 1/sqrt(1 - 0.25) equals 2/sqrt(3).
const double raiz3 = std::sqrt(3.0);

// Worked values: for x**3 - 2*x - 5 at 2, 3·4 - 2 = 10. For x**x at 1, x**x·(ln x + 1) = 1. For
// 2**x at 3, 8·ln 2. For log(8, x) at 2, -ln 8/(x·ln²x) = -3/(2·ln 2). (-2)**x fails at 2, as its
// derivative needs the logarithm of a negative base. x**2 at 0 still gives 0.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Derivada,
    testing::Values(
        CasoDerivada{"x**3 - 2*x - 5", 2, 10}, CasoDerivada{"sin(x)", 0, 1}, CasoDerivada{"5", 7, 0},
        CasoDerivada{"5", 0, 0}, CasoDerivada{"pi", 1, 0}, CasoDerivada{"x**x", 1, 1},
        CasoDerivada{"abs(x)", 0, std::nullopt}, CasoDerivada{"abs(x)", -3, -1}, CasoDerivada{"fabs(x)", 2, 1},
        CasoDerivada{"sqrt(x)", 0, std::nullopt}, CasoDerivada{"sqrt(x)", 4, 0.25},
        CasoDerivada{"-x**2", 3, -6}, CasoDerivada{"x*x*x", 2, 12}, CasoDerivada{"1/x", 2, -0.25},
        CasoDerivada{"1/x", 0, std::nullopt}, CasoDerivada{"x/(x+1)", 1, 0.25},
        CasoDerivada{"2**x", 3, 8 * std::numbers::ln2}, CasoDerivada{"(-2)**x", 2, std::nullopt},
        CasoDerivada{"x**0.5", 0, std::nullopt}, CasoDerivada{"x**2", 0, 0}, CasoDerivada{"x**-1", 2, -0.25},
        CasoDerivada{"exp(2*x)", 0, 2}, CasoDerivada{"log(x)", 4, 0.25}, CasoDerivada{"log(x)", 0, std::nullopt},
        CasoDerivada{"log(x, 2)", 1, 1 / std::numbers::ln2}, CasoDerivada{"log(8, x)", 2, -3 / (2 * std::numbers::ln2)},
        CasoDerivada{"log10(x)", 1, 1 / std::numbers::ln10}, CasoDerivada{"log2(x)", 1, 1 / std::numbers::ln2},
        CasoDerivada{"cos(x)", pi / 2, -1}, CasoDerivada{"tan(x)", 0, 1}, CasoDerivada{"asin(x)", 0.5, 2 / raiz3},
        CasoDerivada{"acos(x)", 0.5, -2 / raiz3}, CasoDerivada{"asin(x)", 1, std::nullopt},
        CasoDerivada{"atan(x)", 1, 0.5}, CasoDerivada{"atan2(x, 1)", 0, 1}, CasoDerivada{"atan2(1, x)", 0, -1},
        CasoDerivada{"sinh(x)", 0, 1}, CasoDerivada{"cosh(x)", 0, 0}, CasoDerivada{"tanh(x)", 0, 1},
        CasoDerivada{"asinh(x)", 0, 1}, CasoDerivada{"acosh(x)", 2, 1 / raiz3}, CasoDerivada{"acosh(x)", 1, std::nullopt},
        CasoDerivada{"atanh(x)", 0.5, 4.0 / 3}, CasoDerivada{"degrees(x)", 5, 180 / pi},
        CasoDerivada{"radians(x)", 5, pi / 180}, CasoDerivada{"pow(x, 3)", 2, 12}, CasoDerivada{"hypot(x, 4)", 3, 0.6},
        CasoDerivada{"hypot(x, 0)", 0, std::nullopt}, CasoDerivada{"sin(x**2)", 0, 0},
        CasoDerivada{"x**sin(x)", pi / 2, 1}, CasoDerivada{"sqrt(1 + x**2)", 0, 0}));

// The derivative of 6x... rather, the second derivative of x**3 is 6x, which is 12 at 2.
// derivarFuncao must therefore accept its own output as input.
TEST(Derivada, DaDerivadaTambemSeDeriva)
{
    const Expressao d2 = derivarFuncao(derivarFuncao(lerFuncao("x**3")));
    EXPECT_DOUBLE_EQ(avaliarFuncao(d2, 2.0), 12.0);
}

// ---- Lists ----

struct CasoLista {
    const char* texto;
    // nullopt means lerLista must throw Rejeicao. Otherwise the vector must match exactly, element
    // by element.
    std::optional<std::vector<double>> esperado;  // nothing: rejected
};

void PrintTo(const CasoLista& c, std::ostream* os) { *os << casos::citado(c.texto); }

class LeituraDeLista : public testing::TestWithParam<CasoLista> {};

TEST_P(LeituraDeLista, SoListasDeUmaDimensao)
{
    const auto& c = GetParam();
    if (c.esperado)
        EXPECT_EQ(lerLista(c.texto), *c.esperado) << c.texto;
    else
        EXPECT_THROW(lerLista(c.texto), Rejeicao) << c.texto;
}

using L = std::vector<double>;

// Brackets are optional when a comma is present, and a single trailing comma is allowed. Elements
// are constant expressions evaluated while reading, such as pi/4 and sqrt(2). A bare "5" or "56"
// has neither brackets nor a comma and is refused. Empty elements, nesting, the variable x,
// parentheses, operators between lists, juxtaposed lists and semicolons are all refused.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraDeLista,
    testing::Values(
        CasoLista{"[2,5]", L{2, 5}}, CasoLista{"[1, 2, 3]", L{1, 2, 3}}, CasoLista{"1, 2, 3", L{1, 2, 3}},
        CasoLista{"[]", L{}}, CasoLista{" [ ] ", L{}}, CasoLista{"[1, 2,]", L{1, 2}}, CasoLista{"1, 2,", L{1, 2}},
        CasoLista{"5,", L{5}}, CasoLista{"[pi/4, sqrt(2)]", L{pi / 4, std::sqrt(2.0)}},
        CasoLista{"[-1, 2**-1, 1e-3, .5]", L{-1, 0.5, 0.001, 0.5}}, CasoLista{"[atan2(1, 1)]", L{pi / 4}},
        CasoLista{"[5,6]", L{5, 6}},
        // rejected
        CasoLista{"5", std::nullopt}, CasoLista{"56", std::nullopt}, CasoLista{"", std::nullopt},
        CasoLista{"[1, [2]]", std::nullopt}, CasoLista{"[x, 1]", std::nullopt}, CasoLista{"[1,,2]", std::nullopt},
        CasoLista{"[5,,6]", std::nullopt}, CasoLista{"1,,2", std::nullopt}, CasoLista{",1", std::nullopt},
        CasoLista{"[,]", std::nullopt}, CasoLista{",", std::nullopt}, CasoLista{"[1, 2", std::nullopt},
        CasoLista{"[5,6,   ", std::nullopt}, CasoLista{"1, 2]", std::nullopt}, CasoLista{"[1 2]", std::nullopt},
        CasoLista{"[1][2]", std::nullopt}, CasoLista{"(1, 2)", std::nullopt}, CasoLista{"[1]+[2]", std::nullopt},
        CasoLista{"2*[1]", std::nullopt}, CasoLista{"[1, 2],[3, 4]", std::nullopt},
        CasoLista{"[1,5; 2]", std::nullopt}, CasoLista{"[1,5 ; 2]", std::nullopt}));

// When the shape is valid but an element cannot be computed, the error is FalhaAvaliacao rather
// than Rejeicao. lerMatriz behaves the same way.
TEST(LeituraDeLista, NumeroQueNaoSeAvaliaEhFalha)
{
    EXPECT_THROW(lerLista("[1, 1/0]"), FalhaAvaliacao);
    EXPECT_THROW(lerLista("[sqrt(-1)]"), FalhaAvaliacao);
    EXPECT_THROW(lerMatriz("[1, 2],[3, log(0)]"), FalhaAvaliacao);
}

// The whole text is read, and its shape checked, before any number is evaluated: a
// number that would fail does not hide what is wrong with the text.
TEST(LeituraDeLista, TextoMalFormadoEhRejeitadoAntesDeAvaliar)
{
    for (const char* texto : {"[- --(2E2 / 0)\t,][]  ,", "[atanh (2), 0, 0 + e ;* .7]", "[1/0, 2", "[1/0, [2]]",
                              "[sqrt(-1)] 3"})
        EXPECT_THROW(lerLista(texto), Rejeicao) << texto;
    // Each text holds a row that would fail to evaluate. Unequal rows, a bare number row, a
    // trailing semicolon and a single row are all shape errors, so Rejeicao must come first.
    for (const char* texto : {"[1/0, 2],[3]", "[1/0, 2],3", "[log(0)],[1] ;", "[1/0, 2]"})
        EXPECT_THROW(lerMatriz(texto), Rejeicao) << texto;
}

// ---- Matrices ----

struct CasoMatriz {
    const char* texto;
    // nullopt means lerMatriz must throw Rejeicao.
    std::optional<std::vector<std::vector<double>>> esperado;
};

void PrintTo(const CasoMatriz& c, std::ostream* os) { *os << casos::citado(c.texto); }

class LeituraDeMatriz : public testing::TestWithParam<CasoMatriz> {};

TEST_P(LeituraDeMatriz, SequenciaDeLinhasIguais)
{
    const auto& c = GetParam();
    if (c.esperado)
        EXPECT_EQ(lerMatriz(c.texto), *c.esperado) << c.texto;
    else
        EXPECT_THROW(lerMatriz(c.texto), Rejeicao) << c.texto;
}

using M = std::vector<std::vector<double>>;

// A matrix is either at least two bracketed rows of equal length separated by commas, or one
// doubly bracketed list of rows. A single trailing comma and trailing spaces are allowed. "[1, 2]"
// and "[4]" are a single row and are refused, while "[[4]]" gives a 1×1 matrix. Three levels of
// brackets, a doubled comma, unequal rows and a variable are refused.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraDeMatriz,
    testing::Values(
        CasoMatriz{"[1, 2],[3, 4]", M{{1, 2}, {3, 4}}}, CasoMatriz{"[1, 2],[3, 4],", M{{1, 2}, {3, 4}}},
        CasoMatriz{"[[1, 2], [3, 4]]", M{{1, 2}, {3, 4}}}, CasoMatriz{"[[4]]", M{{4}}},
        CasoMatriz{"[[4],]", M{{4}}}, CasoMatriz{"[4],", M{{4}}},
        CasoMatriz{"[1, 2],[3, 4],   ", M{{1, 2}, {3, 4}}},
        CasoMatriz{"[2,5],[-1, pi]", M{{2, 5}, {-1, pi}}},
        // rejected
        CasoMatriz{"[1, 2]", std::nullopt}, CasoMatriz{"[4]", std::nullopt}, CasoMatriz{"[]", std::nullopt},
        CasoMatriz{"4", std::nullopt}, CasoMatriz{"", std::nullopt}, CasoMatriz{"[1, 2],[3]", std::nullopt},
        CasoMatriz{"[1, 2],3", std::nullopt}, CasoMatriz{"[[1], 2]", std::nullopt},
        CasoMatriz{"[[[1]]]", std::nullopt}, CasoMatriz{"[1, 2],,[3, 4]", std::nullopt},
        CasoMatriz{"[[1, 2],, [3, 4],]", std::nullopt}, CasoMatriz{"[x, 1],[2, 3]", std::nullopt}));

// ---- The conversion of the linear-system areas ----

struct CasoConversao {
    const char* area;     // "coeficientes" or "constantes"
    const char* digitado;
    const char* convertido;
    std::optional<M> matriz;  // coefficients: the matrix read, nothing when rejected
    std::optional<L> lista;   // constants: the list read, nothing when rejected
};

// Coefficients go through one substituir_caractere call, with ']' replaced by "],". Constants have
// ']' replaced by ',' and then '[' replaced by nothing. The table below pins the resulting texts,
// e.g. "[1, 2]\n[3, 4]\n" becomes "[1, 2],[3, 4]".
std::string converter(const CasoConversao& c)
{
    if (std::string(c.area) == "coeficientes")
        return substituir_caractere(c.digitado, ']', "],");
    return substituir_caractere(substituir_caractere(c.digitado, ']', ","), '[', "");
}

TEST(ConversaoDeAreas, TabelaDasFormasDigitadas)
{
    // Each row gives the typed text, the text after conversion, and what the matching reader must
    // return or refuse. The unused optional is left empty.
    const CasoConversao casos[] = {
        {"coeficientes", "[1, 2]\n[3, 4]\n", "[1, 2],[3, 4]", M{{1, 2}, {3, 4}}, {}},
        {"coeficientes", "[1, 2][3, 4]\n", "[1, 2],[3, 4]", M{{1, 2}, {3, 4}}, {}},
        {"coeficientes", "[1, 2] [3, 4]\n", "[1, 2], [3, 4]", M{{1, 2}, {3, 4}}, {}},
        {"coeficientes", "[1, 2]\n[3, 4]\n   ", "[1, 2],[3, 4],   ", M{{1, 2}, {3, 4}}, {}},
        {"coeficientes", "[1, 2],\n[3, 4]\n", "[1, 2],,[3, 4]", std::nullopt, {}},
        {"coeficientes", "[[1, 2], [3, 4]]\n", "[[1, 2],, [3, 4],]", std::nullopt, {}},
        {"coeficientes", "[4]\n", "[4]", std::nullopt, {}},
        {"coeficientes", "[[4]]\n", "[[4],]", M{{4}}, {}},
        {"coeficientes", "\n", "", std::nullopt, {}},
        {"constantes", "[5]\n[6]\n", "[5,6]", {}, L{5, 6}},
        {"constantes", "[5]\n[6]\n[7]\n", "[5,6,7]", {}, L{5, 6, 7}},
        {"constantes", "[5, 6]\n", "[5, 6]", {}, L{5, 6}},
        {"constantes", "5\n6\n", "56", {}, std::nullopt},
        {"constantes", "[5],\n[6]\n", "[5,,6]", {}, std::nullopt},
        {"constantes", "[5]\n[6]\n   ", "[5,6,   ", {}, std::nullopt},
        {"constantes", "\n", "", {}, std::nullopt},
    };
    for (const CasoConversao& c : casos) {
        // Labels every failure in this loop with the area and the typed text, since the rows have
        // no parameter names.
        SCOPED_TRACE(std::string(c.area) + ": " + c.digitado);
        const std::string convertido = converter(c);
        EXPECT_EQ(convertido, c.convertido);
        // Coefficient texts go to lerMatriz and constant texts to lerLista, the same split that
        // converter makes.
        if (std::string(c.area) == "coeficientes") {
            if (c.matriz)
                EXPECT_EQ(lerMatriz(convertido), *c.matriz);
            else
                EXPECT_THROW(lerMatriz(convertido), Rejeicao);
        } else {
            if (c.lista)
                EXPECT_EQ(lerLista(convertido), *c.lista);
            else
                EXPECT_THROW(lerLista(convertido), Rejeicao);
        }
    }
}

// As these expectations show, the first and last characters stay untouched and line breaks are
// dropped. "]]]" becomes "]],]", with only the middle ']' replaced. "[ação]" keeps its brackets
// while the 'a' between them changes.
TEST(ConversaoDeAreas, TextosCurtosFicamComoEstao)
{
    EXPECT_EQ(substituir_caractere("]]\n", ']', "],"), "]]");
    EXPECT_EQ(substituir_caractere("\r\n]\r\n", ']', ","), "]");
    EXPECT_EQ(substituir_caractere("]]]", ']', "],"), "]],]");
    EXPECT_EQ(substituir_caractere("[ação]", 'a', "A"), "[Ação]");
}

// ---- Single-number and whole-number fields ----

struct CasoNumero {
    const char* texto;
    std::optional<double> esperado;
};

void PrintTo(const CasoNumero& c, std::ostream* os) { *os << casos::citado(c.texto); }

class LeituraDeNumero : public testing::TestWithParam<CasoNumero> {};

// lerNumero accepts one decimal literal with an optional sign and surrounding spaces or tabs.
// Expressions, names, a decimal comma, inf and nan are refused. So are a space between sign and
// digits, an exponent without digits, and a trailing newline.
TEST_P(LeituraDeNumero, UmNumeroComSinalOpcional)
{
    const auto& c = GetParam();
    if (c.esperado)
        EXPECT_EQ(lerNumero(c.texto), *c.esperado) << c.texto;
    else
        EXPECT_THROW(lerNumero(c.texto), Rejeicao) << c.texto;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraDeNumero,
    testing::Values(CasoNumero{" 2.5 ", 2.5}, CasoNumero{" -3 ", -3}, CasoNumero{"1e-4", 1e-4},
                    CasoNumero{".5", 0.5}, CasoNumero{"+2.", 2}, CasoNumero{"\t12E+2\t", 1200},
                    CasoNumero{"2,5", std::nullopt}, CasoNumero{"0,001", std::nullopt}, CasoNumero{"pi", std::nullopt},
                    CasoNumero{"inf", std::nullopt}, CasoNumero{"nan", std::nullopt}, CasoNumero{"", std::nullopt},
                    CasoNumero{"  ", std::nullopt}, CasoNumero{"10**-4", std::nullopt}, CasoNumero{"- 2", std::nullopt},
                    CasoNumero{"2e", std::nullopt}, CasoNumero{"2.5\n", std::nullopt}, CasoNumero{"1/2", std::nullopt}));

struct CasoInteiro {
    const char* texto;
    // nullopt means lerInteiro must throw Rejeicao.
    std::optional<long long> esperado;
};

void PrintTo(const CasoInteiro& c, std::ostream* os) { *os << casos::citado(c.texto); }

class LeituraDeInteiro : public testing::TestWithParam<CasoInteiro> {};

TEST_P(LeituraDeInteiro, SinalEDigitos)
{
    const auto& c = GetParam();
    if (c.esperado)
        EXPECT_EQ(lerInteiro(c.texto), *c.esperado) << c.texto;
    else
        EXPECT_THROW(lerInteiro(c.texto), Rejeicao) << c.texto;
}

// Only an optional sign and digits are accepted, with surrounding spaces allowed. A decimal point,
// an exponent, inner space and a leading newline are refused. A 20-digit value beyond the long
// long range is also refused rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraDeInteiro,
    testing::Values(CasoInteiro{"10", 10}, CasoInteiro{"-3", -3}, CasoInteiro{"+3", 3}, CasoInteiro{" 0 ", 0},
                    CasoInteiro{"64", 64}, CasoInteiro{"10.0", std::nullopt}, CasoInteiro{"1e3", std::nullopt},
                    CasoInteiro{"", std::nullopt}, CasoInteiro{"-", std::nullopt}, CasoInteiro{"3 2", std::nullopt},
                    CasoInteiro{"99999999999999999999", std::nullopt}, CasoInteiro{"\n5", std::nullopt}));

}  // namespace
