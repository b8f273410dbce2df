/*
 * Runs the column check verificarPilar from start to end over recording labels and compares the
 * writes and the traced standard output with expected values. It then tests single criteria at
 * their limits, the slenderness on the smaller side and the stress units. It also tests where a
 * bad input stops the check and what was already written. The expected records rely on one fixed
 * write order: h, l, c, area, two verdicts of verification 1, esbeltez and its verdict, fc0d, σNcd
 * and its verdict, kc and the last verdict. So an index or a count of writes tells how far the
 * check got.
 */
#include "estruturas_de_madeira/util/calculos/VerificacoesPilares.hpp"

#include <gtest/gtest.h>

#include <string>

#include "estruturas_de_madeira/util/calculos/Tabelas.hpp"
#include "estruturas_de_madeira/util/tests/EnsaioVerificacoes.hpp"
#include "estruturas_de_madeira/util/tests/RegistroDeEscritas.hpp"
#include "shell/numeros/falha.hpp"

namespace {

using namespace estruturas_de_madeira;
using teste::CasoCompleto;
using teste::CasoParcial;
using teste::Entrada;
using teste::PilarGravado;
using teste::Registro;
using teste::Resultado;
using teste::VereditoGravado;
using teste::RotuloGravado;
namespace V = VerificacoesPilares;

const std::string grupo0 = std::string(Tabelas::listTipomadeira[0]);
const std::string grupo1 = std::string(Tabelas::listTipomadeira[1]);
// The "≤" is part of the key; an ASCII "<=" would not be found.
const std::string umidade2 = "2 - (65 % < Uamb ≤ 75 %)";

// A 20 x 20 C24 column 3 m long that passes everything.
Entrada base()
{
    // Sides 20 and 20 cm, length 300 cm; 50 and 30 kN with factors 1.4, so the design load is 112
    // kN on 400 cm², which gives σNcd 0.28.
    return {{"20", "20", "300"},
            {"50", "30", "Longa duração", "1.4", "1.4"},
            {grupo0, umidade2, "C24 - Plantada"}};
}

Resultado rodar(const Entrada& e)
{
    return teste::rodar<PilarGravado>(e, V::verificarPilar);
}

// Builds the stability trace with each number as the check prints it at full precision; the "Bc =
// 0.2" opening is fixed and does not depend on the inputs.
std::string traco(const char* E, const char* lambdaRel, const char* f, const char* k,
                  const char* kc, const char* fc0d, const char* sigma)
{
    return std::string("Testes \nBc = 0.2\nE005=") + E + "\nλrel =" + lambdaRel + "\nfc0_k =" + f +
           "\nK=" + k + "\nkc=" + kc + "\ntensão resistente=" + fc0d +
           "\ntensão solicitante=" + sigma + "\n";
}

// First case worked: esbeltez = 300 x sqrt(12) / 20 = 51.96; fc0d = 0.7 x 0.9 x 21 / 1.4 / 10 =
// 0.945, shown as 0.95.
TEST(VerificacoesPilares, CasosCompletos)
{
    const CasoCompleto casos[] = {
        {"atende a tudo",
         base(),
         {"h=300", "l=20", "c=20", "as=400.00", "v1cr1=Atende!", "v1cr2=Atende!", "esbeltez=51.96",
          "v2cr1=Atende!", "fc0d=0.95", "σNcd=0.28", "v3cr1=Atende!", "kc=0.77", "v4cr1=Atende!"},
         traco("7400.0", "0.8811012084487255", "21.0", "0.9462797906097749", "0.7743550275438098",
               "0.9450000000000001", "0.28")},
        {"esmagamento e flambagem",
         {{"15", "15", "400"},
          {"100", "60", "Longa duração", "1.4", "1.4"},
          {grupo0, umidade2, "C24 - Plantada"}},
         {"h=400", "l=15", "c=15", "as=225.00", "v1cr1=Atende!", "v1cr2=Atende!",
          "esbeltez=92.38", "v2cr1=Atende!", "fc0d=0.95", "σNcd=1.00", "v3cr1=Não atende!",
          "kc=0.35", "v4cr1=Não atende!"},
         traco("7400.0", "1.5664021483532897", "21.0", "1.8534480600182297", "0.35158868410904387",
               "0.9450000000000001", "0.9955555555555555")},
        {"madeira recomposta D60 plantada",
         {{"12", "15", "350"},
          {"80", "40", "Permanente", "1.4", "1.5"},
          {grupo1, umidade2, "D60 - Plantada"}},
         {"h=350", "l=12", "c=15", "as=180.00", "v1cr1=Atende!", "v1cr2=Atende!",
          "esbeltez=101.04", "v2cr1=Atende!", "fc0d=0.65", "σNcd=0.96", "v3cr1=Não atende!",
          "kc=0.36", "v4cr1=Não atende!"},
         traco("14000.0", "1.5375828275753303", "32.0", "1.8058387585848068", "0.363255548435322",
               "0.6514285714285715", "0.9555555555555556")},
        {"seção pequena e esbelta, lados como digitados",
         {{" 4", "10.0", "5e2"},
          {"10", "0", "Instantânea", "1", "1"},
          {grupo0, "1 - (Uamb ≤ 65 %)", "C24 - Plantada"}},
         {"h=5e2", "l= 4", "c=10.0", "as=40.00", "v1cr1=Não atende!", "v1cr2=Não atende!",
          "esbeltez=433.01", "v2cr1=Não atende!", "fc0d=1.65", "σNcd=0.25", "v3cr1=Atende!",
          "kc=0.02", "v4cr1=Não atende!"},
         ""},
    };
    for (const CasoCompleto& c : casos) {
        const Resultado r = rodar(c.entrada);
        EXPECT_TRUE(r.terminou) << c.nome;
        EXPECT_EQ(r.registro, c.registro) << c.nome;
        // An empty expected trace checks only the fixed opening, so the full-precision numbers of
        // that case are not compared.
        if (!c.traco.empty())
            EXPECT_EQ(r.traco, c.traco) << c.nome;
        else
            EXPECT_EQ(r.traco.rfind("Testes \nBc = 0.2\n", 0), 0u) << c.nome;
    }
}

TEST(VerificacoesPilares, CargasNulasAtendemResistenciaEEstabilidade)
{
    Entrada e = base();
    e.carga.Ng = "0";
    e.carga.Nq = "0.0";
    const Resultado r = rodar(e);
    ASSERT_TRUE(r.terminou);
    // Index 9 is σNcd and 10 its verdict, in the write order above; 0 ≤ fc0d passes.
    EXPECT_EQ(r.registro[9], "σNcd=0.00");
    EXPECT_EQ(r.registro[10], "v3cr1=Atende!");
    EXPECT_EQ(r.registro[12], "v4cr1=Atende!");
    EXPECT_NE(r.traco.find("\ntensão solicitante=0.0\n"), std::string::npos);
}

// Only kmod1 changes with the group; the trace still opens with Bc 0.2 and the same E005.
TEST(VerificacoesPilares, SegundoGrupoMudaKmodMasNaoBetaC)
{
    Entrada e = base();
    e.madeira.tipoDeMadeira = grupo1;
    const Resultado r = rodar(e);
    ASSERT_TRUE(r.terminou);
    // 0.45 x 0.95 x 21 / 1.4 / 10
    EXPECT_EQ(r.registro[8], "fc0d=0.64");
    EXPECT_EQ(r.traco.rfind("Testes \nBc = 0.2\nE005=7400.0\n", 0), 0u);
}

// Verification 1 passes at 5 and fails at 4.999 whatever the second argument, so its limit is
// inclusive. The slenderness passes at exactly 140 and fails one double above it.
TEST(VerificacoesPilares, LimitesInclusivos)
{
    Registro reg;
    VereditoGravado v(reg, "v");
    RotuloGravado esbeltez(reg, "esbeltez");
    V::verificacao_1_criterio_1("5", "10", v);
    V::verificacao_1_criterio_2("5", "10", v);
    V::verificacao_1_criterio_1("4.999", "100", v);
    V::verificacao_1_criterio_2("4.999", "10", v);
    // H chosen so that H x sqrt(12) / 10 is exactly 140; the next double is above it.
    V::verificacao_2_criterio_1({"10", "10", "404.14518843273805"}, v, esbeltez);
    V::verificacao_2_criterio_1({"10", "10", "404.1451884327381"}, v, esbeltez);
    EXPECT_EQ(reg, (Registro{"v=Atende!", "v=Atende!", "v=Não atende!", "v=Não atende!",
                             "esbeltez=140.00", "v=Atende!", "esbeltez=140.00", "v=Não atende!"}));
    // Exact equality: the chosen H lands on 140.0 with no rounding.
    EXPECT_EQ(V::ebeltezMaxima({"10", "10", "404.14518843273805"}), 140.0);
}

TEST(VerificacoesPilares, EsbeltezUsaOMenorLado)
{
    // The smaller of the two sides is used, whichever field holds it.
    EXPECT_DOUBLE_EQ(V::ebeltezMaxima({"10", "20", "100"}), 100 * V::raiz12 / 10);
    EXPECT_DOUBLE_EQ(V::ebeltezMaxima({"25", "12.5", "100"}), 100 * V::raiz12 / 12.5);
}

TEST(VerificacoesPilares, ParaOndeFalhaEMantemOQueJaEscreveu)
{
    // The base run supplies the writes each stopped case must match before its stop.
    const Registro completo = rodar(base()).registro;
    ASSERT_EQ(completo.size(), 13u);
    // 3 writes means a stop at the area, after the sides are written as typed. 6 means a stop at
    // the slenderness, after verification 1. 8 means a stop at fc0d, where loads, factors, class
    // and wood are first read.
    const CasoParcial casos[] = {
        {"largura não numérica", [](Entrada& e) { e.geometria.largura = "2O"; }, 3},
        {"comprimento com vírgula", [](Entrada& e) { e.geometria.comprimento = "20,0"; }, 3},
        {"altura vazia", [](Entrada& e) { e.geometria.altura = ""; }, 6},
        {"carga não numérica", [](Entrada& e) { e.carga.Nq = "trinta"; }, 8},
        {"coeficiente não numérico", [](Entrada& e) { e.carga.coefMajNg = "1.4x"; }, 8},
        {"classe de carregamento com blank", [](Entrada& e) { e.carga.classeCarregamento = "Longa duração "; }, 8},
        {"nenhum tipo de madeira", [](Entrada& e) { e.madeira.tipoDeMadeira = ""; }, 8},
        {"classe de umidade desconhecida", [](Entrada& e) { e.madeira.classeUmidade = "2"; }, 8},
        {"classe de resistência editada", [](Entrada& e) { e.madeira.classeResistencia = "C24 - Plantada2"; }, 8},
    };
    // None of them reaches the stability trace.
    teste::conferirParadas(base(), completo, casos, rodar);
}

TEST(VerificacoesPilares, LadoNuloFalhaVerificacao1EParaNaEsbeltez)
{
    // A zero side gives area 0 and fails both criteria of verification 1; the run then stops
    // before esbeltez is written, six writes in all.
    Entrada e = base();
    e.geometria.largura = "0";
    const Resultado r = rodar(e);
    EXPECT_FALSE(r.terminou);
    EXPECT_EQ(r.registro, (Registro{"h=300", "l=0", "c=20", "as=0.00", "v1cr1=Não atende!",
                                    "v1cr2=Não atende!"}));
}

TEST(VerificacoesPilares, RaizDeNegativoParaAntesDoTracoEDeKc)
{
    // A negative length gives lambda_rel near -1, where k² - lambda_rel² < 0.
    Entrada e = base();
    // -170 x sqrt(12) / 10 = -58.89 passes the ≤ 140 limit, and 112 / 100 = 1.12 exceeds fc0d
    // 0.945.
    e.geometria = {"10", "10", "-170"};
    const Resultado r = rodar(e);
    EXPECT_FALSE(r.terminou);
    // Eleven writes: the stop comes after v3cr1 and before kc, and nothing of the stability trace
    // is printed.
    ASSERT_EQ(r.registro.size(), 11u);
    EXPECT_EQ(r.registro[6], "esbeltez=-58.89");
    EXPECT_EQ(r.registro[7], "v2cr1=Atende!");
    EXPECT_EQ(r.registro[10], "v3cr1=Não atende!");  // 112 kN on 100 cm²
    EXPECT_EQ(r.traco, "");
}

TEST(VerificacoesPilares, TensoesEmKNPorCm2)
{
    const DadosCarregamento carga{"10", "5", "Média duração", "1.4", "1.5"};
    // Design load 1.4 x 10 + 1.5 x 5 = 21.5 kN over 100 cm².
    EXPECT_DOUBLE_EQ(V::tensaoSolicitante(carga, 100), (14 + 7.5) / 100);
    const DadosDaMadeira madeira{grupo0, "3 - (75 % < Uamb ≤ 85 %)", "C30 - Plantada"};
    // kmod 0.8 x 0.8 for medium duration and humidity class 3; dividing by 10 turns the table
    // value into kN/cm².
    EXPECT_DOUBLE_EQ(V::tensaoResistente(carga, madeira), 0.8 * 0.8 * 23 / 1.4 / 10);
    // A zero area throws instead of returning an infinite stress.
    EXPECT_THROW(V::tensaoSolicitante(carga, 0), numeros::Falha);
}

}  // namespace
