#pragma once
// What both linear-system solvers share: the conversion of the two multi-line input
// areas into list texts, checked element access, and the vector text of the results.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

using Matriz = std::vector<std::vector<double>>;

// "[1, 2]¶[3, 4]¶" → "[1, 2],[3, 4]": one row per line becomes a list of rows.
std::string converterCoeficientes(std::string_view texto);
// "[5]¶[6]¶" → "[5,6]": one bracketed constant per line becomes one list.
std::string converterConstantes(std::string_view texto);

// "[" values with 4 decimals joined by ", " "]" ("inf", "-inf", "nan", "-0.0000" kept).
std::string textoVetor(const std::vector<double>& valores);

// Element access that stops the calculation instead of reading past a row or column:
// a non-square system ends where a step needs a column the matrix lacks.
double& elemento(Matriz& m, std::size_t i, std::size_t j);
double elemento(const std::vector<double>& v, std::size_t i);

}  // namespace calculo_numerico
