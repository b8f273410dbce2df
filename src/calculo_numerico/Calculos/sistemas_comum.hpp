#pragma once
// What both linear-system solvers share: the conversion of the two multi-line input
// areas into list texts, the check that the system is square, and the vector text of
// the results.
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

// Stops unless A has as many columns as rows: with more equations than unknowns, or
// fewer, the solvers would show numbers that solve nothing.
void exigirQuadrada(const Matriz& A);

}  // namespace calculo_numerico
