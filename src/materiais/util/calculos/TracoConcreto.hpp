#pragma once
// The whole mix-design chain of one press of "Calcular".
#include <functional>
#include <iosfwd>
#include <string>

#include "materiais/util/models/Areia.hpp"
#include "materiais/util/models/Brita.hpp"
#include "materiais/util/models/Cimento.hpp"
#include "materiais/util/models/Concreto.hpp"
#include "materiais/util/models/Padiola.hpp"

namespace materiais {

// Where the results go, each written once, in this order: unit mix, box size, sand,
// coarse aggregate, water.
struct SaidaTraco {
    std::function<void(const std::string&)> traco_medio;
    std::function<void(const std::string&)> dimensoes_padiola;
    std::function<void(const std::string&)> areia;
    std::function<void(const std::string&)> brita;
    std::function<void(const std::string&)> agua;
};

// Converts each text where it is first needed and runs the calculation. On the first
// failure it throws numeros::Falha; what was written before stays. The unit mix and
// the box size are written before the three quantities are worked out, so a failure
// in the boxes or the water leaves the quantities as they were.
// Writes "Areia: <fineness modulus as typed>" on `registro` first.
void calcularTraco(const Areia& areia, const Brita& brita, const Cimento& cimento,
                   const Concreto& concreto, const Padiola& padiola, const SaidaTraco& saida,
                   std::ostream& registro);

}  // namespace materiais
