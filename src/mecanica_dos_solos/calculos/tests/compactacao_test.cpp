/*
 * Checks the compaction-curve calculation. Five moisture/density pairs are read from text and
 * fitted with a parabola a0 + a1·w + a2·w². The vertex of that parabola gives the optimum moisture
 * and the maximum density, and a 10000-point abscissa is built for drawing the curve. The tests
 * cover known results, an exactly recovered parabola, degenerate inputs that must throw
 * numeros::Falha, and read errors that must name the first bad field.
 */
#include "mecanica_dos_solos/calculos/Compactacao.hpp"

#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace mecanica_dos_solos::compactacao;

// Densities shared by the tests that vary only the moistures.
const std::array<double, kPontos> kDensidades{1.60, 1.70, 1.75, 1.72, 1.62};

Pontos pontos(std::array<double, kPontos> w, std::array<double, kPontos> rho = kDensidades)
{
    return {w, rho};
}

// From these five points the vertex sits at w ≈ 14.175 with ρ ≈ 1.747. textoLeitura prints three
// decimals.
TEST(Compactacao, ExemploEmPercentualDaOTimoEAMassaMaxima)
{
    const Parabola f = ajustar(pontos({10, 12, 14, 16, 18}));
    const Vertice v = vertice(f);
    EXPECT_EQ(textoLeitura(v.w_opt), "14.175");
    EXPECT_EQ(textoLeitura(v.rho_max), "1.747");
    // The vertex lies on the fitted parabola.
    EXPECT_NEAR(f(v.w_opt), v.rho_max, 1e-12);
}

// Scaling w by 0.01 scales w_opt to 0.14175, printed as "0.142". The density is unchanged.
TEST(Compactacao, TeoresEmFracaoDaoAMesmaMassaMaxima)
{
    const Vertice v = vertice(ajustar(pontos({0.10, 0.12, 0.14, 0.16, 0.18})));
    EXPECT_EQ(textoLeitura(v.w_opt), "0.142");
    EXPECT_EQ(textoLeitura(v.rho_max), "1.747");
}

// The vertex is w = −a1/(2·a2) = −0.2/(−0.02) = 10. There ρ = 1 + 2 − 1 = 2.
TEST(Compactacao, ParabolaExataERecuperada)
{
    // rho = 1 + 0.2 w - 0.01 w^2 through five points: the fit is exact.
    Pontos p;
    p.w = {2, 5, 9, 11, 17};
    for (int k = 0; k < kPontos; ++k)
        p.rho[k] = 1 + 0.2 * p.w[k] - 0.01 * p.w[k] * p.w[k];
    const Parabola f = ajustar(p);
    EXPECT_NEAR(f.a0, 1, 1e-9);
    EXPECT_NEAR(f.a1, 0.2, 1e-10);
    EXPECT_NEAR(f.a2, -0.01, 1e-12);
    const Vertice v = vertice(f);
    EXPECT_NEAR(v.w_opt, 10, 1e-8);
    EXPECT_NEAR(v.rho_max, 2, 1e-9);
}

// The interval ends at 1 when the largest moisture is at most 1, and at 100 otherwise. This holds
// even when every moisture is negative. The step is therefore end/9999.
TEST(Compactacao, IntervaloDeAmostragemPeloMaiorTeor)
{
    struct Caso {
        std::array<double, kPontos> w;
        double fim;
    };
    for (const Caso& c : {Caso{{0.1, 0.2, 0.3, 0.4, 0.5}, 1.0}, Caso{{0.1, 0.2, 0.3, 0.4, 1.0}, 1.0},
                          Caso{{0.1, 0.2, 0.3, 0.4, 1.0000001}, 100.0}, Caso{{10, 12, 14, 16, 18}, 100.0},
                          Caso{{-5, -4, -3, -2, -1}, 1.0}}) {
        const std::vector<double> x = amostragem(c.w);
        ASSERT_EQ(x.size(), 10000u);
        EXPECT_EQ(x.front(), 0.0);
        EXPECT_EQ(x.back(), c.fim);
        EXPECT_DOUBLE_EQ(x[1], c.fim / 9999);
        EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN among the moistures throws instead of producing an interval.
    EXPECT_THROW(amostragem({10, nan, 14, 16, 18}), numeros::Falha);
}

TEST(Compactacao, MatrizSingularPara)
{
    // Fewer than three distinct moistures: singular in exact arithmetic. Some of these
    // leave tiny non-zero pivots after rounding; the fit must still refuse them.
    for (const auto& w : std::array<std::array<double, kPontos>, 5>{{{1, 1, 1, 1, 1},
                                                                     {0, 0, 0, 0, 0},
                                                                     {10, 10, 10, 10, 10},
                                                                     {0.1, 0.3, 0.1, 0.3, 0.1},
                                                                     {12.3, 12.3, 17.9, 17.9, 12.3}}})
        EXPECT_THROW(ajustar(pontos(w)), numeros::Falha) << w[0] << " " << w[2];
    // Three distinct values are enough.
    EXPECT_NO_THROW(ajustar(pontos({0.1, 0.2, 0.3, 0.3, 0.3})));
}

// For {1, 0.5, 0}, −0.5/0 gives −inf. For the all-zero parabola, 0/0 gives nan.
TEST(Compactacao, RetaDaVerticeInfinitoOuIndefinido)
{
    // a2 == 0: divisions by zero give inf or nan, never a stop.
    const Vertice reta = vertice({1, 0.5, 0});
    EXPECT_EQ(textoLeitura(reta.w_opt), "-inf");
    EXPECT_EQ(textoLeitura(reta.rho_max), "-inf");
    const Vertice nula = vertice({0, 0, 0});
    EXPECT_EQ(textoLeitura(nula.w_opt), "nan");
    EXPECT_EQ(textoLeitura(nula.rho_max), "nan");
}

// Blanks around a number are accepted and exponents are read. The error message names the field by
// kind and 1-based position.
TEST(Compactacao, LeituraParaNoPrimeiroTextoInvalido)
{
    const std::array<std::string, kPontos> teor{"10", " 12 ", "1.4e1", "16", "18"};
    const std::array<std::string, kPontos> meas{"1.60", "1.70", "1.75", "1.72", "1.62"};
    const Pontos p = lerPontos(teor, meas);
    EXPECT_EQ(p.w[1], 12);
    EXPECT_EQ(p.w[2], 14);
    EXPECT_EQ(p.rho[4], 1.62);

    // Returns the failure's text, or an empty string when reading succeeds. The find() checks
    // below then fail visibly on an empty result.
    auto falha = [&](std::array<std::string, kPontos> t, std::array<std::string, kPontos> m) -> std::string {
        try {
            lerPontos(t, m);
        } catch (const numeros::Falha& e) {
            return e.what();
        }
        return "";
    };
    auto semTeor3 = teor;
    semTeor3[2] = "";
    auto virgula = meas;
    virgula[0] = "1,60";
    // The moistures are read before the densities: teor3 is reported first.
    EXPECT_NE(falha(semTeor3, virgula).find("teor3"), std::string::npos);
    EXPECT_NE(falha(teor, virgula).find("meas1"), std::string::npos);
}

}  // namespace
