#pragma once
// The fourteen simple shapes a composite section is made of: their area and own
// second moments, the outline drawn for each, and which entries each one reads.
#include <vector>

namespace mecanica_dos_solidos::cgmi {

inline constexpr int kFormas = 14;

// Codes 1..14, as the radio buttons of each row carry them.
enum class Grupo {
    Retangulo,        // 1
    Triangulo,        // 2..5
    Circulo,          // 6
    SemicirculoHoriz, // 7, 8: half disc under/over a horizontal diameter
    SemicirculoVert,  // 9, 10: half disc left/right of a vertical diameter
    QuartoCirculo,    // 11 and above
};
Grupo grupo(int codigo);

// Codes 1..5 read width and height; the others read the radius.
inline bool usaLarguraAltura(int codigo) { return codigo <= 5; }

struct Propriedades {
    double A = 0, Ix = 0, Iy = 0;
};

// Area and second moments about the shape's own centroidal axes. The powers stop
// the calculation (numeros::Falha) when their result leaves the double range.
Propriedades propriedades(int codigo, double r, double l, double h);

struct Ponto {
    double x = 0, y = 0;
};

// What is drawn for one component, placed around its typed centroid (x, y).
struct Contorno {
    enum class Tipo { Poligono, Circulo, Setor };
    Tipo tipo = Tipo::Poligono;
    std::vector<Ponto> vertices;   // Poligono
    Ponto centro;                  // Circulo, Setor
    double raio = 0;               // Circulo, Setor
    double grau0 = 0, grau1 = 0;   // Setor: counter-clockwise from grau0 to grau1
};

Contorno contorno(int codigo, double x, double y, double r, double l, double h);

// Entry states a shape choice leaves in its row. The program empties an entry
// before disabling it, so a disabled entry is always empty.
struct RegraEntradas {
    bool raioAtivo;
    bool larguraAlturaAtivas;
};
RegraEntradas regraEntradas(int codigo);

}  // namespace mecanica_dos_solidos::cgmi
