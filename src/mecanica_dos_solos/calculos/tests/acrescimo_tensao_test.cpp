/*
 * Tests the stress-increase calculators, both from typed texts to read-out strings and through
 * their numeric functions. One table holds worked values for each load case, and a second holds
 * inputs that must stop with numeros::Falha. The remaining tests compare the rectangle and the
 * strips with sums of point and line loads over the loaded area. They also check symmetry,
 * continuity under the edges and the arctangent branch of the corner factor.
 */
#include "mecanica_dos_solos/calculos/AcrescimoTensao.hpp"

#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace acrescimo;

namespace {

constexpr double pi = 3.141592653589793;

// A captureless lambda converts to the function pointer conta. esperado is left empty where the
// call must throw.
struct Caso {
    const char* nome;
    std::string (*conta)();
    const char* esperado;
};

}  // namespace

// Worked values of each load case, through the typed texts to the read-out text.
TEST(AcrescimoTensao, ValoresConhecidos)
{
    // A negative z flips the sign of the point-load result, while the rectangle cases give the
    // same value for z and −z. Blanks, an exponent and a plus sign must read as plain numbers.
    const Caso casos[] = {
        {"pontual", [] { return calcular(TextosPontual{"100", "0", "0", "2"}); }, "11.9366"},
        {"pontual z<0", [] { return calcular(TextosPontual{"100", "0", "0", "-2"}); }, "-11.9366"},
        {"retângulo canto", [] { return calcular(TextosRetangular{"100", "0", "0", "2", "2", "2"}); }, "17.5221"},
        {"retângulo centro", [] { return calcular(TextosRetangular{"100", "1", "1", "2", "2", "2"}); }, "33.6108"},
        {"retângulo ao lado", [] { return calcular(TextosRetangular{"100", "3", "1", "2", "2", "2"}); }, "9.4660"},
        {"retângulo canto z<0", [] { return calcular(TextosRetangular{"100", "0", "0", "-2", "2", "2"}); }, "17.5221"},
        {"retângulo centro z<0", [] { return calcular(TextosRetangular{"100", "1", "1", "-2", "2", "2"}); }, "33.6108"},
        {"retângulo ao lado z<0", [] { return calcular(TextosRetangular{"100", "3", "1", "-2", "2", "2"}); }, "9.4660"},
        {"círculo", [] { return calcular(TextosCircular{"100", "0.2", "0.1"}); }, "30.0000"},
        {"linha vertical", [] { return calcular(TextosLinha{"100", "0", "1", "2"}); }, "20.3718"},
        {"linha inclinada", [] { return calcular(TextosLinha{"100", "30", "1", "2"}); }, "22.7355"},
        {"faixa centro", [] { return calcular(TextosFaixaUniforme{"100", "2", "0", "1"}); }, "81.8310"},
        {"faixa fora +", [] { return calcular(TextosFaixaUniforme{"100", "2", "2", "1"}); }, "8.3922"},
        {"faixa fora -", [] { return calcular(TextosFaixaUniforme{"100", "2", "-2", "1"}); }, "8.3922"},
        {"faixa dentro +", [] { return calcular(TextosFaixaUniforme{"100", "2", "0.5", "1"}); }, "73.4653"},
        {"faixa dentro -", [] { return calcular(TextosFaixaUniforme{"100", "2", "-0.5", "1"}); }, "73.4653"},
        {"faixa superfície dentro", [] { return calcular(TextosFaixaUniforme{"100", "2", "0.5", "0"}); }, "100.0000"},
        {"faixa superfície fora +", [] { return calcular(TextosFaixaUniforme{"100", "2", "2", "0"}); }, "0.0000"},
        {"faixa superfície fora -", [] { return calcular(TextosFaixaUniforme{"100", "2", "-2", "0"}); }, "0.0000"},
        {"faixa sob a borda +", [] { return calcular(TextosFaixaUniforme{"100", "2", "1", "1"}); }, "47.9740"},
        {"faixa sob a borda -", [] { return calcular(TextosFaixaUniforme{"100", "2", "-1", "1"}); }, "47.9740"},
        {"faixa sob a borda funda", [] { return calcular(TextosFaixaUniforme{"100", "2", "1", "2"}); }, "40.9155"},
        {"faixa larga sob a borda -", [] { return calcular(TextosFaixaUniforme{"80", "3", "-1.5", "0.75"}); }, "39.7534"},
        {"faixa larga sob a borda +", [] { return calcular(TextosFaixaUniforme{"80", "3", "1.5", "6"}); }, "21.9926"},
        {"faixa crescente", [] { return calcular(TextosFaixaCrescente{"100", "1", "2", "1.0", "0.5"}); }, "2.5231"},
        {"faixa crescente α<0", [] { return calcular(TextosFaixaCrescente{"100", "1", "2", "-1.0", "0.5"}); }, "2.5231"},
        {"brancos e expoente", [] { return calcular(TextosPontual{" 1e2 ", "0", "0.0", "+2"}); }, "11.9366"},
    };
    // The whole string is compared, so the count of decimals is checked along with the value.
    for (const Caso& c : casos)
        EXPECT_EQ(c.conta(), c.esperado) << c.nome;
}

// Each case's zero divisors, and texts that are not numbers, stop the calculation.
TEST(AcrescimoTensao, ParaOndeNaoHaValor)
{
    // The cases cover points on the load itself (z = 0 under a point, a line or a loaded strip
    // edge), a zero width, a decimal comma, an empty field, a word, inf, and fields as large as
    // 1e300.
    const Caso casos[] = {
        {"pontual na origem", [] { return calcular(TextosPontual{"100", "0", "0", "0"}); }, ""},
        {"retângulo z=0", [] { return calcular(TextosRetangular{"100", "1", "1", "0", "2", "2"}); }, ""},
        {"retângulo z=0 fora", [] { return calcular(TextosRetangular{"100", "5", "5", "0", "2", "2"}); }, ""},
        {"linha na origem", [] { return calcular(TextosLinha{"100", "30", "0", "0"}); }, ""},
        {"faixa borda carregada +", [] { return calcular(TextosFaixaUniforme{"100", "2", "1", "0"}); }, ""},
        {"faixa borda carregada -", [] { return calcular(TextosFaixaUniforme{"100", "2", "-1", "0"}); }, ""},
        {"faixa crescente B=0", [] { return calcular(TextosFaixaCrescente{"100", "0", "0", "1", "0.5"}); }, ""},
        {"vírgula", [] { return calcular(TextosCircular{"100", "0,2", "0.1"}); }, ""},
        {"vazio", [] { return calcular(TextosLinha{"100", "", "1", "2"}); }, ""},
        {"palavra", [] { return calcular(TextosFaixaCrescente{"cem", "1", "2", "1", "0.5"}); }, ""},
        {"infinito", [] { return calcular(TextosCircular{"inf", "0.2", "0.1"}); }, ""},
        {"estouro", [] { return calcular(TextosCircular{"1e300", "1e300", "1e300"}); }, ""},
    };
    for (const Caso& c : casos)
        EXPECT_THROW(c.conta(), numeros::Falha) << c.nome;
}

TEST(AcrescimoTensao, FatorDeCanto)
{
    // Beyond m²n² = S the arctangent takes the other branch.
    EXPECT_NEAR(fatorCanto(3, 3, 1), 0.2439, 5e-5);
    // The near check alone would accept values up to 0.24395; EXPECT_LT also keeps the result
    // under the 0.25 that very large sides approach.
    EXPECT_LT(fatorCanto(3, 3, 1), 0.25);
    EXPECT_NEAR(fatorCanto(1000, 1000, 1), 0.25, 1e-3);
    // The factor grows with the rectangle without jumping at m²n² = S.
    double anterior = 0;
    // Square sides from 0.1 to 20 in steps of 0.01 pass the point where m²n² = S, so a jump there
    // would break the strict increase.
    for (double lado = 0.1; lado < 20; lado += 0.01) {
        const double I = fatorCanto(lado, lado, 1);
        EXPECT_GT(I, anterior) << lado;
        anterior = I;
    }
    // A zero side gives exactly zero, while a zero depth throws.
    EXPECT_EQ(fatorCanto(0, 5, 2), 0.0);
    EXPECT_EQ(fatorCanto(5, 0, 2), 0.0);
    EXPECT_THROW(fatorCanto(1, 1, 0), numeros::Falha);
    // Sides for which S − m²n² is exactly zero in doubles: the arctangent's divisor.
    EXPECT_THROW(fatorCanto(1.0002, 70.714213917682869, 1), numeros::Falha);
    // areaRetangular must let the same stop reach its caller.
    EXPECT_THROW(areaRetangular(10, 1.0002, 70.714213917682869, 1, 5, 80), numeros::Falha);
}

// The rectangle adds up to the same stress wherever the point lies relative to it:
// compare every band with a direct sum of point loads over the loaded area.
TEST(AcrescimoTensao, RetanguloEmTodasAsFaixas)
{
    const double q = 50, L = 3, B = 2, z = 1.5;
    // Midpoint sum on a 600 x 600 grid: each cell carries q·(L/n)·(B/n) at its centre, so for i =
    // j = 0 that is 50 · 0.005 · 0.00333 at X = 0.0025, Y = 0.00167.
    auto direto = [&](double x, double y) {
        const int n = 600;
        double s = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double X = (i + 0.5) * L / n, Y = (j + 0.5) * B / n;
                s += cargaPontual(q * (L / n) * (B / n), x - X, y - Y, z);
            }
        return s;
    };
    // The x values lie before, on the near edge, inside, on the far edge and beyond 0..3; the y
    // values do the same against 0..2.
    for (double x : {-1.0, 0.0, 1.0, 3.0, 4.5})
        for (double y : {-2.0, 0.0, 0.7, 2.0, 3.0})
            EXPECT_NEAR(areaRetangular(q, x, y, z, L, B), direto(x, y), 1e-3) << x << ", " << y;
}

// The uniform strip against the line load summed across its width, and the
// increasing strip's α taken by absolute value.
TEST(AcrescimoTensao, FaixasContraLinhas)
{
    const double q = 80, B = 3, z = 2;
    // The strip spans −B/2..B/2 around x = 0. For i = 0, X = −1.5 + 0.5 · 3/4000 = −1.499625.
    for (double x : {-4.0, -1.0, 0.0, 0.3, 2.5}) {
        const int n = 4000;
        double s = 0;
        for (int i = 0; i < n; ++i) {
            const double X = -B / 2 + (i + 0.5) * B / n;
            s += linhaCarga(q * B / n, 0, x - X, z);
        }
        EXPECT_NEAR(faixaUniforme(q, B, x, z), s, 1e-5) << x;
        // The strip is symmetric: the stress at x equals the stress at −x.
        EXPECT_DOUBLE_EQ(faixaUniforme(q, B, x, z), faixaUniforme(q, B, -x, z)) << x;
    }
    // Right under an edge the stress joins its neighbours on both sides.
    for (double borda : {-B / 2, B / 2})
        for (double lado : {-1e-9, 1e-9})
            EXPECT_NEAR(faixaUniforme(q, B, borda, z), faixaUniforme(q, B, borda + lado, z), 1e-6) << borda << lado;
    // Only the size of α counts, so −0.7 and 0.7 give the same result.
    EXPECT_DOUBLE_EQ(faixaCrescente(10, 1, 2, -0.7, 0.2), faixaCrescente(10, 1, 2, 0.7, 0.2));
    // The arguments q = 2π and π/4 are chosen so the expected result is exactly −1, checked to
    // 1e-12.
    EXPECT_NEAR(faixaCrescente(2 * pi, 0, 1, 0.3, pi / 4), -1, 1e-12);
}
