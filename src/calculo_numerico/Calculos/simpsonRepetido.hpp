#pragma once
// Composite Simpson rule, over tabulated values or over a typed function of x. The rule
// pairs the intervals, so an odd number of them is refused rather than integrated wrongly.
#include "calculo_numerico/Calculos/integracao_comum.hpp"

#include <string_view>
#include <vector>

namespace calculo_numerico {

// I = h · (F₀ + F_last + S) / 3, S = Σ wᵢ · Fᵢ over the interior left to right,
// wᵢ = 4 for odd i and 2 for even i. The last digits depend on this order.
// F.size() − 1 intervals: an odd count stops the calculation.
double regraSimpson(double h, const std::vector<double>& F);

// Points side: the limits are whole numbers (lerInteiro); "2.5" stops the calculation.
ResultadoIntegracao simpsonDiscreto(std::string_view coordenadasX, std::string_view coordenadasY,
                                    std::string_view limiteSuperior,
                                    std::string_view limiteInferior);

ResultadoIntegracao simpsonRepetido(std::string_view funcao, std::string_view limiteSuperior,
                                    std::string_view limiteInferior,
                                    std::string_view subintervalos);

}  // namespace calculo_numerico
