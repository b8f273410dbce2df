#pragma once
// Gaussian elimination with a row swap on an exactly zero pivot, then back substitution.
#include "calculo_numerico/Calculos/sistemas_comum.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

// Solution of A · x = b in IEEE doubles: a zero pivot that no row below can replace
// is divided by anyway, and its inf/nan flow into the solution. Stops (numeros::Falha)
// when A is not square or b does not have one value per row.
std::vector<double> solucaoEliminacao(Matriz A, const std::vector<double>& b);

// Reads the converted texts (lerMatriz, lerLista) and gives the page's result text,
// "Vetor solução x:\n\n[...]". Any failure stops before a text exists.
std::string eliminacaoGaussiana(std::string_view matriz_coeficientes,
                                std::string_view matriz_constantes);

}  // namespace calculo_numerico
