#pragma once
// Plain decimal conversion of typed fields, independent of the process locale.
#include <optional>
#include <string_view>

namespace numeros {

// Blanks around the text are ignored; the rest must be an optional sign, digits with
// at most one decimal point (digits on at least one side) and an optional exponent.
// A comma, an empty field, "inf"/"nan" or any other text gives nothing.
std::optional<double> converterDecimal(std::string_view texto);

// Whole-number fields: optional sign and digits only (no point, no exponent).
std::optional<long long> converterInteiro(std::string_view texto);

}  // namespace numeros
