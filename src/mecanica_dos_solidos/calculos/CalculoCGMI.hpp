#pragma once
// Composite section of up to twenty components: total area, centroid and moments of
// inertia about the centroidal axes, and the shapes to draw. Works on the texts of
// the component rows, so that the order of reading, converting and writing (and
// where a bad text stops the calculation) lives here and not in the tab.
#include "mecanica_dos_solidos/calculos/FormasCGMI.hpp"

#include <array>
#include <functional>
#include <string>

namespace mecanica_dos_solidos::cgmi {

inline constexpr int kLinhas = 20;

// One component row as typed: `codigo` is the chosen shape ("1".."14") or empty.
struct Linha {
    std::string codigo;
    bool vazado = false;  // hollow: subtracted
    std::string x, y, r, l, a;
};
using Linhas = std::array<Linha, kLinhas>;

// The read-outs, in the order they are written.
enum class Leitura { AreaTotal, CGx, CGy, MIx, MIy };

struct Centroide {
    double x = 0, y = 0;
};

// Computes the section and hands each read-out text to `escrever` as soon as it is
// known. A failed conversion, a zero total area or an overflowing power throws
// numeros::Falha at that step; what was written before stays written.
Centroide calcular(const Linhas& linhas,
                   const std::function<void(Leitura, const std::string&)>& escrever);

struct FormaDesenhada {
    int linha = 0;        // 1..20
    bool vazado = false;  // drawn "white" over what lies beneath, else "purple"
    Contorno contorno;
};

// The components in row order, as they are painted. Every entry a shape reads must
// hold a number here (an empty one too): a failed conversion throws numeros::Falha.
std::vector<FormaDesenhada> formas(const Linhas& linhas);

// "{:.8f}" for the area, "{:.6f}" for the others.
std::string textoLeitura(Leitura qual, double valor);

}  // namespace mecanica_dos_solidos::cgmi
