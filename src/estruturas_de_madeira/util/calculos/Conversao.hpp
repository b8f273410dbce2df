#pragma once
// Reading the typed texts of the timber records.
#include <string_view>

namespace estruturas_de_madeira {

// Plain decimal conversion; a text that is not a number stops the calculation
// (numeros::Falha) naming the field.
double converter(std::string_view texto, std::string_view campo);

}  // namespace estruturas_de_madeira
