#pragma once
#include <string_view>

namespace materiais {

// A typed field read as a plain decimal number; stops the calculation, naming the
// field, when the text is not one (a decimal comma included).
double numero(std::string_view texto, std::string_view campo);

}  // namespace materiais
