#pragma once
// Paints the stress-element diagram into a set of axes.
#include "mecanica_dos_solidos/calculos/DiagramaTensoes.hpp"

namespace plot {
class Eixos;
}

namespace mecanica_dos_solidos {

inline constexpr const char* kTituloDiagrama = "PLANE STRESS - DIAGRAM";

void desenharDiagrama(plot::Eixos& ax, const diagrama::Diagrama& d);

}  // namespace mecanica_dos_solidos
