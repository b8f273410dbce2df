/*
 * Table-driven tests for the writers that turn numbers into text. fixo rounds the exact binary
 * value with ties to even and right-aligns it in a width, inteiro pads whole numbers, and curto
 * gives the shortest text that reads back to the same double. Infinities become inf or -inf, and
 * any NaN becomes nan whatever its sign bit. A last test checks that the output keeps a decimal
 * point under a comma locale.
 */
#include "shell/numeros/texto.hpp"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

struct CasoFixo {
    double valor;
    int casas;
    const char* texto;
};

void PrintTo(const CasoFixo& c, std::ostream* os)
{
    *os << c.texto;
}

class Fixo : public testing::TestWithParam<CasoFixo> {};

TEST_P(Fixo, ArredondaOValorExatoComEmpateParaPar)
{
    EXPECT_EQ(numeros::fixo(GetParam().valor, GetParam().casas), GetParam().texto);
}

const double zero = 0.0;

// 1.40625 is exact in binary, so rounding it to four places is a true tie and goes to the even
// digit, giving 1.4062. For the same reason 0.5 and 2.5 go down to 0 and 2, while 1.5 goes up to
// 2.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Fixo,
    testing::Values(CasoFixo{1.40625, 4, "1.4062"},   // exact tie: even digit
                    CasoFixo{2.675, 2, "2.67"},       // 2.675 is 2.67499999... in binary
                    CasoFixo{0.5, 0, "0"}, CasoFixo{1.5, 0, "2"}, CasoFixo{2.5, 0, "2"},
                    CasoFixo{-0.0, 4, "-0.0000"}, CasoFixo{-0.00001, 4, "-0.0000"},
                    CasoFixo{1e22, 1, "10000000000000000000000.0"},
                    CasoFixo{HUGE_VAL, 2, "inf"}, CasoFixo{-HUGE_VAL, 3, "-inf"},
                    CasoFixo{std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
                    CasoFixo{-std::numeric_limits<double>::quiet_NaN(), 4, "nan"}));

TEST(Fixo, NanDeZeroSobreZeroNuncaTemSinal)
{
    // Reading through a volatile keeps the compiler from folding z / z, so the NaN comes from the
    // division at run time.
    volatile double z = zero;
    const double nan = z / z;  // x86 gives a NaN with the sign bit set
    EXPECT_EQ(numeros::fixo(nan, 4), "nan");
    EXPECT_EQ(numeros::curto(nan), "nan");
}

TEST(Fixo, LarguraAlinhaADireitaEAlargaQuandoPreciso)
{
    // 3.1416 is 6 characters, so 5 spaces pad it to 11. -1234567.5000 is 13 characters, wider than
    // 11, so it comes back whole.
    EXPECT_EQ(numeros::fixo(3.14159, 4, 11), "     3.1416");
    EXPECT_EQ(numeros::fixo(-1234567.5, 4, 11), "-1234567.5000");
    EXPECT_EQ(numeros::inteiro(7, 3), "  7");
    EXPECT_EQ(numeros::inteiro(1234, 3), "1234");
    EXPECT_EQ(numeros::inteiro(-5, 3), " -5");
}

struct CasoCurto {
    double valor;
    const char* texto;
};

void PrintTo(const CasoCurto& c, std::ostream* os)
{
    *os << c.texto;
}

class Curto : public testing::TestWithParam<CasoCurto> {};

TEST_P(Curto, TextoMaisCurtoQueReleOMesmoDouble)
{
    EXPECT_EQ(numeros::curto(GetParam().valor), GetParam().texto);
}

// Text stays positional for decimal exponents from -4 to 15. 0.0001 (exponent -4) and 1e15 stay
// positional, while 0.00001 (-5) and 1e16 switch to exponent form.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Curto,
    testing::Values(CasoCurto{7400.0, "7400.0"}, CasoCurto{100000.0, "100000.0"},
                    CasoCurto{0.0001, "0.0001"}, CasoCurto{0.00001, "1e-05"},
                    CasoCurto{1e16, "1e+16"}, CasoCurto{1.5e16, "1.5e+16"},
                    CasoCurto{1e15, "1000000000000000.0"}, CasoCurto{123456789012345678.0, "1.2345678901234568e+17"},
                    CasoCurto{0.1, "0.1"}, CasoCurto{0.1 + 0.2, "0.30000000000000004"},
                    CasoCurto{-2.5, "-2.5"}, CasoCurto{0.0, "0.0"}, CasoCurto{-0.0, "-0.0"},
                    CasoCurto{1.0 / 3.0, "0.3333333333333333"}, CasoCurto{12.34e-5, "0.0001234"},
                    CasoCurto{1e-300, "1e-300"}, CasoCurto{5e-324, "5e-324"},
                    CasoCurto{1.7976931348623157e308, "1.7976931348623157e+308"},
                    CasoCurto{HUGE_VAL, "inf"}, CasoCurto{-HUGE_VAL, "-inf"}));

TEST(TextoDeNumero, NaoSegueOLocaleDoProcesso)
{
    // Qt sets the C locale to the user's; a Portuguese one writes decimal commas.
    const char* locale = std::setlocale(LC_ALL, "pt_BR.UTF-8");
    if (!locale)
        locale = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!locale)
        GTEST_SKIP() << "no comma locale installed";
    EXPECT_EQ(numeros::fixo(2.5, 2), "2.50");
    EXPECT_EQ(numeros::fixo(1234567.25, 2, 11), " 1234567.25");
    EXPECT_EQ(numeros::curto(2.5), "2.5");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
