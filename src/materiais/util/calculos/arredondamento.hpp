#pragma once
// The two roundings of the mix design.
#include <string_view>

namespace materiais {

// The double written with `casas` decimals (exact binary value, ties to even) and read
// back: 2.15 gives 2.1 because the double 2.15 lies below 2.15; 2.25 gives 2.2.
// Infinities pass unchanged.
double arredondar(double valor, int casas);

// fck + 1.65 × sd in exact decimal arithmetic on the text of fck and the exact value
// of sd, rounded half to even to three decimals, read back as a double: "25" with
// sd 4 gives exactly the double 31.6, and "25.0005" gives 31.6 where binary
// arithmetic would give 31.601. Stops when fck is not a number.
double somaDecimalFcj(std::string_view fck, double sd);

}  // namespace materiais
