#pragma once
#include "calculo_numerico/Calculos/raizes.hpp"

#include <iostream>
#include <string_view>

namespace calculo_numerico {

// False position (chords) over [limite_inferior, limite_superior]. A failed reading or
// evaluation, or f(a) = f(b) at a step, throws (numeros::Falha).
ResultadoRaiz cordas(std::string_view funcao, std::string_view limite_inferior,
                     std::string_view limite_superior, std::string_view n_iteracoes,
                     std::string_view tolerancia, std::ostream& saida = std::cout);

}  // namespace calculo_numerico
