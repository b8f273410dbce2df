#pragma once
#include "calculo_numerico/Calculos/raizes.hpp"

#include <iostream>
#include <string_view>

namespace calculo_numerico {

// Bisection over [limite_inferior, limite_superior]. The trace opens with the input
// texts and `nomeResultados`, the name of the area the text is meant for. A failed
// reading or evaluation throws (numeros::Falha); the trace lines already written stay.
ResultadoRaiz bissecao(std::string_view funcao, std::string_view limite_inferior,
                       std::string_view limite_superior, std::string_view n_iteracoes,
                       std::string_view tolerancia, std::string_view nomeResultados,
                       std::ostream& saida = std::cout);

}  // namespace calculo_numerico
