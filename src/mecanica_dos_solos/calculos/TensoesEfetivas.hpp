#pragma once
// Effective vertical stress of a layered soil profile under a uniform surcharge, and
// the texts of its diagram. Works on the texts typed in the tab: every field that does
// not read as a number takes its default, so no input stops the diagram.
#include <array>
#include <string>
#include <vector>

namespace mecanica_dos_solos::tensoes {

inline constexpr int kCamadas = 20;

// The three layer types, as the type lists show them.
inline constexpr const char* kNatural = "γ Natural";
inline constexpr const char* kSaturado = "γ Saturado";
inline constexpr const char* kSubmerso = "γ Submerso";

struct Camada {
    std::string espessura;  // thickness
    std::string peso;       // unit weight as typed
    std::string tipo;       // text shown by the type list
};

struct Perfil {
    std::string unidades = "1";  // "1" kN and metres, "2" tf and metres, "3" lbf and ft
    std::string agua;            // unit weight of water (pesoAguaPadrao when unreadable)
    std::string sobrecarga;      // surcharge (0 when unreadable)
    std::array<Camada, kCamadas> camadas;
    int n = 1;                   // layers drawn, 1..20
};

struct Diagrama {
    std::string unidade;                         // "kN/m³", "tf/m³", "lbf/ft³"
    int n = 1;                                   // layers drawn
    std::array<double, kCamadas + 1> z{};        // depth of boundary j (z[0] = 0)
    std::array<double, kCamadas + 1> tensao{};   // effective stress at boundary j
    std::array<double, kCamadas> espessura{};    // h_k
    std::array<double, kCamadas> peso{};         // γ_k as typed (0 when unreadable)
    std::array<double, kCamadas> pesoEfetivo{};  // γ'_k
    std::array<std::string, kCamadas> tipo;      // t_k

    // "Solo k: <tipo>=<γ_k> <unidade>" of layer k (1..20).
    std::string legenda(int k) const;
    // The stress at boundary j with two decimals.
    std::string rotuloTensao(int j) const;
};

// Unit text of the unit choice; the stresses themselves are never converted.
std::string unidade(const std::string& escolha);

// Water's unit weight in the chosen units, taken when its field is unreadable: 10
// kN/m³, 1 tf/m³ or 62.4 lbf/ft³. Nothing else is converted.
double pesoAguaPadrao(const std::string& escolha);

// Layer count from the ticked boxes: marcadas[k] is box k (2..20; 0 and 1 unused).
// The highest ticked box, 1 when none is.
int contarCamadas(const std::array<bool, kCamadas + 1>& marcadas);

// Reads all twenty layers (also those not drawn) and accumulates the stresses.
Diagrama calcular(const Perfil& perfil);

}  // namespace mecanica_dos_solos::tensoes
