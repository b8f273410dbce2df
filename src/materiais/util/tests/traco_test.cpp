/*
 * Runs the whole calcularTraco chain on the text inputs of one worked case and checks what it
 * writes to its five outputs and to its log stream, in order. rodar collects every write with its
 * output's label and turns a numeros::Falha into the parou flag, so a test sees both the results
 * and how far the chain got. The failure table separates two groups of inputs. Those read before
 * the first write leave nothing written, and those read after the mix and box label leave exactly
 * those two.
 */
#include "materiais/util/calculos/TracoConcreto.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"

namespace {

using namespace materiais;

// The worked case: sand 2.6 / 1500 / 3 % / 2650, coarse 1450 / 19 mm / 2700,
// cement 32 / 3100, sd 4, fck 25, slump 70, box 35 × 45 × 30.
struct Entradas {
    // The defaults are the worked case, and each test changes only the fields it is about.
    std::string mf = "2.6", muAreia = "1500", umidade = "3", meAreia = "2650";
    std::string muBrita = "1450", diametro = "19", meBrita = "2700";
    std::string classe = "32", meCimento = "3100";
    double sd = 4;
    std::string fck = "25", abatimento = "70";
    std::string largura = "35", comprimento = "45", altura = "30";
};

using Escritas = std::vector<std::pair<std::string, std::string>>;

// Runs the chain and records what it wrote, in order; `parou` tells whether it stopped.
Escritas rodar(const Entradas& e, bool& parou, std::string* registro = nullptr)
{
    Escritas escritas;
    // Each callback appends (label, text) to escritas, which it holds by reference, so the
    // callbacks must not outlive this call.
    auto para = [&](const char* rotulo) {
        return [&escritas, rotulo](const std::string& t) { escritas.emplace_back(rotulo, t); };
    };
    // Aggregate initialisation binds the five callbacks by member position, so each label is right
    // only if it matches the member in that position.
    const SaidaTraco saida{para("traco"), para("padiola"), para("areia"), para("brita"), para("agua")};
    std::ostringstream out;
    // It is reset here so that a true left by the caller cannot survive a run that finishes.
    parou = false;
    try {
        calcularTraco(Areia(e.meAreia, e.mf, e.umidade, e.muAreia), Brita(e.meBrita, e.muBrita, e.diametro),
                      Cimento(e.meCimento, e.classe), Concreto(e.sd, e.fck, e.abatimento),
                      Padiola(e.largura, e.comprimento, e.altura), saida, out);
    } catch (const numeros::Falha&) {
        // Only numeros::Falha is caught, and the writes made before the stop stay in escritas.
        parou = true;
    }
    // The log is handed back whether or not the chain stopped.
    if (registro)
        *registro = out.str();
    return escritas;
}

TEST(Traco, CasoTrabalhadoEscreveNaOrdem)
{
    // It starts true so that only rodar's reset can make the check below pass.
    bool parou = true;
    std::string registro;
    const Escritas escritas = rodar(Entradas{}, parou, &registro);
    EXPECT_FALSE(parou);
    // The log gets one line, the fineness-modulus text exactly as typed.
    EXPECT_EQ(registro, "Areia: 2.6\n");
    // The box texts match what Padiolas gives for 99.5115 kg of sand and 125.0625 kg of coarse
    // aggregate, which are 796.092 / 8 and 1000.5 / 8.
    const Escritas esperado{{"traco", "Traço médio  1 : 1.990 : 2.501 : 0.500"},
                            {"padiola", "*Padiola: 35 X 45 X 30cm"},
                            {"areia", "2 padiolas com h = 21.1 cm"},
                            {"brita", "2 padiolas com h = 27.4 cm"},
                            {"agua", "22.01 litros"}};
    EXPECT_EQ(escritas, esperado);
}

TEST(Traco, TextosDaPadiolaEDoRegistroComoDigitados)
{
    // Spaces and exponent forms must parse as numbers while the label and log keep the typed text.
    // 4.5e1 is still a 45 cm length, so the sand boxes are unchanged.
    Entradas e;
    e.mf = " 2.60 ";
    e.largura = " 35.0";
    e.comprimento = "4.5e1";
    bool parou = true;
    std::string registro;
    const Escritas escritas = rodar(e, parou, &registro);
    EXPECT_FALSE(parou);
    EXPECT_EQ(registro, "Areia:  2.60 \n");
    ASSERT_EQ(escritas.size(), 5u);
    EXPECT_EQ(escritas[1].second, "*Padiola:  35.0 X 4.5e1 X 30cm");
    EXPECT_EQ(escritas[2].second, "2 padiolas com h = 21.1 cm");
}

TEST(Traco, BordasDasTabelasCalculam)
{
    struct Caso {
        const char* porque;
        std::function<void(Entradas&)> mudar;
        const char* traco;
        const char* agua;
    };
    for (const Caso& c : {
             // Slump 100 at 19 mm gives water 205, cement 410 and coarse 1000.5 / 410 = 2.440.
             // Sand is (1 − 410/3100 − 1000.5/2700 − 0.205) × 2650 / 410 = 1.889, so the edge row
             // is used and not rejected.
             Caso{"slump 100: the last water row", [](Entradas& e) { e.abatimento = "100"; },
                  "Traço médio  1 : 1.889 : 2.440 : 0.500", "22.17 litros"},
             Caso{"modulus 3.6: the last coarse row", [](Entradas& e) { e.mf = "3.6"; },
                  "Traço médio  1 : 2.346 : 2.139 : 0.500", "21.48 litros"},
         }) {
        Entradas e;
        c.mudar(e);
        bool parou = true;
        const Escritas escritas = rodar(e, parou);
        EXPECT_FALSE(parou) << c.porque;
        ASSERT_EQ(escritas.size(), 5u) << c.porque;
        EXPECT_EQ(escritas[0].second, c.traco) << c.porque;
        EXPECT_EQ(escritas[4].second, c.agua) << c.porque;
    }
}

// Each case changes one input and says whether the value that fails is read after the first two
// writes.
struct CasoFalha {
    const char* porque;
    std::function<void(Entradas&)> mudar;
    bool escreveTracoEPadiola;  // otherwise nothing is written
};

void PrintTo(const CasoFalha& c, std::ostream* os) { *os << c.porque; }

class TracoFalha : public testing::TestWithParam<CasoFalha> {};

TEST_P(TracoFalha, ParaOndeFalhaEGuardaOQueJaEscreveu)
{
    Entradas e;
    GetParam().mudar(e);
    // It starts false so the check below needs rodar to report the stop.
    bool parou = false;
    const Escritas escritas = rodar(e, parou);
    EXPECT_TRUE(parou);
    if (GetParam().escreveTracoEPadiola) {
        ASSERT_EQ(escritas.size(), 2u);
        EXPECT_EQ(escritas[0].first, "traco");
        // The box label repeats the sizes as typed, so it is written even when a size later fails
        // to parse or is zero.
        EXPECT_EQ(escritas[1], (std::pair<std::string, std::string>("padiola", "*Padiola: " + e.largura + " X " +
                                                                                 e.comprimento + " X " + e.altura + "cm")));
    } else {
        EXPECT_TRUE(escritas.empty());
    }
}

// Inputs needed for the ratio, the water, coarse, cement or sand contents stop before any write.
// The sand unit mass, moisture and box sizes stop after the mix and box label but before the sand
// boxes.
INSTANTIATE_TEST_SUITE_P(
    Tabela, TracoFalha,
    testing::Values(
        CasoFalha{"fck not a number", [](Entradas& e) { e.fck = "vinte"; }, false},
        CasoFalha{"fck empty", [](Entradas& e) { e.fck = ""; }, false},
        CasoFalha{"cement class not in the list", [](Entradas& e) { e.classe = "30"; }, false},
        CasoFalha{"cement class empty", [](Entradas& e) { e.classe = ""; }, false},
        CasoFalha{"fcj of zero", [](Entradas& e) { e.fck = "-6.6"; }, false},
        CasoFalha{"a/c below zero", [](Entradas& e) { e.fck = "200"; }, false},
        CasoFalha{"slump not a number", [](Entradas& e) { e.abatimento = "setenta"; }, false},
        CasoFalha{"slump above 100 on a column", [](Entradas& e) { e.abatimento = "120"; }, false},
        CasoFalha{"slump below 40 on a column", [](Entradas& e) { e.abatimento = "30"; }, false},
        CasoFalha{"slump outside, size between columns",
                  [](Entradas& e) {
                      e.abatimento = "30";
                      e.diametro = "12.5";
                  },
                  false},
        CasoFalha{"size above the table", [](Entradas& e) { e.diametro = "50"; }, false},
        CasoFalha{"size below the table", [](Entradas& e) { e.diametro = "5"; }, false},
        CasoFalha{"fineness modulus with a comma", [](Entradas& e) { e.mf = "2,6"; }, false},
        CasoFalha{"modulus above 3.6 on a column", [](Entradas& e) { e.mf = "3.8"; }, false},
        CasoFalha{"modulus rounding to 3.7", [](Entradas& e) { e.mf = "3.66"; }, false},
        CasoFalha{"modulus above 3.6, size between columns",
                  [](Entradas& e) {
                      e.mf = "3.8";
                      e.diametro = "12.5";
                  },
                  false},
        CasoFalha{"coarse unit mass not a number", [](Entradas& e) { e.muBrita = "x"; }, false},
        CasoFalha{"cement specific mass zero", [](Entradas& e) { e.meCimento = "0"; }, false},
        CasoFalha{"absolute volumes above 1 m3", [](Entradas& e) { e.meCimento = "300"; }, false},
        CasoFalha{"specific masses in g/cm3",
                  [](Entradas& e) {
                      e.meCimento = "3.1";
                      e.meBrita = "2.7";
                      e.meAreia = "2.65";
                  },
                  false},
        CasoFalha{"coarse specific mass not a number", [](Entradas& e) { e.meBrita = ""; }, false},
        CasoFalha{"sand specific mass not a number", [](Entradas& e) { e.meAreia = "2.650,0"; }, false},
        CasoFalha{"sand unit mass not a number", [](Entradas& e) { e.muAreia = "x"; }, true},
        CasoFalha{"sand unit mass zero", [](Entradas& e) { e.muAreia = "0"; }, true},
        CasoFalha{"moisture not a number", [](Entradas& e) { e.umidade = "3%"; }, true},
        CasoFalha{"box width zero", [](Entradas& e) { e.largura = "0"; }, true},
        CasoFalha{"box length not a number", [](Entradas& e) { e.comprimento = "quarenta"; }, true},
        CasoFalha{"box height zero with a positive fill", [](Entradas& e) { e.altura = "0"; }, true},
        CasoFalha{"box height empty", [](Entradas& e) { e.altura = ""; }, true}),
    [](const testing::TestParamInfo<CasoFalha>& i) { return casos::identificador(i.param.porque); });

}  // namespace
