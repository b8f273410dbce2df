// Linear systems as the pages see them: the typed multi-line texts go through the same
// conversions as on the page, then through the solver, and the exact result text is
// compared.
#include "calculo_numerico/Calculos/Aula5_Gauss_Jacobi.hpp"
#include "calculo_numerico/Calculos/eliminacaoGaussiana.hpp"
#include "calculo_numerico/Calculos/sistemas_comum.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/casos_de_tabela.hpp"
#include "shell/numeros/tests/motivo.hpp"

#include <gtest/gtest.h>
#include <ostream>

#include <string>

using namespace calculo_numerico;

namespace {

std::string eliminar(const std::string& coefs, const std::string& consts)
{
    return eliminacaoGaussiana(converterCoeficientes(coefs), converterConstantes(consts));
}

std::string jacobi(const std::string& coefs, const std::string& consts, const std::string& n)
{
    return gaussJacobi(converterCoeficientes(coefs), converterConstantes(consts), n);
}

const std::string cabecalhoJacobi = "Iteração          Vetor solução x = [x1, x2,...]\n\n";

}  // namespace

struct CasoSistema {
    const char* coeficientes;
    const char* constantes;
    const char* vetor;
};

void PrintTo(const CasoSistema& c, std::ostream* os)
{
    *os << "A " << casos::citado(c.coeficientes) << ", b " << casos::citado(c.constantes);
}

class EliminacaoTexto : public ::testing::TestWithParam<CasoSistema> {};

TEST_P(EliminacaoTexto, MostraOVetorSolucao)
{
    const auto& c = GetParam();
    EXPECT_EQ(eliminar(c.coeficientes, c.constantes), std::string("Vetor solução x:\n\n") + c.vetor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EliminacaoTexto,
    ::testing::Values(
        CasoSistema{"[2, 1]\n[1, 3]\n", "[3]\n[5]\n", "[0.8000, 1.4000]"},
        // Zero pivot: rows 0 and 1 swap.
        CasoSistema{"[0, 1]\n[1, 1]\n", "[1]\n[2]\n", "[1.0000, 1.0000]"},
        CasoSistema{"[2, 1, -1]\n[-3, -1, 2]\n[-2, 1, 2]\n", "[8]\n[-11]\n[-3]\n",
                    "[2.0000, 3.0000, -1.0000]"},
        CasoSistema{"[2, 1, -1]\n[-3, -1, 2]\n[-2, 1, 2]\n", "[8, -11, -3]\n",
                    "[2.0000, 3.0000, -1.0000]"},
        CasoSistema{"[[4]]\n", "[8]\n", "[2.0000]"},
        // Rows typed on one line, and a trailing line of blanks, read the same.
        CasoSistema{"[2, 1][1, 3]\n", "[3]\n[5]\n", "[0.8000, 1.4000]"},
        CasoSistema{"[2, 1]\n[1, 3]\n   ", "[3]\n[5]\n", "[0.8000, 1.4000]"},
        // Singular systems are not detected: their zero divisions show.
        CasoSistema{"[1, 1]\n[1, 1]\n", "[1]\n[2]\n", "[-inf, inf]"},
        CasoSistema{"[1, 1]\n[1, 1]\n", "[2]\n[2]\n", "[nan, nan]"},
        // A zero column with no row to swap in: 0/0 spreads.
        CasoSistema{"[0, 1]\n[0, 1]\n", "[1]\n[1]\n", "[nan, nan]"},
        // A tiny negative value keeps its sign at 4 decimals.
        CasoSistema{"[[100000]]\n", "[-1e-9]\n", "[-0.0000]"}));

TEST(Eliminacao, TextosQueNaoFormamUmSistema)
{
    // Each of these ends the calculation before any text exists.
    const CasoSistema recusados[] = {
        {"[4]\n", "[8]\n", ""},                       // a list of numbers, not of rows
        {"[1, 2]\n", "[3]\n", ""},                    // a single row typed without [[ ]]
        {"[[1, 2], [3, 4]]\n", "[1]\n[2]\n", ""},     // the whole matrix as one nested list
        {"[1, 2],\n[3, 4]\n", "[1]\n[2]\n", ""},      // rows separated by commas
        {"[1, 2]\n[3]\n", "[1]\n[2]\n", ""},          // rows of unequal length
        {"[1, 2]\n[3, 4]\n", "1\n2\n", ""},           // constants without brackets
        {"[1, 2]\n[3, 4]\n", "[1]\n[2]\n[3]\n", ""},  // more constants than rows
        {"[1, 2]\n[3, 4]\n", "[1]\n", ""},            // fewer constants than rows
        {"[1, 2]\n[3, 4]\n", "[5]\n[6]\n   ", ""},    // a line of blanks after the constants
        {"\n", "\n", ""},                             // nothing typed
    };
    for (const auto& c : recusados)
        EXPECT_THROW(eliminar(c.coeficientes, c.constantes), numeros::Falha)
            << c.coeficientes << " | " << c.constantes;
}

// A non-square A would give as many values as it has rows, and they would solve
// nothing; both solvers refuse it and say its shape.
TEST(Sistemas, MatrizNaoQuadradaPara)
{
    struct Caso {
        const char* coeficientes;
        const char* constantes;
        const char* motivo;
    };
    const Caso casos[] = {
        {"[1, 0]\n[0, 1]\n[1, 1]\n", "[1]\n[2]\n[4]\n", "(dadas: 3 linhas e 2 colunas)"},
        {"[1, 0, 1]\n[0, 1, 1]\n", "[1]\n[1]\n", "(dadas: 2 linhas e 3 colunas)"},
        {"[4, 1, 1]\n[2, 5, 1]\n", "[9]\n[12]\n", "(dadas: 2 linhas e 3 colunas)"},
        {"[1]\n[2]\n", "[3]\n[4]\n", "(dadas: 2 linhas e 1 coluna)"},
        {"[1]\n[2]\n[3]\n", "[1]\n[2]\n[3]\n", "(dadas: 3 linhas e 1 coluna)"},
        {"[[1, 2]]\n", "[3]\n", "(dadas: 1 linha e 2 colunas)"},
    };
    const std::string inicio = "a matriz dos coeficientes deve ser quadrada ";
    for (const auto& c : casos) {
        EXPECT_EQ(casos::motivo([&] { eliminar(c.coeficientes, c.constantes); }), inicio + c.motivo)
            << "elimination of " << c.coeficientes;
        EXPECT_EQ(casos::motivo([&] { jacobi(c.coeficientes, c.constantes, "3"); }), inicio + c.motivo)
            << "Jacobi of " << c.coeficientes;
    }
}

TEST(GaussJacobi, TresVarreduras)
{
    EXPECT_EQ(jacobi("[4, 1]\n[2, 5]\n", "[9]\n[12]\n", "3"),
              cabecalhoJacobi
                  + " 1                [2.2500, 2.4000]\n"
                    " 2                [1.6500, 1.5000]\n"
                    " 3                [1.8750, 1.7400]\n");
}

TEST(GaussJacobi, SemVarredurasMostraSoOCabecalho)
{
    EXPECT_EQ(jacobi("[4, 1]\n[2, 5]\n", "[9]\n[12]\n", "0"), cabecalhoJacobi);
    EXPECT_EQ(jacobi("[4, 1]\n[2, 5]\n", "[9]\n[12]\n", "-2"), cabecalhoJacobi);
}

TEST(GaussJacobi, NumerosDeDoisAlgarismosEDiagonalNula)
{
    const std::string texto = jacobi("[1, 0]\n[0, 1]\n", "[1]\n[2]\n", "10");
    EXPECT_NE(texto.find("\n 9                [1.0000, 2.0000]\n10                [1.0000, 2.0000]\n"),
              std::string::npos);

    // A zero on the diagonal divides anyway; 0 · inf in the product gives nan.
    EXPECT_EQ(jacobi("[0, 1]\n[1, 1]\n", "[1]\n[2]\n", "2"),
              cabecalhoJacobi
                  + " 1                [nan, 2.0000]\n"
                    " 2                [nan, nan]\n");
}

TEST(GaussJacobi, FalhasNaoProduzemTexto)
{
    EXPECT_THROW(jacobi("[4, 1]\n[2, 5]\n", "[9]\n", "1"), numeros::Falha);
    EXPECT_THROW(jacobi("[4, 1]\n[2, 5]\n", "[9]\n[12]\n", "2.5"), numeros::Falha);
    EXPECT_THROW(jacobi("[4, 1]\n[2, 5]\n", "[9]\n[12]\n", ""), numeros::Falha);
    EXPECT_THROW(jacobi("[4]\n", "[9]\n", "1"), numeros::Falha);
}
