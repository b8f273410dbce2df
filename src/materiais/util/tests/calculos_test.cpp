/*
 * Checks each Calculos step of the mix design on its own, against tables of typed inputs and
 * expected results. The steps are the water/cement ratio, the water and coarse-aggregate contents,
 * the cement and sand contents, the unit-mix text, three-decimal division, box counts and the stop
 * messages for values outside the tables. Each parameterised suite pairs a case struct with rotulo
 * or PrintTo, so a failing case prints its inputs, and casos::identificador turns the same label
 * into the case name. The contents case uses the numbers that the full chain in traco_test gives
 * for its worked case.
 */
#include "materiais/util/calculos/Calculos.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "materiais/util/calculos/CurvaAbrams.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"
#include "shell/numeros/tests/motivo.hpp"

namespace {

using materiais::Calculos;
using materiais::Padiola;

// ---- water/cement ratio ---------------------------------------------------------

struct CasoAC {
    const char* fck;
    double sd;
    const char* cimento;
    double ac;
};

// Quotes both texts so that spaces and signs, as in " +032 ", stay visible in the printed label
// and in the case name.
std::string rotulo(const CasoAC& c)
{
    return "fck " + casos::citado(c.fck) + ", sd " + casos::numero(c.sd) + ", cimento " + casos::citado(c.cimento);
}

void PrintTo(const CasoAC& c, std::ostream* os) { *os << rotulo(c); }

class FatorAC : public testing::TestWithParam<CasoAC> {};

TEST_P(FatorAC, LeiDeAbramsComDuasCasas)
{
    const auto& c = GetParam();
    // fck 25 with sd 4 gives fcj 31.6, and the ratio is kept to two decimals, so 0.504 becomes
    // 0.50 and 0.505 becomes 0.51.
    EXPECT_EQ(Calculos::fator_a_c(c.fck, c.sd, c.cimento), c.ac) << c.cimento << " " << c.fck;
}

// The last case reads the class text " +032 " as 32, so surrounding spaces, a plus sign and
// leading zeros are accepted, while "32.0" stops (see Falhas).
INSTANTIATE_TEST_SUITE_P(
    Tabela, FatorAC,
    testing::Values(CasoAC{"25", 4, "32", 0.50},  // 0.50403...
                    CasoAC{"25", 4, "26", 0.44}, CasoAC{"25", 5.5, "29", 0.45}, CasoAC{"25", 7, "35", 0.48},
                    CasoAC{"25", 5.5, "35", 0.51},  // 0.50505...
                    CasoAC{"25", 4, "38", 0.56}, CasoAC{"25", 4, "41", 0.59}, CasoAC{"25", 7, "44", 0.56},
                    CasoAC{"25", 4, " +032 ", 0.50}),
    [](const auto& i) { return casos::identificador(rotulo(i.param)); });

// CurvaAbrams keeps seven classes keyed by whole number. Its own fator_a_c returns the ratio
// unrounded, where Calculos::fator_a_c gives 0.50 for the same fcj and class.
TEST(FatorAC, CurvaDeAbramsDevolveORazaoSemArredondar)
{
    const materiais::CurvaAbrams curva;
    ASSERT_EQ(curva.coeficientes.size(), 7u);
    EXPECT_EQ(curva.coeficientes.at(32).k1, 123.6097);
    EXPECT_EQ(curva.coeficientes.at(32).k2, 14.971);
    // (log10 123.6097 − log10 31.6) / log10 14.971 = 0.50403..., checked to 1e-15.
    EXPECT_NEAR(curva.fator_a_c(31.6, "32"), 0.504033236612712, 1e-15);
}

TEST(FatorAC, Falhas)
{
    struct Caso {
        const char* fck;
        const char* cimento;
        const char* porque;
    };
    // fck 117.0097 plus 1.65 × 4 gives exactly k1 = 123.6097 of class 32, so the ratio is 0.
    // "-6.6" gives fcj 0 and "-10" gives −3.4, neither of which has a finite logarithm.
    for (const Caso& c : {Caso{"25", "30", "class not in the list"}, Caso{"25", "32.0", "class with a point"},
                          Caso{"25", "", "empty class"}, Caso{"25", "trinta", "class not a number"},
                          Caso{"2,5", "32", "decimal comma"}, Caso{"-6.6", "32", "fcj of zero"},
                          Caso{"-10", "32", "negative fcj"},
                          // a/c of 0 or less: no mix, instead of a negative cement content
                          Caso{"200", "32", "fcj above k1"}, Caso{"117.0097", "32", "fcj at k1: a/c 0.00"},
                          Caso{"1e500", "32", "infinite fcj"}})
        EXPECT_THROW(Calculos::fator_a_c(c.fck, 4, c.cimento), numeros::Falha) << c.porque;
}

// ---- water content --------------------------------------------------------------

struct CasoAgua {
    double abatimento;
    double dmax;
    double agua;
};

std::string rotulo(const CasoAgua& c)
{
    return "abatimento " + casos::numero(c.abatimento) + " mm, D " + casos::numero(c.dmax) + " mm";
}

void PrintTo(const CasoAgua& c, std::ostream* os) { *os << rotulo(c); }

class ConsumoDeAgua : public testing::TestWithParam<CasoAgua> {};

TEST_P(ConsumoDeAgua, TabelaPorAbatimentoEDiametro)
{
    const auto& c = GetParam();
    EXPECT_EQ(Calculos::consumo_de_agua(c.abatimento, c.dmax), c.agua) << c.abatimento << " mm, " << c.dmax << " mm";
}

// Slumps fall in bands that include their upper edge: at 19 mm, 60 gives 195 and 60.001 gives 200;
// at 38 mm, 80 gives 185 and 80.5 gives 190.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ConsumoDeAgua,
    testing::Values(CasoAgua{70, 19, 200}, CasoAgua{40, 9.5, 220}, CasoAgua{60, 19, 195}, CasoAgua{60.001, 19, 200},
                    CasoAgua{80, 38, 185}, CasoAgua{80.5, 38, 190}, CasoAgua{100, 25, 200},
                    CasoAgua{70, 12.5, 217.105},   // 225 + (200 − 225) / 9.5 × 3
                    CasoAgua{70, 19.04, 199.967},  // not rounded: between 19 and 25
                    CasoAgua{50, 35, 182.5}, CasoAgua{100, 19, 205}, CasoAgua{100, 38, 190}),
    [](const auto& i) { return casos::identificador(rotulo(i.param)); });

// ---- coarse aggregate -----------------------------------------------------------

struct CasoBrita {
    double mf;
    double dmax;
    double cb;  // with a unit mass of 1000 kg/m³: the volume × 1000
};

std::string rotulo(const CasoBrita& c)
{
    return "MF " + casos::numero(c.mf) + ", D " + casos::numero(c.dmax) + " mm";
}

void PrintTo(const CasoBrita& c, std::ostream* os) { *os << rotulo(c); }

class ConsumoDeBrita : public testing::TestWithParam<CasoBrita> {};

TEST_P(ConsumoDeBrita, LinhaPeloModuloDeFinuraArredondado)
{
    const auto& c = GetParam();
    EXPECT_EQ(Calculos::consumo_de_brita(c.mf, c.dmax, 1000), c.cb) << "MF " << c.mf << ", D " << c.dmax;
}

// The modulus is rounded to one decimal before a row is chosen, and an odd tenth takes the mean of
// its two neighbours: at 19 mm, 1.7 gives (750 + 770) / 2 = 760 and 2.1 gives (750 + 730) / 2 =
// 740.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ConsumoDeBrita,
    testing::Values(CasoBrita{1.8, 19, 770}, CasoBrita{2.0, 19, 750}, CasoBrita{2.6, 38, 765},
                    CasoBrita{3.6, 9.5, 465}, CasoBrita{1.6, 19, 750},  // below 1.8: row 1
                    CasoBrita{1.7, 19, 760},                            // odd: mean of rows 1 and 0
                    CasoBrita{2.5, 19, 700}, CasoBrita{1.9, 9.5, 635}, CasoBrita{3.5, 32, 650},
                    // the modulus is rounded on its binary value, ties to even
                    CasoBrita{2.15, 19, 740},   // 2.1: mean of rows 2 and 1
                    CasoBrita{2.25, 19, 730},   // 2.2: row 2
                    CasoBrita{2.35, 19, 710},   // 2.4: row 3
                    CasoBrita{1.84, 19, 770},   // 1.8
                    CasoBrita{2.04, 25, 775},   // 2.0
                    CasoBrita{3.65, 19, 590},   // 3.6 (just below on its binary value): the last row
                    // the size is rounded too
                    CasoBrita{2.6, 19.04, 690}, CasoBrita{2.6, 9.46, 565},
                    CasoBrita{2.6, 12.5, 604.474}, CasoBrita{2.5, 22, 712.5}),
    [](const auto& i) { return casos::identificador(rotulo(i.param)); });

TEST(ConsumoDeBrita, MultiplicaPelaMassaUnitariaComTresCasas)
{
    // At 2.6 and 19 mm the volume is 0.69, and 0.69 × 1450 = 1000.5. 1450.0007 gives 1000.50048,
    // which three decimals bring back to 1000.5.
    EXPECT_EQ(Calculos::consumo_de_brita(2.6, 19, 1450), 1000.5);
    EXPECT_EQ(Calculos::consumo_de_brita(2.6, 19, 1450.0007), 1000.5);
}

// Where the water and coarse-aggregate tables have no row or column, both steps stop and
// say which value is outside: any row taken instead would be a guess.
TEST(Tabelas, ParamForaDaTabela)
{
    struct Caso {
        std::function<void()> calculo;
        const char* motivo;
    };
    const auto agua = [](double abatimento, double dmax) {
        return [=] { Calculos::consumo_de_agua(abatimento, dmax); };
    };
    const auto brita = [](double mf, double dmax) { return [=] { Calculos::consumo_de_brita(mf, dmax, 1450); }; };
    // Each case wraps one call in a std::function so the same loop can run either step and compare
    // its whole stop message. That also checks the value as reported: 3.66 shows as 3.7, after
    // rounding.
    const Caso casos[] = {
        // slump: no row, whatever the size
        {agua(120, 19), "abatimento 120.0 mm fora da tabela de consumo de água (40 a 100 mm)"},
        {agua(30, 19), "abatimento 30.0 mm fora da tabela de consumo de água (40 a 100 mm)"},
        {agua(39.99, 38), "abatimento 39.99 mm fora da tabela de consumo de água (40 a 100 mm)"},
        {agua(100.001, 9.5), "abatimento 100.001 mm fora da tabela de consumo de água (40 a 100 mm)"},
        {agua(30, 12.5), "abatimento 30.0 mm fora da tabela de consumo de água (40 a 100 mm)"},
        {agua(70, 9.4), "diâmetro máximo 9.4 mm fora da tabela de consumo de água (9.5 a 38 mm)"},
        {agua(70, 38.1), "diâmetro máximo 38.1 mm fora da tabela de consumo de água (9.5 a 38 mm)"},
        {agua(70, -19), "diâmetro máximo -19.0 mm fora da tabela de consumo de água (9.5 a 38 mm)"},
        // fineness modulus above 3.6 after rounding, on a column or between two
        {brita(3.8, 19), "módulo de finura 3.8 fora da tabela de volume de brita (até 3.6)"},
        {brita(3.7, 19), "módulo de finura 3.7 fora da tabela de volume de brita (até 3.6)"},
        {brita(3.66, 38), "módulo de finura 3.7 fora da tabela de volume de brita (até 3.6)"},
        {brita(3.8, 12.5), "módulo de finura 3.8 fora da tabela de volume de brita (até 3.6)"},
        {brita(3.7, 22), "módulo de finura 3.7 fora da tabela de volume de brita (até 3.6)"},
        {brita(2.6, 9.4), "diâmetro máximo 9.4 mm fora da tabela de volume de brita (9.5 a 38 mm)"},
        {brita(2.6, 38.1), "diâmetro máximo 38.1 mm fora da tabela de volume de brita (9.5 a 38 mm)"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(casos::motivo(c.calculo), c.motivo);
}

// ---- contents, unit mix, boxes, water -------------------------------------------

TEST(Consumos, CasoTrabalhado)
{
    // 205 / 0.56 = 366.0714..., kept to three decimals as 366.071.
    EXPECT_EQ(Calculos::consumo_de_cimento(200, 0.5), 400);
    EXPECT_EQ(Calculos::consumo_de_cimento(205, 0.56), 366.071);
    // The expected value is (1 − 400/3100 − 1000.5/2700 − 200/1000) × 2650 = 0.300412 × 2650 =
    // 796.092: the volume left by cement, coarse aggregate and water, times the sand specific
    // mass.
    EXPECT_EQ(Calculos::consumo_de_areia(400, 3100, 1000.5, 2700, 200, 1000, 2650), 796.092);
    // Each content is divided by the cement content, with three decimals: 796.092 / 400 = 1.990
    // and 1000.5 / 400 = 2.501, followed by the ratio 0.5.
    EXPECT_EQ(Calculos::traco_medio(400, 796.092, 1000.5, 0.5), "Traço médio  1 : 1.990 : 2.501 : 0.500");
    EXPECT_EQ(Calculos::get_litros_agua(25, 3, 99.5115), "22.01 litros");
}

// The reported −498.788 is 1 − (400/3.1 + 1000.5/2.7 + 200/1000), the signed volume left, so a
// unit slip stands out in the message.
TEST(Consumos, VolumesAbsolutosAcimaDeUmMetroCubicoParam)
{
    // Specific masses typed in g/cm³: the volume left for the sand names the slip.
    EXPECT_EQ(casos::motivo([] { Calculos::consumo_de_areia(400, 3.1, 1000.5, 2.7, 200, 1000, 2.65); }),
              "cimento, brita e água somam mais de 1 m³: sobram -498.788 m³ para a areia");
    // 1500/3100 + 1000.5/2700 + 0.2 = 1.054 m³, which is above one, so the call stops. The next
    // call's volumes 0.5 + 0.25 + 0.25 sum to exactly 1 and return 0.
    EXPECT_THROW(Calculos::consumo_de_areia(1500, 3100, 1000.5, 2700, 200, 1000, 2650), numeros::Falha);
    // Exactly nothing left is a mix without sand, not a negative one.
    EXPECT_EQ(Calculos::consumo_de_areia(1000, 2000, 1000, 4000, 250, 1000, 2650), 0);
}

// Each zero divisor stops the call instead of giving an infinity: a ratio of 0, a zero cement or
// coarse specific mass, a zero cement content in the unit mix, and a zero divisor in divisao.
TEST(Consumos, DivisoresZeroParam)
{
    EXPECT_THROW(Calculos::consumo_de_cimento(200, 0), numeros::Falha);
    EXPECT_THROW(Calculos::consumo_de_areia(400, 0, 1000.5, 2700, 200, 1000, 2650), numeros::Falha);
    EXPECT_THROW(Calculos::consumo_de_areia(400, 3100, 1000.5, 0, 200, 1000, 2650), numeros::Falha);
    EXPECT_THROW(Calculos::traco_medio(0, 796.092, 1000.5, 0.5), numeros::Falha);
    EXPECT_THROW(Calculos::divisao(1, 0), numeros::Falha);
}

TEST(Divisao, TresCasasSobreOValorBinario)
{
    EXPECT_EQ(Calculos::divisao(1073, 400), "2.683");  // 2.6825 lies above the tie in binary
    EXPECT_EQ(Calculos::divisao(1, 8000), "0.000");     // 0.000125
    // Negative quotients keep their sign: −1/3 gives "-0.333".
    EXPECT_EQ(Calculos::divisao(-1, 3), "-0.333");
}

struct CasoPadiola {
    double massaUnitaria;
    double massa;
    Padiola padiola;
    std::string texto;
};

void PrintTo(const CasoPadiola& c, std::ostream* os)
{
    *os << casos::numero(c.massa) << " kg a " << casos::numero(c.massaUnitaria) << " kg/m3, padiola "
        << casos::citado(c.padiola.largura) << " X " << casos::citado(c.padiola.comprimento) << " X "
        << casos::citado(c.padiola.altura);
}

class Padiolas : public testing::TestWithParam<CasoPadiola> {};

TEST_P(Padiolas, QuantidadeEAltura)
{
    const auto& c = GetParam();
    // The expected texts fit a box count equal to the ceiling of volume over box volume, with h =
    // volume / (boxes × floor). For example, 99.5115 / 1500 m³ = 66341 cm³ against a 35 × 45 × 30
    // = 47250 cm³ box needs 2 boxes, filled to 66341 / 3150 = 21.06, shown as 21.1 cm.
    EXPECT_EQ(Calculos::padiolas_areia_ou_brita(c.massaUnitaria, c.massa, c.padiola), c.texto);
}

// With a unit mass of 1000 kg/m³ and a 10 × 10 cm floor, the fill height is 10 cm per kg.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Padiolas,
    testing::Values(CasoPadiola{1500, 99.5115, {"35", "45", "30"}, "2 padiolas com h = 21.1 cm"},
                    CasoPadiola{1450, 125.0625, {"35", "45", "30"}, "2 padiolas com h = 27.4 cm"},
                    CasoPadiola{1000, 3, {"10", "10", "30"}, "1 padiola com h = 30.0 cm"},
                    CasoPadiola{1000, 3.0000001, {"10", "10", "30"}, "2 padiolas com h = 15.0 cm"},
                    CasoPadiola{1000, 9.1, {"10", "10", "30"}, "4 padiolas com h = 22.8 cm"},
                    CasoPadiola{1000, 0.5, {" 10 ", "1e1", "30.0"}, "1 padiola com h = 5.0 cm"},
                    // a negative content (volumes above 1 m³) shows as one box
                    CasoPadiola{1000, -2, {"10", "10", "30"}, "1 padiola com h = -20.0 cm"},
                    CasoPadiola{1000, -2, {"10", "10", "0"}, "1 padiola com h = -20.0 cm"},
                    // the box count is the whole value of the double, every digit
                    CasoPadiola{1000, 1e300, {"10", "10", "1e-3"},
                                "10000000000000000610699776480364506904213085704515863812719128770699145421501"
                                "541054461895603243770556638739353307444575741831722668719553462632031991253638"
                                "597235713480763688482477422747721569639692426738805257643176588867453119191870"
                                "248852943967318023641486852283274009874954768880653247303478097127407616"
                                " padiolas com h = 0.0 cm"}));

TEST(Padiolas, Falhas)
{
    struct Caso {
        double massaUnitaria;
        Padiola padiola;
        const char* porque;
    };
    // Each call fills 3 kg, which is 3000 cm³ at 1000 kg/m³, so a zero height stops here, while
    // the table above shows a negative fill passing with one.
    for (const Caso& c : {Caso{0, {"10", "10", "30"}, "zero unit mass"},
                          Caso{1000, {"0", "10", "30"}, "zero width"},
                          Caso{1000, {"10", "0", "30"}, "zero length"},
                          Caso{1000, {"10", "10", "0"}, "zero height with a positive fill"},
                          Caso{1000, {"10", "10", "-0"}, "negative zero height"},
                          Caso{1000, {"1e999", "0", "30"}, "infinite times zero floor"},
                          Caso{1000, {"10", "10", "1e-320"}, "more boxes than a double holds"},
                          Caso{1000, {"dez", "10", "30"}, "width not a number"},
                          Caso{1000, {"10", "10,0", "30"}, "decimal comma"},
                          Caso{1000, {"10", "10", ""}, "empty height"}})
        EXPECT_THROW(Calculos::padiolas_areia_ou_brita(c.massaUnitaria, 3, c.padiola), numeros::Falha) << c.porque;
}

}  // namespace
