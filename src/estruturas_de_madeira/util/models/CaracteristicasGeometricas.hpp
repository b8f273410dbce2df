#pragma once
// Dimensions typed on a timber page, in cm, kept as typed: a check converts only the
// fields it uses, so a bad text stops the calculation at the step that needs it.
#include <string>

namespace estruturas_de_madeira {

struct CarcGeometricas {
    std::string largura;      // L
    std::string comprimento;  // C: a side of the column's section; the beam's span
    std::string altura;       // H: the column's length; the beam's section height
};

}  // namespace estruturas_de_madeira
