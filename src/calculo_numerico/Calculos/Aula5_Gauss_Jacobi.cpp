/*
 * Runs a fixed number of Gauss-Jacobi sweeps and turns each iterate into one row of text.
 * iteracoesJacobi does the arithmetic; gaussJacobi parses the three inputs, calls it and lays out
 * the rows under a header.
 */
#include "calculo_numerico/Calculos/Aula5_Gauss_Jacobi.hpp"

#include "calculo_numerico/Calculos/expressao.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

namespace calculo_numerico {

std::vector<std::vector<double>> iteracoesJacobi(const Matriz& A, const std::vector<double>& b,
                                                 long long nIteracoes)
{
    exigirQuadrada(A);
    const std::size_t R = A.size();
    // An empty matrix is refused here, as is a constant vector whose length differs from the row
    // count.
    if (R == 0 || b.size() != R)
        numeros::falhar("o vetor das constantes deve ter um valor por linha da matriz");

    // Each row is divided by its own diagonal term, and C's diagonal stays 0. Example: row [4, 1]
    // with b = 6 gives C row [0, −0.25] and g = 1.5.
    Matriz C(R, std::vector<double>(R, 0.0));
    std::vector<double> g(R);
    for (std::size_t i = 0; i < R; ++i) {
        for (std::size_t j = 0; j < R; ++j)
            if (i != j)
                C[i][j] = -A[i][j] / A[i][i];
        g[i] = b[i] / A[i][i];
    }

    std::vector<std::vector<double>> iterados;
    std::vector<double> x(R, 0.0);
    // A count of zero or less gives no iterates, so the text holds only the header.
    for (long long k = 1; k <= nIteracoes; ++k) {
        std::vector<double> novo(R);
        for (std::size_t i = 0; i < R; ++i) {
            // The zero diagonal term stays in the sum: 0 · inf must give nan as it would
            // in a matrix product.
            double soma = 0.0;
            for (std::size_t j = 0; j < R; ++j)
                soma += C[i][j] * x[j];
            novo[i] = soma + g[i];
        }
        // x is replaced only after the whole new vector is built, so every component of a sweep
        // uses the previous sweep's values.
        x = std::move(novo);
        iterados.push_back(x);
    }
    return iterados;
}

std::string gaussJacobi(std::string_view matriz_coeficientes, std::string_view matriz_constantes,
                        std::string_view nIteracoes)
{
    const Matriz A = lerMatriz(matriz_coeficientes);
    const std::vector<double> b = lerLista(matriz_constantes);
    const long long n = lerInteiro(nIteracoes);

    std::string texto = "Iteração          Vetor solução x = [x1, x2,...]\n\n";
    long long k = 0;
    for (const auto& x : iteracoesJacobi(A, b, n)) {
        ++k;
        texto += numeros::fixo(static_cast<double>(k), 0, 2);
        texto += std::string(16, ' ');
        texto += textoVetor(x);
        texto += '\n';
    }
    return texto;
}

}  // namespace calculo_numerico
