// Thermal deformation of bars between walls: the frames of the animation (temperature,
// reaction, elongations), the drawing geometry, the refusals and IEEE arithmetic on
// zero or negative areas.
#include "calculo_numerico/Calculos/deform_term.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"
#include "shell/numeros/texto.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <ostream>

using namespace calculo_numerico;

namespace {

// Two steel bars of 1 m, 10 cm², heated from 20 to 70 °C against a 0.5 mm gap.
DeformTerm exemplo(const char* ti = "20", const char* tf = "70", const char* folga = "0.0005")
{
    return deformTerm(ti, tf, "[1, 1]", "[0.001, 0.001]", "[2e11, 2e11]", "[1.2e-5, 1.2e-5]", folga);
}

std::string kN(double R) { return numeros::fixo(R / 1000, 1) + "kN"; }
std::string graus(double t) { return numeros::fixo(t, 2); }

double somaDelta(const QuadroDeformacao& q) { return std::accumulate(q.delta.begin(), q.delta.end(), 0.0); }

}  // namespace

TEST(DeformTerm, ExemploAbreComAReacaoDaVariacaoInteira)
{
    const DeformTerm r = exemplo();
    ASSERT_EQ(r.quadros.size(), 101u);
    EXPECT_EQ(graus(r.quadros[0].deltaT), "0.00");
    EXPECT_EQ(kN(r.quadros[0].R), "70.0kN");
    EXPECT_EQ(r.quadros[0].delta, (std::vector<double>{0, 0}));
}

TEST(DeformTerm, ExemploFechaAFolgaNoPasso43)
{
    const DeformTerm r = exemplo();
    for (int k = 1; k <= 42; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(kN(r.quadros[k].R), "0.0kN");
        // Free growth: each bar lengthens by α ΔT L.
        EXPECT_DOUBLE_EQ(r.quadros[k].delta[0], 1.2e-5 * r.quadros[k].deltaT);
        EXPECT_LE(somaDelta(r.quadros[k]), 0.0005);
    }
    EXPECT_EQ(graus(r.quadros[42].deltaT), "20.71");
    EXPECT_EQ(graus(r.quadros[43].deltaT), "21.21");
    EXPECT_GT(r.quadros[43].R, 0);
    EXPECT_EQ(graus(r.quadros[100].deltaT), "50.00");
    EXPECT_EQ(kN(r.quadros[100].R), "70.0kN");
}

TEST(DeformTerm, FolgaFechadaAsBarrasOcupamAFolgaEAReacaoCresce)
{
    const DeformTerm r = exemplo();
    double anterior = 0;
    for (int k = 43; k <= 100; ++k) {
        SCOPED_TRACE(k);
        const auto& q = r.quadros[k];
        // The bars together lengthen by exactly the gap, each by half of it.
        EXPECT_NEAR(somaDelta(q), 0.0005, 1e-15);
        EXPECT_DOUBLE_EQ(q.delta[0], q.delta[1]);
        EXPECT_GT(q.R, anterior);
        anterior = q.R;
    }
    // The flexibility follows the lengthened bars: each 1 m + 0.25 mm, so a little less
    // than the 70 kN of the unstrained lengths.
    EXPECT_NEAR(r.quadros[100].R, 7e-4 / (2 * (1 + 2.5e-4) / 2e8), 1e-6);
    // The right bar ends at the right wall (the gap drawn 500 times larger).
    const auto& q = r.quadros[100];
    const QuadroEstrutura e = geometria(nbars, r.A, r.L, q.delta, r.g, q.deltaT, q.R);
    EXPECT_NEAR(e.barras[1].x0 + e.barras[1].largura, e.W, 1e-12);
    EXPECT_DOUBLE_EQ(e.barras[1].x0, e.barras[0].largura);
}

struct CasoSemReacao {
    const char* nome;
    const char* ti;
    const char* tf;
    const char* folga;
    int sinal;  // of the elongations after the first step
};

void PrintTo(const CasoSemReacao& c, std::ostream* os)
{
    *os << c.nome << ": ti " << casos::citado(c.ti) << ", tf " << casos::citado(c.tf) << ", folga "
        << casos::citado(c.folga);
}

class DeformTermSemReacao : public ::testing::TestWithParam<CasoSemReacao> {};

TEST_P(DeformTermSemReacao, AsBarrasSoMudamDeComprimento)
{
    const auto& c = GetParam();
    const DeformTerm r = exemplo(c.ti, c.tf, c.folga);
    for (int k = 1; k <= 100; ++k) {
        SCOPED_TRACE(k);
        const auto& q = r.quadros[k];
        EXPECT_EQ(kN(q.R), "0.0kN");
        EXPECT_DOUBLE_EQ(q.delta[1], 1.2e-5 * q.deltaT);
        if (k > 1)
            EXPECT_EQ((q.delta[0] > 0) - (q.delta[0] < 0), c.sinal);
    }
    EXPECT_EQ(kN(r.quadros[0].R), "0.0kN");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DeformTermSemReacao,
    ::testing::Values(CasoSemReacao{"folga_maior_que_a_dilatacao", "20", "70", "0.01", 1},
                      CasoSemReacao{"resfriamento", "70", "20", "0.0005", -1},
                      CasoSemReacao{"resfriamento_sem_folga", "70", "20", "0", -1},
                      CasoSemReacao{"mesma_temperatura", "20", "20", "0.0005", 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(DeformTerm, MesmaTemperaturaTodosOsQuadrosEmZero)
{
    const DeformTerm r = exemplo("35", "35");
    for (const auto& q : r.quadros)
        EXPECT_EQ(graus(q.deltaT), "0.00");
}

TEST(DeformTerm, TresBarrasEntramNaReacaoENaParede)
{
    const DeformTerm r =
        deformTerm("20", "70", "[1, 1, 1]", "[0.001, 0.001, 0.001]", "[2e11, 2e11, 2e11]", "[1.2e-5, 1.2e-5, 1.2e-5]", "0.0005");
    // (3 · 1.2e-5 · 50 − 0.0005) / (3 · 5e-9) = 86 666.7 N
    EXPECT_EQ(kN(r.quadros[0].R), "86.7kN");
    EXPECT_NEAR(somaDelta(r.quadros[100]), 0.0005, 1e-15);
    ASSERT_EQ(r.quadros[100].delta.size(), 3u);
    const QuadroEstrutura e = geometria(nbars, r.A, r.L, r.quadros[0].delta, r.g, 0, r.quadros[0].R);
    EXPECT_DOUBLE_EQ(e.W, 3 + 500 * 0.0005);
    EXPECT_EQ(e.barras.size(), 2u);
}

TEST(DeformTerm, UmNumeroSoValeParaTodasAsBarras)
{
    const DeformTerm umE = deformTerm("20", "70", "[1, 1]", "[0.001, 0.001]", "[2e11]", "[1.2e-5, 1.2e-5]", "0.0005");
    const DeformTerm doisE = exemplo();
    for (int k = 0; k <= 100; ++k) {
        EXPECT_EQ(umE.quadros[k].R, doisE.quadros[k].R);
        EXPECT_EQ(umE.quadros[k].delta, doisE.quadros[k].delta);
    }
    const DeformTerm umAlfa = deformTerm("20", "70", "[1, 1]", "[0.001, 0.001]", "[2e11, 2e11]", "[1.2e-5]", "0.0005");
    EXPECT_EQ(umAlfa.quadros[100].R, doisE.quadros[100].R);
}

TEST(DeformTerm, ListasQueNaoSeCombinam)
{
    EXPECT_EQ(comprimentoCombinado({{1, 2}, {3}, {4, 5}}), 2u);
    EXPECT_EQ(comprimentoCombinado({{1}, {3}}), 1u);
    EXPECT_EQ(comprimentoCombinado({{}, {3}}), 0u);
    EXPECT_THROW(comprimentoCombinado({{1, 2}, {1, 2, 3}}), numeros::Falha);
    EXPECT_THROW(comprimentoCombinado({{1, 2}, {}}), numeros::Falha);
}

struct CasoRecusa {
    const char* nome;
    const char* ti;
    const char* tf;
    const char* L;
    const char* A;
    const char* E;
    const char* alfa;
    const char* folga;
};

void PrintTo(const CasoRecusa& c, std::ostream* os)
{
    *os << c.nome << ": ti " << casos::citado(c.ti) << ", tf " << casos::citado(c.tf) << ", L "
        << casos::citado(c.L) << ", A " << casos::citado(c.A) << ", E " << casos::citado(c.E) << ", alfa "
        << casos::citado(c.alfa) << ", folga " << casos::citado(c.folga);
}

class DeformTermRecusa : public ::testing::TestWithParam<CasoRecusa> {};

TEST_P(DeformTermRecusa, TerminaSemQuadros)
{
    const auto& c = GetParam();
    EXPECT_THROW(deformTerm(c.ti, c.tf, c.L, c.A, c.E, c.alfa, c.folga), numeros::Falha);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DeformTermRecusa,
    ::testing::Values(
        CasoRecusa{"ti_vazia", "", "70", "[1, 1]", "[1, 1]", "[1, 1]", "[1, 1]", "0"},
        CasoRecusa{"tf_virgula", "20", "70,5", "[1, 1]", "[1, 1]", "[1, 1]", "[1, 1]", "0"},
        CasoRecusa{"folga_expressao", "20", "70", "[1, 1]", "[1, 1]", "[1, 1]", "[1, 1]", "1/2"},
        CasoRecusa{"lista_sem_colchetes", "20", "70", "5", "[1, 1]", "[1, 1]", "[1, 1]", "0"},
        CasoRecusa{"lista_aninhada", "20", "70", "[1, 1]", "[[1], 1]", "[1, 1]", "[1, 1]", "0"},
        CasoRecusa{"lista_com_x", "20", "70", "[1, 1]", "[1, 1]", "[x, 1]", "[1, 1]", "0"},
        CasoRecusa{"lista_vazia", "20", "70", "[1, 1]", "[1, 1]", "[1, 1]", "[]", "0"},
        CasoRecusa{"comprimentos_diferentes", "20", "70", "[1, 1, 1]", "[1, 1]", "[1, 1]", "[1, 1]", "0"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Geometria, ExemploAlturasParedesEBarras)
{
    const QuadroEstrutura e = geometria(2, {0.001, 0.004}, {1, 0.5}, {0.0001, -0.0002}, 0.0005, 12.5, 0);
    EXPECT_DOUBLE_EQ(e.W, 1.5 + 0.25);
    EXPECT_DOUBLE_EQ(e.H, 0.175);
    EXPECT_DOUBLE_EQ(e.hw, 1.75 * 0.175);
    ASSERT_EQ(e.barras.size(), 2u);
    // Heights go with the radius: four times the area, twice the height.
    EXPECT_DOUBLE_EQ(e.barras[0].altura, 0.175 / 2);
    EXPECT_DOUBLE_EQ(e.barras[1].altura, 0.175);
    EXPECT_DOUBLE_EQ(e.barras[0].x0, 0);
    EXPECT_DOUBLE_EQ(e.barras[0].largura, 1.05);
    EXPECT_DOUBLE_EQ(e.barras[1].x0, 1.05);
    EXPECT_DOUBLE_EQ(e.barras[1].largura, 0.4);
}

TEST(Geometria, MenosDeDuasBarrasNaoSeDesenham)
{
    EXPECT_THROW(geometria(2, {1, 1}, {1}, {0, 0}, 0, 0, 0), numeros::Falha);
    EXPECT_THROW(geometria(2, {1}, {1, 1}, {0, 0}, 0, 0, 0), numeros::Falha);
    EXPECT_THROW(geometria(2, {}, {}, {}, 0, 0, 0), numeros::Falha);
    // One length combines with two areas in the calculation, but the drawing needs two.
    const DeformTerm r = deformTerm("20", "70", "[1]", "[0.001, 0.001]", "[2e11]", "[1.2e-5]", "0");
    EXPECT_THROW(geometria(nbars, r.A, r.L, r.quadros[0].delta, r.g, 0, r.quadros[0].R), numeros::Falha);
}

TEST(DeformTerm, AreasEModulosNaoVerificados)
{
    // A zero area: infinite flexibility, no reaction; the bar is drawn flat.
    const DeformTerm zero = deformTerm("20", "70", "[1, 1]", "[0, 0.001]", "[2e11]", "[1.2e-5]", "0.0005");
    EXPECT_EQ(kN(zero.quadros[0].R), "0.0kN");
    const auto e = geometria(nbars, zero.A, zero.L, zero.quadros[0].delta, zero.g, 0, 0);
    EXPECT_EQ(e.barras[0].altura, 0);
    EXPECT_DOUBLE_EQ(e.barras[1].altura, e.H);
    // Opposite areas: the flexibilities cancel, the reaction is infinite and the
    // negative area's radius is not a number, so no height is.
    const DeformTerm neg = deformTerm("20", "70", "[1, 1]", "[-0.001, 0.001]", "[2e11]", "[1.2e-5]", "0.0005");
    EXPECT_EQ(kN(neg.quadros[0].R), "infkN");
    const auto n = geometria(nbars, neg.A, neg.L, neg.quadros[0].delta, neg.g, 0, neg.quadros[0].R);
    EXPECT_TRUE(std::isnan(n.barras[0].altura));
    EXPECT_TRUE(std::isnan(n.barras[1].altura));
    // Zero moduli everywhere: infinite flexibilities give no reaction at first; once
    // the gap closes, 0 · ∞ reaches the frames as not-a-number.
    const DeformTerm semE = deformTerm("20", "70", "[1, 1]", "[0.001, 0.001]", "[0]", "[1.2e-5]", "0.0005");
    EXPECT_EQ(kN(semE.quadros[0].R), "0.0kN");
    EXPECT_EQ(kN(semE.quadros[100].R), "nankN");
}
