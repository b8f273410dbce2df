// The reason a calculation gives when it stops, for tests that check the one line the
// user reads on standard error.
#pragma once

#include <string>

#include "shell/numeros/falha.hpp"

namespace casos {

// Runs `calculo`; the reason of its Falha, or "(não parou)" when it ran to its end.
inline std::string motivo(auto&& calculo)
{
    try {
        calculo();
    } catch (const numeros::Falha& f) {
        return f.what();
    }
    return "(não parou)";
}

}  // namespace casos
