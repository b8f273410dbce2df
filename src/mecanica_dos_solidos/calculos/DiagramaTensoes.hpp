#pragma once
// The stress-element diagram of a plane stress state: the element as typed (0°),
// turned to the first principal plane and turned to the first plane of maximum shear,
// with stress arrows, value texts and the two angles as wedges at the origin. Only
// geometry and texts here; the tab paints them.
#include "mecanica_dos_solidos/calculos/CirculoMohr.hpp"

#include <string>
#include <vector>

namespace mecanica_dos_solidos::diagrama {

using mohr::Ponto;

inline constexpr double kR = 5;                 // origin to the anchor corner of a turned element
inline constexpr double kHaste = 0.875;         // arrow shaft; the head continues beyond it
inline constexpr double kCabeca = 0.125;        // arrow head length
inline constexpr double kLarguraCabeca = 0.1;
inline constexpr double kRaioCunha = 1.25;

// The plane point of element point (a, b) of the element turned by `graus`: the
// element is the unit square whose corner (0, 0) lies kR from the origin.
Ponto pontoElemento(double graus, double a, double b);

struct Quadrado {
    std::vector<Ponto> vertices;  // counter-clockwise from the anchor corner
    std::string cor;              // fill; the outline is black
};

struct Seta {
    Ponto inicio;
    Ponto direcao;  // the shaft, kHaste long
};

// Counter-clockwise from `de` to `ate` degrees (equal: an empty wedge).
struct Cunha {
    double de = 0, ate = 0;
    std::string cor;
};

struct Texto {
    Ponto p;  // where the text begins (left end, baseline)
    std::string texto;
    std::string tamanho;  // "small", "x-large"
};

struct Diagrama {
    mohr::Plano plano;
    std::vector<Quadrado> quadrados;  // at 0°, principal, maximum shear
    Ponto fimPrincipal, fimCorte;     // ends of the two blue lines from the origin
    std::vector<Seta> setas;          // in painting order
    std::vector<Cunha> cunhas;        // θC1, then θP1
    std::vector<Texto> textos;        // in drawing order
};

// A zero stress draws no arrow; a zero mean stress also drops its texts.
Diagrama montar(double sx, double sy, double txy);

}  // namespace mecanica_dos_solidos::diagrama
