/*
 * Maps the fourteen shape codes to groups, gives each group's area and centroidal second moments
 * from l, h or r, and builds an outline placed so that the typed point is the shape's centroid. It
 * also tells which entries a code leaves enabled. propriedades works through grupo, while contorno
 * switches on the code itself, because codes that share a group differ in orientation and so in
 * outline.
 */
#include "mecanica_dos_solidos/calculos/FormasCGMI.hpp"

#include "shell/numeros/falha.hpp"

#include <cmath>
#include <numbers>

namespace mecanica_dos_solidos::cgmi {

namespace {

constexpr double pi = std::numbers::pi;
// Fixed coefficients of the half- and quarter-disc moments about the axes
// parallel to their straight edges, as the section tables give them.
constexpr double kSemicirculo = 0.1097;
constexpr double kQuarto = 0.0549;

// Every power goes through numeros::potencia, so an overflowing size stops the calculation here.
double pot(double base, double expoente)
{
    return numeros::potencia(base, expoente);
}

// Distance from the straight edge of a half or quarter disc to its centroid.
double distanciaCentroide(double r)
{
    // Example: r = 2 gives 8 / (3 pi), about 0.8488.
    return 4 * r / (3 * pi);
}

}  // namespace

// Any code outside 1..10, zero and negatives included, falls to QuartoCirculo.
Grupo grupo(int codigo)
{
    if (codigo == 1)
        return Grupo::Retangulo;
    if (codigo >= 2 && codigo <= 5)
        return Grupo::Triangulo;
    if (codigo == 6)
        return Grupo::Circulo;
    if (codigo == 7 || codigo == 8)
        return Grupo::SemicirculoHoriz;
    if (codigo == 9 || codigo == 10)
        return Grupo::SemicirculoVert;
    return Grupo::QuartoCirculo;
}

Propriedades propriedades(int codigo, double r, double l, double h)
{
    switch (grupo(codigo)) {
    case Grupo::Retangulo:
        // Example: l = 2 and h = 4 give A = 8, Ix = 2*64/12 = 10.667 and Iy = 4*8/12 = 2.667.
        return {l * h, l * pot(h, 3) / 12, h * pot(l, 3) / 12};
    case Grupo::Triangulo:
        // Codes 2..5 are one right triangle mirrored, so all four share these centroidal values.
        return {l * h / 2, l * pot(h, 3) / 36, h * pot(l, 3) / 36};
    case Grupo::Circulo:
        return {pi * pot(r, 2), pi * pot(r, 4) / 4, pi * pot(r, 4) / 4};
    case Grupo::SemicirculoHoriz:
        return {pi * pot(r, 2) / 2, kSemicirculo * pot(r, 4), pi * pot(r, 4) / 8};
    case Grupo::SemicirculoVert:
        return {pi * pot(r, 2) / 2, pi * pot(r, 4) / 8, kSemicirculo * pot(r, 4)};
    case Grupo::QuartoCirculo:
        break;
    }
    // Reached only through the QuartoCirculo case, so both moments share one coefficient.
    return {pi * pot(r, 2) / 4, kQuarto * pot(r, 4), kQuarto * pot(r, 4)};
}

Contorno contorno(int codigo, double x, double y, double r, double l, double h)
{
    using T = Contorno::Tipo;
    auto poligono = [](std::vector<Ponto> v) {
        Contorno c;
        c.tipo = T::Poligono;
        c.vertices = std::move(v);
        return c;
    };
    auto setor = [r](double cx, double cy, double g0, double g1) {
        Contorno c;
        c.tipo = T::Setor;
        c.centro = {cx, cy};
        c.raio = r;
        c.grau0 = g0;
        c.grau1 = g1;
        return c;
    };
    // Computed for every code but used only by the sectors.
    const double d = distanciaCentroide(r);
    switch (codigo) {
    case 1:
        return poligono({{x - l / 2, y - h / 2}, {x - l / 2, y + h / 2}, {x + l / 2, y + h / 2},
                         {x + l / 2, y - h / 2}});
    case 2:
        // Right angle at (x - l/3, y - h/3), with legs l and h. The three vertices average to (x,
        // y).
        return poligono({{x - l / 3, y - h / 3}, {x - l / 3, y + 2 * h / 3}, {x + 2 * l / 3, y - h / 3}});
    case 3:
        return poligono({{x - 2 * l / 3, y + h / 3}, {x + l / 3, y + h / 3}, {x + l / 3, y - 2 * h / 3}});
    case 4:
        return poligono({{x - 2 * l / 3, y - h / 3}, {x + l / 3, y - h / 3}, {x + l / 3, y + 2 * h / 3}});
    case 5:
        return poligono({{x - l / 3, y + h / 3}, {x + 2 * l / 3, y + h / 3}, {x - l / 3, y - 2 * h / 3}});
    case 6: {
        Contorno c;
        c.tipo = T::Circulo;
        c.centro = {x, y};
        c.raio = r;
        return c;
    }
    case 7:
        // The disc's centre sits d above the centroid, and the sweep draws the lower half.
        return setor(x, y + d, 180, 360);
    case 8:
        return setor(x, y - d, 0, 180);
    case 9:
        return setor(x + d, y, 90, 270);
    case 10:
        return setor(x - d, y, -90, 90);
    case 11:
        // Quarter discs move the centre d along both axes. The sweep picks the quadrant that holds
        // the centroid.
        return setor(x + d, y - d, 90, 180);
    case 12:
        return setor(x - d, y - d, 0, 90);
    case 13:
        return setor(x + d, y + d, 180, 270);
    default:
        // Covers code 14 and any code outside 1..13.
        return setor(x - d, y + d, 270, 360);
    }
}

RegraEntradas regraEntradas(int codigo)
{
    // Every code outside 1..5 enables the radius.
    if (codigo >= 1 && codigo <= 5)
        return {false, true};
    return {true, false};
}

}  // namespace mecanica_dos_solidos::cgmi
