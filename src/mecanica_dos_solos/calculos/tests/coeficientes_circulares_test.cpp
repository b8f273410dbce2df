/*
 * Checks the circular-load coefficients A and B, which take depth z and offset r both in units of
 * the circle's radius. Under the centre they are checked against closed forms. Elsewhere their sum
 * is checked against a numerical sum of point loads. The tabulated values must have consistent
 * shapes, and lookups outside the table must fail with a readable reason.
 */
#include "mecanica_dos_solos/calculos/CoeficientesCirculares.hpp"

#include "mecanica_dos_solos/calculos/AcrescimoTensao.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/motivo.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace acrescimo;

// Under the centre both coefficients have closed forms.
TEST(CoeficientesCirculares, SobOCentro)
{
    // With r = 0 the closed forms give, for z = 1, A = 1 − 1/√2 ≈ 0.29289 and B = 1/2^1.5 ≈
    // 0.35355. These are the same numbers the table test expects.
    for (double z : {0.1, 0.5, 1.0, 2.0, 7.0}) {
        EXPECT_NEAR(coeficienteA(z, 0), 1 - z / std::sqrt(1 + z * z), 1e-9) << z;
        EXPECT_NEAR(coeficienteB(z, 0), z / std::pow(1 + z * z, 1.5), 1e-9) << z;
    }
}

// A + B off the centre, inside, on the rim and outside, against point loads summed
// over the circle.
TEST(CoeficientesCirculares, SomaIgualABoussinesq)
{
    // Midpoint rule over the unit disc on a 400 × 800 polar grid. Each cell's area, rho·Δrho·Δt,
    // is applied as a point load at the cell's centre. The offsets are taken from the point (r, 0,
    // z) where the stress is wanted.
    auto direto = [](double z, double r) {
        const int nr = 400, nt = 800;
        const double pi = 3.141592653589793;
        double s = 0;
        for (int i = 0; i < nr; ++i) {
            const double rho = (i + 0.5) / nr;
            for (int j = 0; j < nt; ++j) {
                const double t = (j + 0.5) * 2 * pi / nt;
                const double area = rho * (1.0 / nr) * (2 * pi / nt);
                s += cargaPontual(area, r - rho * std::cos(t), rho * std::sin(t), z);
            }
        }
        return s;
    };
    // The 2e-4 tolerance absorbs the grid's discretisation error. Offsets of 0, 0.6, 1, 1.5 and 3
    // cover the centre, the inside, the rim and the outside.
    for (double z : {0.5, 1.0, 2.5})
        for (double r : {0.0, 0.6, 1.0, 1.5, 3.0})
            EXPECT_NEAR(coeficienteA(z, r) + coeficienteB(z, r), direto(z, r), 2e-4) << z << ", " << r;
}

TEST(CoeficientesCirculares, NaSuperficieEComoOsDoisSeComportam)
{
    // At z = 0 the values are exact: 1 inside, 0.5 on the rim, 0 outside. B is 0 at the surface.
    EXPECT_EQ(coeficienteA(0, 0.5), 1.0);
    EXPECT_EQ(coeficienteA(0, 1), 0.5);
    EXPECT_EQ(coeficienteA(0, 2), 0.0);
    EXPECT_EQ(coeficienteB(0, 0.5), 0.0);
    // Just below the surface, A approaches its surface values.
    EXPECT_NEAR(coeficienteA(1e-3, 0.5), 1, 2e-3);
    EXPECT_NEAR(coeficienteA(1e-3, 1), 0.5, 2e-3);
    EXPECT_NEAR(coeficienteA(1e-3, 2), 0, 2e-3);
    // A falls with depth and with the offset.
    EXPECT_GT(coeficienteA(1, 0.5), coeficienteA(1, 1));
    EXPECT_GT(coeficienteA(1, 1), coeficienteA(1, 2));
    EXPECT_GT(coeficienteA(0.5, 1.2), coeficienteA(1, 1.2));
}

TEST(CoeficientesCirculares, Tabelas)
{
    // Each table has one row per depth and one column per offset. The row count is asserted so the
    // column checks cannot run past it.
    for (const TabelaCoeficientes* t : {&tabelaA(), &tabelaB()}) {
        ASSERT_EQ(t->valores.size(), t->profundidades.size());
        for (const auto& linha : t->valores)
            EXPECT_EQ(linha.size(), t->afastamentos.size());
    }
    EXPECT_EQ(consultar(tabelaA(), 1, 0), 0.29289);
    EXPECT_EQ(consultar(tabelaB(), 1, 0), 0.35355);
    EXPECT_EQ(consultar(tabelaA(), 0, 1), 0.5);
    // At z/a = 0.5 the closed forms give 1 − 0.5/√1.25 ≈ 0.55279 and 0.5/1.25^1.5 ≈ 0.35777, which
    // match the tabulated entries.
    EXPECT_EQ(consultar(tabelaA(), 0.5, 0), 0.55279);
    EXPECT_EQ(consultar(tabelaB(), 0.5, 0), 0.35777);
    EXPECT_EQ(consultar(tabelaB(), 0, 3), 0.0);
}

TEST(CoeficientesCirculares, ConsultaForaDaTabelaPara)
{
    // consultar accepts only depths and offsets that are in the table; anything else throws
    // numeros::Falha. NaN and negative depths fall into the same case.
    EXPECT_THROW(consultar(tabelaA(), 1.1, 0), numeros::Falha);  // no such row
    EXPECT_THROW(consultar(tabelaB(), 1, 0.5), numeros::Falha);  // no such column
    EXPECT_THROW(consultar(tabelaA(), -1, 0), numeros::Falha);
    EXPECT_THROW(consultar(tabelaA(), std::nan(""), 0), numeros::Falha);
    // The reason names the table and both values with one decimal place.
    EXPECT_EQ(casos::motivo([] { consultar(tabelaB(), 11, 0); }), "a tabela B não tem z/a = 11.0, r/a = 0.0");
}
