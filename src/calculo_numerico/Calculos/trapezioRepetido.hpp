#pragma once
// Composite trapezoid rule, over tabulated values or over a typed function of x.
#include "calculo_numerico/Calculos/integracao_comum.hpp"

#include <string_view>
#include <vector>

namespace calculo_numerico {

// I = h · (F₀ + F_N) / 2 + h · (F₁ + … + F_{N−1}), the interior summed left to right.
// The last digits of the shown value depend on this order.
double regraTrapezio(double h, const std::vector<double>& F);

// Points side: X fixes the count, Y the values, the decimal limits the abscissas.
ResultadoIntegracao trapezioDiscreto(std::string_view coordenadasX, std::string_view coordenadasY,
                                     std::string_view limiteSuperior,
                                     std::string_view limiteInferior);

// Function side: f at N + 1 evenly spaced abscissas from the lower to the upper limit.
ResultadoIntegracao trapezioRepetido(std::string_view funcao, std::string_view limiteSuperior,
                                     std::string_view limiteInferior,
                                     std::string_view subintervalos);

}  // namespace calculo_numerico
