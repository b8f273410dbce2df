// Trapezoid and Simpson rules: the worked examples with their exact texts, the
// standard-output table, the failures, and the order in which the sums are formed.
#include "calculo_numerico/Calculos/simpsonRepetido.hpp"
#include "calculo_numerico/Calculos/trapezioRepetido.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"
#include "shell/numeros/texto.hpp"
#include "shell/numeros/tests/motivo.hpp"

#include <gtest/gtest.h>
#include <ostream>

#include <string>

using namespace calculo_numerico;

namespace {
const std::string tituloTrapezio = "A Integral usando o Método do Trapézio Repetido Vale:\n";
const std::string tituloSimpson = "A Integral usando o Método de Simpson Repetido Vale:\n";
}  // namespace

struct CasoPontos {
    const char* x;
    const char* y;
    const char* inferior;
    const char* superior;
    const char* trapezio;
    const char* simpson;
};

void PrintTo(const CasoPontos& c, std::ostream* os)
{
    *os << "x " << casos::citado(c.x) << ", y " << casos::citado(c.y) << ", de " << casos::citado(c.inferior)
        << " a " << casos::citado(c.superior);
}

class IntegracaoPontos : public ::testing::TestWithParam<CasoPontos> {};

TEST_P(IntegracaoPontos, ValorNoTextoDoResultado)
{
    const auto& c = GetParam();
    EXPECT_EQ(trapezioDiscreto(c.x, c.y, c.superior, c.inferior).texto,
              tituloTrapezio + c.trapezio);
    EXPECT_EQ(simpsonDiscreto(c.x, c.y, c.superior, c.inferior).texto, tituloSimpson + c.simpson);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IntegracaoPontos,
    ::testing::Values(CasoPontos{"[0, 1, 2]", "[0, 1, 4]", "0", "2", "3.0", "2.6666666666666665"},
                      // The X values only count the points.
                      CasoPontos{"[5, 7, 30]", "[0, 1, 4]", "0", "2", "3.0", "2.6666666666666665"},
                      CasoPontos{"[0, 1, 2, 3, 4]", "[0, 1, 4, 9, 16]", "0", "4", "22.0",
                                 "21.333333333333332"},
                      // Further Y values are ignored.
                      CasoPontos{"[0, 1, 2]", "[0, 1, 4, 100]", "0", "2", "3.0",
                                 "2.6666666666666665"}));

TEST(IntegracaoPontos, LimiteDecimalSoNoTrapezio)
{
    EXPECT_EQ(trapezioDiscreto("[0, 1, 2]", "[0, 1, 4]", "2.5", "0").texto, tituloTrapezio + "3.75");
    EXPECT_THROW(simpsonDiscreto("[0, 1, 2]", "[0, 1, 4]", "2.5", "0"), numeros::Falha);
}

TEST(IntegracaoPontos, TabelaDaSaidaPadrao)
{
    // Abscissas are spread over the limits, not taken from X.
    EXPECT_EQ(trapezioDiscreto("[5, 7, 30]", "[0, 1, 4]", "2", "0").tabela,
              "i       xi      F(xi)\n"
              "  0       0.000000    0.000000\n"
              "  1       1.000000    1.000000\n"
              "  2       2.000000    4.000000\n");
}

TEST(IntegracaoPontos, Falhas)
{
    for (auto regra : {&trapezioDiscreto, &simpsonDiscreto}) {
        EXPECT_THROW(regra("[0]", "[0]", "1", "0"), numeros::Falha);             // one point
        EXPECT_THROW(regra("[0, 1, 2]", "[0, 1]", "1", "0"), numeros::Falha);    // too few Y
        EXPECT_THROW(regra("0 1 2", "[0, 1, 4]", "1", "0"), numeros::Falha);     // unreadable
        EXPECT_THROW(regra("[0, 1, 2]", "[0, 1, 4]", "", "0"), numeros::Falha);  // no limit
        EXPECT_THROW(regra("[0, 1, 2]", "[0, 1, 4]", "1", "a"), numeros::Falha);
    }
}

struct CasoFuncao {
    const char* funcao;
    const char* inferior;
    const char* superior;
    const char* n;
    const char* trapezio;
    const char* simpson;
};

std::string rotulo(const CasoFuncao& c)
{
    return casos::citado(c.funcao) + " de " + casos::citado(c.inferior) + " a " + casos::citado(c.superior) +
           ", n " + casos::citado(c.n);
}

void PrintTo(const CasoFuncao& c, std::ostream* os) { *os << rotulo(c); }

class IntegracaoFuncao : public ::testing::TestWithParam<CasoFuncao> {};

TEST_P(IntegracaoFuncao, ValorNoTextoDoResultado)
{
    const auto& c = GetParam();
    EXPECT_EQ(trapezioRepetido(c.funcao, c.superior, c.inferior, c.n).texto,
              tituloTrapezio + c.trapezio);
    EXPECT_EQ(simpsonRepetido(c.funcao, c.superior, c.inferior, c.n).texto,
              tituloSimpson + c.simpson);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IntegracaoFuncao,
    ::testing::Values(CasoFuncao{"x**2", "0", "1", "4", "0.34375", "0.3333333333333333"},
                      CasoFuncao{"x**2", "0", "1", "2", "0.375", "0.3333333333333333"},
                      // Limits reversed: the sign follows h.
                      CasoFuncao{"x**2", "1", "0", "4", "-0.34375", "-0.3333333333333333"}),
    [](const auto& i) { return casos::identificador(rotulo(i.param)); });

TEST(IntegracaoFuncao, TabelaDaSaidaPadrao)
{
    EXPECT_EQ(simpsonRepetido("x**2", "1", "0", "2").tabela,
              "i       xi      f(ci)\n"
              "  0       0.000000    0.000000\n"
              "  1       0.500000    0.250000\n"
              "  2       1.000000    1.000000\n");
}

TEST(IntegracaoFuncao, Falhas)
{
    for (auto regra : {&trapezioRepetido, &simpsonRepetido}) {
        EXPECT_THROW(regra("1/x", "1", "0", "4"), numeros::Falha);   // f fails at x = 0
        EXPECT_THROW(regra("x**2", "1", "0", "0"), numeros::Falha);  // no subinterval
        EXPECT_THROW(regra("x**2", "1", "0", "-1"), numeros::Falha);
        EXPECT_THROW(regra("x**2", "1", "0", "2.0"), numeros::Falha);
        EXPECT_THROW(regra("x^2", "1", "0", "2"), numeros::Falha);
        EXPECT_THROW(regra("x**2", "1", "0,5", "2"), numeros::Falha);
    }
}

// Simpson's rule pairs the intervals: an odd count is refused on both sides, where the
// trapezoid rule, right for any count, still integrates.
TEST(IntegracaoSimpson, RecusaNumeroImparDeIntervalos)
{
    struct Caso {
        const char* funcao;
        const char* superior;
        const char* n;
        const char* trapezio;
    };
    // One subinterval: no interior point, the trapezoid's sum stays at zero.
    for (const Caso& c : {Caso{"x**2", "1", "1", "0.5"}, Caso{"x**2", "1", "3", "0.35185185185185186"},
                          Caso{"x**2", "3", "3", "9.5"}}) {
        SCOPED_TRACE(std::string(c.funcao) + " de 0 a " + c.superior + ", n " + c.n);
        EXPECT_EQ(trapezioRepetido(c.funcao, c.superior, "0", c.n).texto, tituloTrapezio + c.trapezio);
        EXPECT_THROW(simpsonRepetido(c.funcao, c.superior, "0", c.n), numeros::Falha);
    }
    // Four points, three intervals: the values of x² at 0…3, whose integral is 9.
    EXPECT_EQ(trapezioDiscreto("[0, 1, 2, 3]", "[0, 1, 4, 9]", "3", "0").texto, tituloTrapezio + "9.5");
    EXPECT_THROW(simpsonDiscreto("[0, 1, 2, 3]", "[0, 1, 4, 9]", "3", "0"), numeros::Falha);
    EXPECT_THROW(simpsonDiscreto("[0, 1]", "[0, 1]", "1", "0"), numeros::Falha);

    EXPECT_EQ(casos::motivo([] { simpsonRepetido("x**2", "1", "0", "3"); }),
              "a regra de Simpson precisa de um número par de intervalos (dados: 3)");
}

// The values below were worked out with the rules' own grouping; the alternatives named
// in each case give a different last digit, which the page would show.
TEST(OrdemDasSomas, TrapezioSomaExtremosEInteriorEmSeparado)
{
    // h · (F₀ + F_N) / 2 + h · (F₁ + … + F_{N−1}); h · (F₀/2 + Σ + F_N/2) gives
    // 0.12000000000000002.
    EXPECT_EQ(trapezioDiscreto("[0, 1, 2, 3, 4]", "[0.1, 0.2, 0.3, 0.4, 0.5]", "0.4", "0").texto,
              tituloTrapezio + "0.12000000000000001");
    // Interior summed left to right from zero: an exact sum gives 1000000000000000.4, the
    // grouping above 1000000000000000.0.
    EXPECT_EQ(numeros::curto(regraTrapezio(0.1, {1, 1e16, 1, 1, 1})), "1000000000000000.1");
}

TEST(OrdemDasSomas, SimpsonMultiplicaPorHAntesDeDividirPorTres)
{
    // h · (F₀ + F_last + S) / 3; (h / 3) · (…) gives 0.12.
    EXPECT_EQ(numeros::curto(regraSimpson(0.1, {0.1, 0.2, 0.3, 0.4, 0.5})), "0.12000000000000001");
}
