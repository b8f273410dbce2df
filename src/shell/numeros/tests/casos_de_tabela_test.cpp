#include "shell/numeros/tests/casos_de_tabela.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// ctest reads the test listing one line per case: a case's text must never break it.
TEST(CasosDeTabela, CitadoFicaNumaLinha)
{
    EXPECT_EQ(casos::citado("x\n"), "\"x\\n\"");
    EXPECT_EQ(casos::citado("\t12E+2\r"), "\"\\t12E+2\\r\"");
    EXPECT_EQ(casos::citado(std::string("a\0b", 3)), "\"a\\x00b\"");
    EXPECT_EQ(casos::citado("\"\\"), "\"\\\"\\\\\"");
    EXPECT_EQ(casos::citado(""), "\"\"");
    EXPECT_EQ(casos::citado("x²"), "\"x²\"");
}

TEST(CasosDeTabela, NumeroSemPontoZeroNosInteiros)
{
    EXPECT_EQ(casos::numero(70), "70");
    EXPECT_EQ(casos::numero(-2.5), "-2.5");
    EXPECT_EQ(casos::numero(1e300), "1e+300");
    EXPECT_EQ(casos::numero(-0.0), "-0");
    EXPECT_EQ(casos::numero(-HUGE_VAL), "-inf");
}

// Names keep apart the labels that differ only in a sign or a decimal point.
TEST(CasosDeTabela, IdentificadorSoComLetrasAlgarismosESublinhado)
{
    EXPECT_EQ(casos::identificador("a/c below zero"), "a_c_below_zero");
    EXPECT_EQ(casos::identificador("D -19 mm"), "D_m19_mm");
    EXPECT_EQ(casos::identificador("-inf"), "minf");
    EXPECT_EQ(casos::identificador("2.5"), "2p5");
    EXPECT_NE(casos::identificador("2.5"), casos::identificador("25"));
    EXPECT_EQ(casos::identificador("2-3"), "2_3");
    EXPECT_EQ(casos::identificador("\"x**2\" de \"0\""), "x_2_de_0");
    EXPECT_EQ(casos::identificador("x²"), "x");
    EXPECT_EQ(casos::identificador(" !? "), "vazio");
}

}  // namespace
