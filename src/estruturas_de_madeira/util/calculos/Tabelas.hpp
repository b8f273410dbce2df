#pragma once
// Characteristic values and modification factors of the timber checks. Strengths
// and moduli in MPa. Every lookup compares the whole text, blanks included, and a
// text that is not in its table stops the calculation (numeros::Falha).
#include <array>
#include <string_view>

namespace estruturas_de_madeira::Tabelas {

// Load-duration classes: the rows of the kmod1 table.
inline constexpr std::array<std::string_view, 5> listClasseCarrg{
    "Permanente", "Longa duração", "Média duração", "Curta duração", "Instantânea"};

// Wood-type groups: the columns of both kmod tables. The first is one text of five
// lines, shown as it is by its radio button.
inline constexpr std::array<std::string_view, 2> listTipomadeira{
    "Madeira serrada,\n"
    "Madeira roliça,\n"
    "Madeira lamelada colada (MLC),\n"
    "Madeira lamelada colada cruzada (MLCC),\n"
    "Madeira laminada colada (LVL).",
    "Madeira recomposta."};

// Moisture classes: the rows of the kmod2 table.
inline constexpr std::array<std::string_view, 4> listClasseUmidade{
    "1 - (Uamb ≤ 65 %)", "2 - (65 % < Uamb ≤ 75 %)", "3 - (75 % < Uamb ≤ 85 %)",
    "4 - (Uamb > 85 %)"};

struct ResistenciasCaracteristicas {
    std::string_view nome;
    double fc0k;    // compression parallel to the grain
    double ft0k;    // tension parallel to the grain (0 for the native classes)
    double fvk;     // shear
    double Ec0med;  // mean modulus of elasticity
};

// Strength classes in the order the pages list them.
extern const std::array<ResistenciasCaracteristicas, 25> dicionario_resistencias_caracteristicas;

double Kmod1(std::string_view classeCarregamento, std::string_view tipoDeMadeira);
double Kmod2(std::string_view classeUmidade, std::string_view tipoDeMadeira);

double fc0k(std::string_view classeResistencia);
double ft0k(std::string_view classeResistencia);
double fvk(std::string_view classeResistencia);
double Ec0med(std::string_view classeResistencia);

}  // namespace estruturas_de_madeira::Tabelas
