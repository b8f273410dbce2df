/*
 * Solves a square linear system by forward elimination on the augmented matrix and back
 * substitution, and formats the solution as the page's text.
 */
#include "calculo_numerico/Calculos/eliminacaoGaussiana.hpp"

#include "calculo_numerico/Calculos/expressao.hpp"
#include "shell/numeros/falha.hpp"

#include <utility>

namespace calculo_numerico {

std::vector<double> solucaoEliminacao(Matriz A, const std::vector<double>& b)
{
    exigirQuadrada(A);
    const std::size_t R = A.size();
    // An empty matrix is refused here, so M[0] and x[R − 1] below exist.
    if (R == 0 || b.size() != R)
        numeros::falhar("o vetor das constantes deve ter um valor por linha da matriz");

    // Augmented matrix [A | b].
    Matriz M = std::move(A);
    for (std::size_t i = 0; i < R; ++i)
        M[i].push_back(b[i]);
    const std::size_t C = M[0].size();

    for (std::size_t j = 0; j + 1 < R; ++j) {
        // Only an exactly zero pivot is swapped, and with the first nonzero entry below it;
        // otherwise the row order is kept. Example: [[0, 1 | 4], [2, 3 | 5]] swaps to [[2, 3 | 5],
        // [0, 1 | 4]], giving x = [−3.5, 4].
        if (M[j][j] == 0.0) {
            for (std::size_t k = j + 1; k < R; ++k) {
                if (M[k][j] != 0.0) {
                    std::swap(M[j], M[k]);
                    break;
                }
            }
        }
        for (std::size_t i = j + 1; i < R; ++i) {
            const double fator = M[i][j] / M[j][j];
            // Columns left of j are already zero in both rows, so the update starts at j.
            for (std::size_t col = j; col < C; ++col)
                M[i][col] = M[i][col] - fator * M[j][col];
        }
    }

    std::vector<double> x(R, 0.0);
    x[R - 1] = M[R - 1][C - 1] / M[R - 1][R - 1];
    // Runs i from R − 2 down to 0 without unsigned wrap; with R = 1 the body never runs.
    for (std::size_t i = R - 1; i-- > 0;) {
        double soma = 0.0;
        for (std::size_t k = i + 1; k < R; ++k)
            soma += M[i][k] * x[k];
        x[i] = (M[i][C - 1] - soma) / M[i][i];
    }
    return x;
}

std::string eliminacaoGaussiana(std::string_view matriz_coeficientes,
                                std::string_view matriz_constantes)
{
    Matriz A = lerMatriz(matriz_coeficientes);
    const std::vector<double> b = lerLista(matriz_constantes);
    return "Vetor solução x:\n\n" + textoVetor(solucaoEliminacao(std::move(A), b));
}

}  // namespace calculo_numerico
