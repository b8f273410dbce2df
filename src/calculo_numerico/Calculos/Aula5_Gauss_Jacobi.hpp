#pragma once
// Gauss-Jacobi iteration for a fixed number of sweeps: no tolerance, no convergence test.
#include "calculo_numerico/Calculos/sistemas_comum.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

// The iterates x¹ … xⁿ of x = C · x + g from x⁰ = 0, C[i][j] = −A[i][j] / A[i][i] off the
// diagonal, g[i] = b[i] / A[i][i] (IEEE division: a zero diagonal gives inf/nan).
// Stops (numeros::Falha) when A is not square or b does not have one value per row.
std::vector<std::vector<double>> iteracoesJacobi(const Matriz& A, const std::vector<double>& b,
                                                 long long nIteracoes);

// Reads the converted texts and the sweep count and gives the page's result text:
// the header, a blank line and one row per sweep.
std::string gaussJacobi(std::string_view matriz_coeficientes, std::string_view matriz_constantes,
                        std::string_view nIteracoes);

}  // namespace calculo_numerico
