#pragma once
// Number text of the whole program. Locale-free: the Qt application switches the
// C locale to the user's, and under a Portuguese locale printf/strtod would write
// and read decimal commas.
#include <string>

namespace numeros {

// "{:.Nf}": the double's exact value rounded to nearest, exact ties to even;
// "-0.0000" for a negative zero; "inf", "-inf" and "nan" (never "-nan").
std::string fixo(double valor, int casas);

// "%W.Nf": as fixo, right-aligned in W characters (wider when needed).
std::string fixo(double valor, int casas, int largura);

// "%Wi": a whole number right-aligned in W characters.
std::string inteiro(long long valor, int largura = 0);

// Shortest text that reads back to the same double: positional while the decimal
// exponent lies in [-4, 15], whole values keep ".0" ("7400.0"); otherwise
// "1e-05", "1.5e+16".
std::string curto(double valor);

}  // namespace numeros
