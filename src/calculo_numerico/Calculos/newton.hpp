#pragma once
#include "calculo_numerico/Calculos/raizes.hpp"

#include <iostream>
#include <string_view>

namespace calculo_numerico {

// Newton's method from the estimate in limite_inferior, with the symbolic derivative;
// limite_superior is not read. Plots only when an estimate met the tolerance.
// A failed reading or evaluation, or f'(X) = 0, throws (numeros::Falha).
ResultadoRaiz newton(std::string_view funcao, std::string_view limite_inferior,
                     std::string_view limite_superior, std::string_view n_iteracoes,
                     std::string_view tolerancia, std::ostream& saida = std::cout);

}  // namespace calculo_numerico
