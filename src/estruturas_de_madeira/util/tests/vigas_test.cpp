/*
 * Unit tests for the beam checks of VerificacoesVigas. Each case builds an Entrada of geometry,
 * load and wood data, all as strings, and runs it through teste::rodar with verificarViga. The
 * result holds whether the run finished, the ordered list of fields it wrote, and the numeric
 * trace of W, Md, Vd and area. Complete cases compare every field. Partial cases break one input
 * and check how far the list got before the run stopped. Direct tests check the strength, modulus
 * and design-effort functions against their formulas.
 */
#include "estruturas_de_madeira/util/calculos/VerificacoesVigas.hpp"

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
using teste::Registro;
using teste::Resultado;
using teste::VigaGravada;
namespace V = VerificacoesVigas;

// The wood-type texts come from Tabelas itself, so the cases follow the table's spelling. The
// moisture texts must match exactly: a bare "2" stops the run.
const std::string grupo0 = std::string(Tabelas::listTipomadeira[0]);
const std::string grupo1 = std::string(Tabelas::listTipomadeira[1]);
const std::string umidade2 = "2 - (65 % < Uamb ≤ 75 %)";
const std::string umidade3 = "3 - (75 % < Uamb ≤ 85 %)";

// A 15 x 40 C24 beam spanning 3 m (comprimento is the span) that passes everything.
Entrada base()
{
    // Field order is (largura, comprimento, altura), then the two loads with their own
    // coefficients. The loads enter divided by 100, so "5" and "3" become 0.05 and 0.03 in the
    // worked numbers.
    return {{"15", "300", "40"},
            {"5", "3", "Longa duração", "1.4", "1.4"},
            {grupo0, umidade2, "C24 - Plantada"}};
}

// Every test goes through this wrapper, so all results come from the same entry point and the same
// gravação type.
Resultado rodar(const Entrada& e)
{
    return teste::rodar<VigaGravada>(e, V::verificarViga);
}

TEST(VerificacoesVigas, CasosCompletos)
{
    // The expected list runs h, l, c, area, two section checks, three design strengths, three
    // stresses, then three stress checks. τd follows 1.5·Vd/area, for example 1.5 × 16.8 / 600 =
    // 0.042, shown as 0.04. In the overloaded case σ = 2240 / 2250 ≈ 1.00 exceeds fc0d 0.73, so
    // both bending checks fail.
    const CasoCompleto casos[] = {
        // W = 15 x 40³ / 12 / 20 = 4000; Md = (0.05 + 0.03) x 300² / 8 x 1.4 = 1260;
        // Vd = 0.08 x 150 x 1.4 = 16.8; kmod = 0.7 x 0.9; fc0d = 0.63 x 21 / 18.
        {"atende a tudo",
         base(),
         {"h=40", "l=15", "c=300", "as=600.00", "v1cr1=Atende!", "v1cr2=Atende!", "fc0d=0.73", "ft0d=0.49",
          "fvd=0.14", "σNcd=0.32", "σNtd=0.32", "τd=0.04", "v2cr1=Atende!", "v2cr2=Atende!", "v2cr3=Atende!"},
         "W: 4000.0\nMd: 1260.0\nVd: 16.8\narea: 600.0\n"},
        {"flexão excessiva: compressão e tração falham",
         {{"15", "400", "30"}, {"5", "3", "Longa duração", "1.4", "1.4"}, {grupo0, umidade2, "C24 - Plantada"}},
         {"h=30", "l=15", "c=400", "as=450.00", "v1cr1=Atende!", "v1cr2=Atende!", "fc0d=0.73", "ft0d=0.49",
          "fvd=0.14", "σNcd=1.00", "σNtd=1.00", "τd=0.07", "v2cr1=Não atende!", "v2cr2=Não atende!",
          "v2cr3=Atende!"},
         "W: 2250.0\nMd: 2240.0\nVd: 22.4\narea: 450.0\n"},
        // A native class has ft0k 0: tension fails under any load.
        {"nativa, madeira recomposta, coeficientes diferentes",
         {{"12", "450", "25"}, {"2", "1.5", "Média duração", "1.4", "1.5"}, {grupo1, umidade3, "D40 - Nativa"}},
         {"h=25", "l=12", "c=450", "as=300.00", "v1cr1=Atende!", "v1cr2=Atende!", "fc0d=1.34", "ft0d=0.00",
          "fvd=0.20", "σNcd=1.02", "σNtd=1.02", "τd=0.06", "v2cr1=Atende!", "v2cr2=Não atende!",
          "v2cr3=Atende!"},
         "W: 1250.0\nMd: 1278.28125\nVd: 11.3625\narea: 300.0\n"},
        // Zero loads: every stress is 0, and 0 >= 0 passes even the native tension.
        {"cargas nulas, seção 10 x 4 pequena demais",
         {{"10", "450", "4"}, {"0", "0", "Média duração", "1.4", "1.5"}, {grupo1, umidade3, "D40 - Nativa"}},
         {"h=4", "l=10", "c=450", "as=40.00", "v1cr1=Não atende!", "v1cr2=Não atende!", "fc0d=1.34",
          "ft0d=0.00", "fvd=0.20", "σNcd=0.00", "σNtd=0.00", "τd=0.00", "v2cr1=Atende!", "v2cr2=Atende!",
          "v2cr3=Atende!"},
         "W: 26.666666666666668\nMd: 0.0\nVd: 0.0\narea: 40.0\n"},
        // H³ and C² are powers, not chains of products: L H H H would trace
        // W: 3378.4200000000005 and q C C Md: 1461.9429999999998.
        {"decimais: o traço sai das potências",
         {{"12", "457", "41.1"}, {"2.3", "1.7", "Longa duração", "1.4", "1.4"}, {grupo0, umidade2, "C24 - Plantada"}},
         {"h=41.1", "l=12", "c=457", "as=493.20", "v1cr1=Atende!", "v1cr2=Atende!", "fc0d=0.73", "ft0d=0.49",
          "fvd=0.14", "σNcd=0.43", "σNtd=0.43", "τd=0.04", "v2cr1=Atende!", "v2cr2=Atende!", "v2cr3=Atende!"},
         "W: 3378.42\nMd: 1461.943\nVd: 12.796\narea: 493.20000000000005\n"},
    };
    // Streaming c.nome into each expectation tags any failure with its case name.
    for (const CasoCompleto& c : casos) {
        const Resultado r = rodar(c.entrada);
        EXPECT_TRUE(r.terminou) << c.nome;
        EXPECT_EQ(r.registro, c.registro) << c.nome;
        EXPECT_EQ(r.traco, c.traco) << c.nome;
    }
}

// A 10 × 5 section (area 50) is the edge that passes both section checks, while 10 × 4 fails both.
// The span, even the non-numeric "vão", must not change the first six entries. ASSERT_GE guards
// the indexing when a run stops early.
TEST(VerificacoesVigas, SecaoLimiteAtendeEVaoNaoEntraNaSecao)
{
    for (const char* vao : {"1", "1e6", "vão"}) {
        Entrada e = base();
        e.geometria = {"10", vao, "5"};
        const Resultado r = rodar(e);
        ASSERT_GE(r.registro.size(), 6u) << vao;
        EXPECT_EQ(r.registro[3], "as=50.00") << vao;
        EXPECT_EQ(r.registro[4], "v1cr1=Atende!") << vao;
        EXPECT_EQ(r.registro[5], "v1cr2=Atende!") << vao;
    }
}

// With "Permanente" and moisture class 4, kmod = 0.3 × 0.9. All three strengths divide their table
// value by the same 1.8 and then by 10.
TEST(VerificacoesVigas, ResistenciasUsamOMesmoCoeficiente1_8)
{
    const DadosCarregamento carga{"0", "0", "Permanente", "1", "1"};
    const DadosDaMadeira madeira{grupo1, "4 - (Uamb > 85 %)", "D70 - Plantada"};
    const double kmod = 0.3 * 0.9;
    EXPECT_DOUBLE_EQ(V::tensaoResistente_fc0d(carga, madeira), kmod * 34 / 1.8 / 10);
    EXPECT_DOUBLE_EQ(V::tensaoResistente_ft0d(carga, madeira), kmod * 42 / 1.8 / 10);
    EXPECT_DOUBLE_EQ(V::tensaoResistente_fvd(carga, madeira), kmod * 5 / 1.8 / 10);
}

// Here W = L·H²/6 = 10·400/6. Md adds each load's q·C²/8 times its own coefficient. Vd uses q·C/2,
// that is 250 for C = 500.
TEST(VerificacoesVigas, EsforcosDeCalculo)
{
    const CarcGeometricas g{"10", "500", "20"};
    const DadosCarregamento q{"4", "2", "Permanente", "1.3", "1.5"};
    EXPECT_DOUBLE_EQ(V::getModuloW(g), 10.0 * 20 * 20 / 6);
    EXPECT_DOUBLE_EQ(V::getMd(g, q), 0.04 * 500 * 500 / 8 * 1.3 + 0.02 * 500 * 500 / 8 * 1.5);
    EXPECT_DOUBLE_EQ(V::getVd(g, q), 0.04 * 250 * 1.3 + 0.02 * 250 * 1.5);
}

TEST(VerificacoesVigas, ParaOndeFalhaEMantemOQueJaEscreveu)
{
    // The full run of the base beam is the reference: 15 entries, which each stopped run must
    // match as a prefix.
    const Registro completo = rodar(base()).registro;
    ASSERT_EQ(completo.size(), 15u);
    const std::string tracoCompleto = "W: 4000.0\nMd: 1260.0\nVd: 16.8\narea: 600.0\n";
    // A non-numeric height or width stops after h, l, c with no trace. A bad span, load or
    // coefficient stops after the section checks, with only W traced. A table text that does not
    // match exactly, even by one trailing blank, stops at the same point but after the whole trace
    // is written.
    const CasoParcial casos[] = {
        {"altura não numérica", [](Entrada& e) { e.geometria.altura = "4O"; }, 3, ""},
        {"largura com vírgula", [](Entrada& e) { e.geometria.largura = "15,0"; }, 3, ""},
        {"vão não numérico", [](Entrada& e) { e.geometria.comprimento = ""; }, 6, "W: 4000.0\n"},
        {"carga não numérica", [](Entrada& e) { e.carga.Ng = "cinco"; }, 6, "W: 4000.0\n"},
        {"coeficiente não numérico", [](Entrada& e) { e.carga.coefMajNq = "1,4"; }, 6, "W: 4000.0\n"},
        {"classe de carregamento com branco", [](Entrada& e) { e.carga.classeCarregamento = "Longa duração "; },
         6, tracoCompleto},
        {"nenhum tipo de madeira", [](Entrada& e) { e.madeira.tipoDeMadeira = ""; }, 6, tracoCompleto},
        {"classe de umidade desconhecida", [](Entrada& e) { e.madeira.classeUmidade = "2"; }, 6, tracoCompleto},
        {"classe de resistência editada", [](Entrada& e) { e.madeira.classeResistencia = "C24"; }, 6,
         tracoCompleto},
    };
    teste::conferirParadas(base(), completo, casos, rodar);
}

// H = 0 fails the section checks, then the modulus divides by zero: nothing of check 2.
TEST(VerificacoesVigas, AlturaNulaParaNoModulo)
{
    Entrada e = base();
    e.geometria.altura = "0";
    const Resultado r = rodar(e);
    EXPECT_FALSE(r.terminou);
    EXPECT_EQ(r.registro, (Registro{"h=0", "l=15", "c=300", "as=0.00", "v1cr1=Não atende!", "v1cr2=Não atende!"}));
    EXPECT_EQ(r.traco, "");
}

// L = 0 reaches the strengths, then the bending stress divides by zero.
TEST(VerificacoesVigas, LarguraNulaParaNaTensaoDeFlexao)
{
    Entrada e = base();
    e.geometria.largura = "0";
    const Resultado r = rodar(e);
    EXPECT_FALSE(r.terminou);
    EXPECT_EQ(r.registro, (Registro{"h=40", "l=0", "c=300", "as=0.00", "v1cr1=Não atende!", "v1cr2=Não atende!",
                                    "fc0d=0.73", "ft0d=0.49", "fvd=0.14"}));
    // W is L·H²/6, so L = 0 makes W and area 0, while Md and Vd do not depend on the section.
    EXPECT_EQ(r.traco, "W: 0.0\nMd: 1260.0\nVd: 16.8\narea: 0.0\n");
}

}  // namespace
