/*
 * Table-driven tests for the readers that turn text into numbers. converterDecimal accepts only
 * plain decimal notation: an optional sign, blanks around the number, at most one point and an
 * optional exponent. converterInteiro accepts only signed digits that fit a long long. Each case
 * struct pairs a text with its expected optional value, and PrintTo makes gtest name a failing
 * case by its text. A last test switches to a comma locale to show that reading does not follow
 * it.
 */
#include "shell/numeros/leitura.hpp"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct CasoDecimal {
    const char* texto;
    std::optional<double> valor;
};

void PrintTo(const CasoDecimal& c, std::ostream* os)
{
    *os << '"' << c.texto << '"';
}

class ConversaoDecimal : public testing::TestWithParam<CasoDecimal> {};

TEST_P(ConversaoDecimal, AceitaSoAFormaDecimalSimples)
{
    const auto lido = numeros::converterDecimal(GetParam().texto);
    // ASSERT on presence first stops the case before an empty optional is dereferenced, when the
    // reader rejects a text the table accepts.
    ASSERT_EQ(lido.has_value(), GetParam().valor.has_value()) << GetParam().texto;
    if (lido)
        EXPECT_EQ(*lido, *GetParam().valor) << GetParam().texto;
}

// Overflow reads as ±HUGE_VAL and underflow as 0 rather than failing. Commas, hex, digit
// separators, the words inf and nan, and bare signs, points or exponents all give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ConversaoDecimal,
    testing::Values(CasoDecimal{"2.5", 2.5}, CasoDecimal{"  -2.5\t", -2.5}, CasoDecimal{"+3", 3.0},
                    CasoDecimal{".5", 0.5}, CasoDecimal{"5.", 5.0}, CasoDecimal{"1e-3", 1e-3},
                    CasoDecimal{"12E+2", 1200.0}, CasoDecimal{"0.1", 0.1},
                    CasoDecimal{"1e400", HUGE_VAL}, CasoDecimal{"-1e400", -HUGE_VAL},
                    CasoDecimal{"1e-400", 0.0}, CasoDecimal{"0.000e999", 0.0},
                    CasoDecimal{"2,5", std::nullopt}, CasoDecimal{"", std::nullopt},
                    CasoDecimal{"   ", std::nullopt}, CasoDecimal{".", std::nullopt},
                    CasoDecimal{"-", std::nullopt}, CasoDecimal{"1e", std::nullopt},
                    CasoDecimal{"1e+", std::nullopt}, CasoDecimal{"1.2.3", std::nullopt},
                    CasoDecimal{"inf", std::nullopt}, CasoDecimal{"nan", std::nullopt},
                    CasoDecimal{"1_000", std::nullopt}, CasoDecimal{"0x10", std::nullopt},
                    CasoDecimal{"2 5", std::nullopt}, CasoDecimal{"--2", std::nullopt}));

struct CasoInteiro {
    const char* texto;
    std::optional<long long> valor;
};

void PrintTo(const CasoInteiro& c, std::ostream* os)
{
    *os << '"' << c.texto << '"';
}

class ConversaoInteira : public testing::TestWithParam<CasoInteiro> {};

TEST_P(ConversaoInteira, SoDigitosComSinal)
{
    EXPECT_EQ(numeros::converterInteiro(GetParam().texto), GetParam().valor) << GetParam().texto;
}

// These are the long long bounds: 9223372036854775807 is accepted, and one more is rejected rather
// than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ConversaoInteira,
    testing::Values(CasoInteiro{"32", 32}, CasoInteiro{" -7 ", -7}, CasoInteiro{"+0", 0},
                    CasoInteiro{"3.0", std::nullopt}, CasoInteiro{"1e3", std::nullopt},
                    CasoInteiro{"", std::nullopt}, CasoInteiro{"-", std::nullopt},
                    CasoInteiro{"9223372036854775807", 9223372036854775807LL},
                    CasoInteiro{"9223372036854775808", std::nullopt}));

TEST(ConversaoDecimal, NaoSegueOLocaleDoProcesso)
{
    // Tries two locales that write decimal commas and skips when neither is installed. Under
    // either one the point must still read and the comma must still be rejected.
    if (!std::setlocale(LC_ALL, "pt_BR.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    EXPECT_EQ(numeros::converterDecimal("2.5"), 2.5);
    EXPECT_EQ(numeros::converterDecimal("2,5"), std::nullopt);
    // Puts the C locale back so later tests in the same process are unaffected.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
