#pragma once
#include <map>
#include <string_view>

#include "materiais/util/models/ObjectConstantes.hpp"

namespace materiais {

// Abrams' law for the seven cement classes (28-day strength in MPa).
class CurvaAbrams {
public:
    CurvaAbrams();

    // Unrounded water/cement ratio for the target strength fcj and the cement class
    // text. Stops on a class text that is not a whole number or not one of the seven,
    // and on fcj <= 0 (no logarithm).
    double fator_a_c(double fcj, std::string_view resistenciaCimento) const;

    std::map<int, ObjectConstantes> coeficientes;
};

}  // namespace materiais
