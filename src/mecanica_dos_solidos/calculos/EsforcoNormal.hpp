#pragma once
// Bar of up to ten segments held at both ends, loaded by up to ten axial forces or
// uniform changes of temperature. Same method as the shaft in torsion: each load's
// elongation at the far end with only the near end held, cancelled by the far-end
// force; equilibrium then gives the near-end force.
#include "mecanica_dos_solidos/calculos/EixosEI.hpp"

namespace mecanica_dos_solidos::normal {

using eixos::kCargas;
using eixos::kSegmentos;

struct TextoSegmento {
    std::string inicio, comprimento, area, modulo, coeficiente;
};
struct TextoCarga {
    std::string tipo;  // "Pontual" or "∆Tempera." (U+2206)
    std::string posicao, forca, temperatura;
    std::string sinal;  // "Positivo" or "Negativo"
};
struct Dados {
    std::array<TextoSegmento, kSegmentos> segmentos;
    std::array<TextoCarga, kCargas> cargas;
};

struct Segmento {
    double s = 0, L = 0, A = 1, E = 1, alfa = 0;
    double F = 1;  // E * A, used as it comes (0 included)
};

enum class Tipo { Pontual, Temperatura, Desconhecido };

struct Carga {
    Tipo tipo = Tipo::Pontual;
    double a = 0, P = 0, dT = 0;
    std::optional<int> sinal;
    double delta = 0;  // elongation at the far end, near end held (sign of the list not applied)
};

struct Barra {
    std::array<Segmento, kSegmentos> segmentos;
    std::array<Carga, kCargas> cargas;
    double r = 0;  // half-height of the widest segment, sqrt of the largest area
    double m = 0;  // height scale of the drawing; not finite when the largest area is 0
};

// Reads the fields (empty or non-numeric: 0, or 1 for area and modulus), computes each
// load's elongation and the drawing's scale. Stops (numeros::Falha) on a zero rigidity
// that a force reaches, or when every area is negative.
Barra preparar(const Dados& dados);

// The segments, then the forces as arrows. Stops on a negative area or on a drawn
// force without a sign.
std::vector<eixos::Forma> desenho(const Barra& barra);

// Stops on a zero flexibility or rigidity, an unknown load type or a missing sign.
// Only forces enter the equilibrium: a change of temperature adds no force, whatever
// its row's (disabled) force entry may still hold.
eixos::Reacoes reacoes(const Barra& barra);

}  // namespace mecanica_dos_solidos::normal
