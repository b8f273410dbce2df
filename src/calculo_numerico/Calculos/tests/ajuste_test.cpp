// Polynomial fit: equation texts of exact fits, the minimum-norm answer when the degree
// reaches the number of points, the plot data and the refusals.
#include "calculo_numerico/Calculos/ajustePolinomial.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace calculo_numerico;

struct CasoAjuste {
    const char* x;
    const char* y;
    const char* grau;
    const char* equacao;
};

void PrintTo(const CasoAjuste& c, std::ostream* os)
{
    *os << "x " << casos::citado(c.x) << ", y " << casos::citado(c.y) << ", grau " << casos::citado(c.grau);
}

class AjusteEquacao : public ::testing::TestWithParam<CasoAjuste> {};

TEST_P(AjusteEquacao, TextoDaEquacao)
{
    const auto& c = GetParam();
    EXPECT_EQ(ajustePolinomial(c.x, c.y, c.grau).equacao, c.equacao);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteEquacao,
    ::testing::Values(
        CasoAjuste{"[0, 1, 2]", "[1, 3, 5]", "1", "y = 2.0000*x^1 + 1.0000"},
        CasoAjuste{"[-1, 0, 1, 2]", "[3.5, 0.5, -0.5, 0.5]", "2",
                   "y = 1.0000*x^2 + -2.0000*x^1 + 0.5000"},
        // Degree 0: the mean, and the constant alone.
        CasoAjuste{"[0, 1]", "[2, 4]", "0", "y = 3.0000"},
        // Least squares, not interpolation: the best line through four points.
        CasoAjuste{"[0, 1, 2, 3]", "[1, 2, 2, 4]", "1", "y = 0.9000*x^1 + 0.9000"},
        // Degree at or above the number of points: the minimum-norm solution of the
        // column-scaled system. Columns x², x, 1 over x = 0, 2 have lengths 4, 2, √2;
        // scaled, the shortest solution is (1, 1, √2), i.e. 0.25x² + 0.5x + 1 (an unscaled
        // minimum norm would give 0.4x² + 0.2x + 1).
        CasoAjuste{"[0, 2]", "[1, 3]", "2", "y = 0.2500*x^2 + 0.5000*x^1 + 1.0000"},
        // One point, a line: columns 3 and 1 scale to 1 and 1, shortest (3.5, 3.5).
        CasoAjuste{"[3]", "[7]", "1", "y = 1.1667*x^1 + 3.5000"},
        // Every x zero: the power columns are all zero and get zero coefficients.
        CasoAjuste{"[0, 0]", "[1, 3]", "2", "y = 0.0000*x^2 + 0.0000*x^1 + 2.0000"}));

TEST(Ajuste, GrauAltoAindaPassaPelosPontos)
{
    const auto r = ajustePolinomial("[0, 1, 2]", "[1, -1, 4]", "6");
    ASSERT_EQ(r.coeficientes.size(), 7u);
    for (std::size_t i = 0; i < r.pontosX.size(); ++i)
        EXPECT_NEAR(valorPolinomio(r.coeficientes, r.pontosX[i]), r.pontosY[i], 1e-9);
}

TEST(Ajuste, DadosDoGrafico)
{
    const auto r = ajustePolinomial("[2, 0, 1]", "[5, 1, 3]", "1");
    EXPECT_EQ(r.pontosX, (std::vector<double>{2, 0, 1}));
    ASSERT_EQ(r.curvaX.size(), 100u);
    EXPECT_EQ(r.curvaX.front(), -3.0);
    EXPECT_EQ(r.curvaX.back(), 5.0);
    EXPECT_NEAR(r.curvaY.front(), -5.0, 1e-12);
    EXPECT_NEAR(r.curvaY.back(), 11.0, 1e-12);
    EXPECT_EQ(r.traco.rfind("COEFICIENTES DOS POLINOMIOS:\n[", 0), 0u);
}

TEST(Ajuste, NegativoEZeroNegativoNaEquacao)
{
    EXPECT_EQ(equacaoPolinomio({1.0, -2.0, 0.5}), "y = 1.0000*x^2 + -2.0000*x^1 + 0.5000");
    EXPECT_EQ(equacaoPolinomio({-1e-12, 3.0}), "y = -0.0000*x^1 + 3.0000");
}

TEST(Ajuste, Recusas)
{
    EXPECT_THROW(ajustePolinomial("[]", "[]", "1"), numeros::Falha);
    EXPECT_THROW(ajustePolinomial("[0, 1, 2]", "[1, 3]", "1"), numeros::Falha);
    EXPECT_THROW(ajustePolinomial("[0, 1, 2]", "[1, 3, 5]", "-1"), numeros::Falha);
    EXPECT_THROW(ajustePolinomial("[0, 1, 2]", "[1, 3, 5]", "1.0"), numeros::Falha);
    EXPECT_THROW(ajustePolinomial("[0, 1, 2]", "[1, 3, 5]", ""), numeros::Falha);
    EXPECT_THROW(ajustePolinomial("0 1 2", "[1, 3, 5]", "1"), numeros::Falha);
    // Powers that overflow leave nothing to fit.
    EXPECT_THROW(ajustePolinomial("[1e200, 1]", "[1, 3]", "2"), numeros::Falha);
}
