#pragma once
#include "calculo_numerico/Calculos/raizes.hpp"

#include <iostream>
#include <string_view>

namespace calculo_numerico {

// Secant method from the estimates x0_ and x1_. Plots when at least one row exists.
// A failed reading or evaluation, or f(x1) = f(x0) at a step, throws (numeros::Falha).
ResultadoRaiz secante(std::string_view funcao, std::string_view x0_, std::string_view x1_,
                      std::string_view n_iteracoes, std::string_view tolerancia,
                      std::ostream& saida = std::cout);

}  // namespace calculo_numerico
