#include "materiais/util/calculos/arredondamento.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "materiais/util/calculos/Calculos.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"

namespace {

using materiais::Calculos;

struct CasoFcj {
    std::string fck;
    double sd;
    double fcj;
};

// Some fck texts run to thousands of digits: their head and length tell them apart.
void PrintTo(const CasoFcj& c, std::ostream* os)
{
    const std::string fck = c.fck.size() <= 40 ? casos::citado(c.fck)
                                               : casos::citado(c.fck.substr(0, 12)) + "... (" +
                                                     std::to_string(c.fck.size()) + " caracteres)";
    *os << "fck " << fck << ", sd " << casos::numero(c.sd);
}

class Fcj : public testing::TestWithParam<CasoFcj> {};

// The expected values are decimal literals: the double nearest the exact decimal sum
// rounded half to even. Several of them differ by one thousandth from rounding the
// binary sum float(fck) + 1.65 * sd.
TEST_P(Fcj, SomaDecimalExataArredondadaATresCasas)
{
    const auto& c = GetParam();
    EXPECT_EQ(Calculos::getResistencia_de_dosagem_do_concreto(c.fck, c.sd), c.fcj) << c.fck << " sd " << c.sd;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Fcj,
    testing::Values(CasoFcj{"25", 4, 31.6}, CasoFcj{"25", 5.5, 34.075}, CasoFcj{"25", 7, 36.55},
                    CasoFcj{"20", 4, 26.6},
                    // exact ties go to the even digit...
                    CasoFcj{"25.0005", 4, 31.6}, CasoFcj{"25.0015", 4, 31.602}, CasoFcj{"25.0025", 4, 31.602},
                    // ...where the binary sum lies on either side of the tie
                    CasoFcj{"25.0035", 4, 31.604},   // binary: 31.603
                    CasoFcj{"25.0045", 4, 31.604},   // binary: 31.605
                    CasoFcj{"25.0005", 5.5, 34.076}, // binary: 34.075
                    CasoFcj{"25.0045", 5.5, 34.08},  // binary: 34.079
                    CasoFcj{"30.1245", 7, 41.674},   // binary: 41.675
                    CasoFcj{"20.0035", 4, 26.604},   // binary: 26.603
                    // a digit far beyond the tie still decides it
                    CasoFcj{"25.0005" + std::string(3000, '0') + "1", 4, 31.601},
                    CasoFcj{"25.0004" + std::string(3000, '9'), 4, 31.6},
                    // typed forms
                    CasoFcj{" 2.5e1 ", 4, 31.6}, CasoFcj{"+25.", 4, 31.6}, CasoFcj{".25E2", 4, 31.6},
                    CasoFcj{"0025.000", 7, 36.55}, CasoFcj{"1e-100000", 4, 6.6},
                    CasoFcj{"-1e-100000", 4, 6.6}, CasoFcj{"-10", 4, -3.4},
                    // sd enters with its exact binary value: 1.65 × 0.1 lies above 0.165
                    CasoFcj{"0.0015", 0.1, 0.167}));

TEST(Fcj, SomaQueArredondaAZeroPorBaixoGuardaOSinal)
{
    const double fcj = Calculos::getResistencia_de_dosagem_do_concreto("-6.6001", 4);
    EXPECT_EQ(fcj, 0.0);
    EXPECT_TRUE(std::signbit(fcj));
}

TEST(Fcj, ForaDoAlcanceDeUmDoubleDaInfinito)
{
    EXPECT_EQ(Calculos::getResistencia_de_dosagem_do_concreto("1e500", 4), HUGE_VAL);
    EXPECT_EQ(Calculos::getResistencia_de_dosagem_do_concreto("-1e99999999999999999999", 4), -HUGE_VAL);
    EXPECT_EQ(Calculos::getResistencia_de_dosagem_do_concreto("1e308", 4), 1e308);
}

TEST(Fcj, TextoQueNaoENumeroPara)
{
    for (const char* fck : {"", "  ", "25,5", "abc", "25 MPa", "inf", "nan", "1e", "--25"})
        EXPECT_THROW(Calculos::getResistencia_de_dosagem_do_concreto(fck, 4), numeros::Falha) << fck;
}

struct CasoArredondar {
    double valor;
    int casas;
    double esperado;
};

void PrintTo(const CasoArredondar& c, std::ostream* os)
{
    *os << casos::numero(c.valor) << " com " << c.casas << " casas";
}

class Arredondar : public testing::TestWithParam<CasoArredondar> {};

TEST_P(Arredondar, EscreveComNCasasELeDeVolta)
{
    EXPECT_EQ(materiais::arredondar(GetParam().valor, GetParam().casas), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Arredondar,
                         testing::Values(CasoArredondar{2.15, 1, 2.1},  // the double lies below 2.15
                                         CasoArredondar{2.25, 1, 2.2},  // exact tie, even digit
                                         CasoArredondar{2.35, 1, 2.4},  // the double lies above 2.35
                                         CasoArredondar{2.675, 2, 2.67}, CasoArredondar{0.504033, 2, 0.5},
                                         CasoArredondar{217.10526315789474, 3, 217.105},
                                         CasoArredondar{679.9999999999999, 3, 680.0},
                                         CasoArredondar{HUGE_VAL, 2, HUGE_VAL},
                                         CasoArredondar{-HUGE_VAL, 2, -HUGE_VAL}),
                         [](const auto& i) {
                             return casos::identificador(casos::numero(i.param.valor) + " casas " +
                                                         std::to_string(i.param.casas));
                         });

}  // namespace
