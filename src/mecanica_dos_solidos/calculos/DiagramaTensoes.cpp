/*
 * Builds the geometry and texts of the plane-stress element diagram from the angles, mean stress
 * and radius of mohr::regraTensao. The square as typed is centred on the origin. The two turned
 * squares are unit squares anchored kR from the origin, and pontoElemento maps their element
 * coordinates (a along e, b along n) to the plane. Arrows, value texts and angle wedges are
 * appended in painting order.
 */
#include "mecanica_dos_solidos/calculos/DiagramaTensoes.hpp"

#include "mecanica_dos_solidos/calculos/Constantes.hpp"
#include "shell/numeros/texto.hpp"

#include <algorithm>
#include <cmath>

namespace mecanica_dos_solidos::diagrama {

namespace {

// Unit direction e at the given angle and its left normal n, with helpers that scale them.
struct Base {
    double c, s;  // e = (c, s), n = (-s, c)
    explicit Base(double graus) : c(std::cos(graus * radiano)), s(std::sin(graus * radiano)) {}
    Ponto e(double k) const { return {k * c, k * s}; }
    Ponto n(double k) const { return {-k * s, k * c}; }
};

Quadrado girado(double graus, const char* cor)
{
    return {{pontoElemento(graus, 0, 0), pontoElemento(graus, 1, 0), pontoElemento(graus, 1, 1),
             pontoElemento(graus, 0, 1)},
            cor};
}

std::string valor(const char* antes, double v) { return antes + numeros::fixo(v, 2); }

// Normal stress on the faces a = 0 and a = 1 of a turned element (along e).
void normalEmA(std::vector<Seta>& setas, double graus, double v)
{
    const Base b(graus);
    if (v > 0) {
        setas.push_back({pontoElemento(graus, 1, 0.5), b.e(kHaste)});
        setas.push_back({pontoElemento(graus, 0, 0.5), b.e(-kHaste)});
    } else if (v < 0) {
        setas.push_back({pontoElemento(graus, 2, 0.5), b.e(-kHaste)});
        setas.push_back({pontoElemento(graus, -1, 0.5), b.e(kHaste)});
    }
}

// Normal stress on the faces b = 0 and b = 1 (along n).
void normalEmB(std::vector<Seta>& setas, double graus, double v)
{
    const Base b(graus);
    if (v > 0) {
        setas.push_back({pontoElemento(graus, 0.5, 1), b.n(kHaste)});
        setas.push_back({pontoElemento(graus, 0.5, 0), b.n(-kHaste)});
    } else if (v < 0) {
        setas.push_back({pontoElemento(graus, 0.5, 2), b.n(-kHaste)});
        setas.push_back({pontoElemento(graus, 0.5, -1), b.n(kHaste)});
    }
}

// The typed element spans ±0.5. Shear arrows sit 0.125 beyond the corners, running along the
// faces: with txy > 0 the right-face arrow starts at (0.625, -0.5) and points up.
void setasA0Grau(std::vector<Seta>& setas, double sx, double sy, double txy)
{
    const double h = kHaste;
    if (sx > 0)
        setas.insert(setas.end(), {{{0.5, 0}, {h, 0}}, {{-0.5, 0}, {-h, 0}}});
    else if (sx < 0)
        setas.insert(setas.end(), {{{1.5, 0}, {-h, 0}}, {{-1.5, 0}, {h, 0}}});
    if (sy > 0)
        setas.insert(setas.end(), {{{0, 0.5}, {0, h}}, {{0, -0.5}, {0, -h}}});
    else if (sy < 0)
        setas.insert(setas.end(), {{{0, 1.5}, {0, -h}}, {{0, -1.5}, {0, h}}});
    if (txy > 0)
        setas.insert(setas.end(), {{{0.625, -0.5}, {0, h}},
                                   {{-0.5, 0.625}, {h, 0}},
                                   {{-0.625, 0.5}, {0, -h}},
                                   {{0.5, -0.625}, {-h, 0}}});
    else if (txy < 0)
        setas.insert(setas.end(), {{{0.625, 0.5}, {0, -h}},
                                   {{0.5, 0.625}, {-h, 0}},
                                   {{-0.625, -0.5}, {0, h}},
                                   {{-0.5, -0.625}, {h, 0}}});
}

// Ordered with min and max, so a negative angle gives a wedge running counter-clockwise from that
// angle up to 0.
Cunha cunha(double graus, const char* cor) { return {std::min(0.0, graus), std::max(0.0, graus), cor}; }

}  // namespace

Ponto pontoElemento(double graus, double a, double b)
{
    const Base base(graus);
    return {(kR + a) * base.c - b * base.s, (kR + a) * base.s + b * base.c};
}

Diagrama montar(double sx, double sy, double txy)
{
    Diagrama d;
    d.plano = mohr::regraTensao(sx, sy, txy);
    const double tP = d.plano.tP1, tC = d.plano.tC1;
    const double sMed = d.plano.med, tMax = d.plano.raio;
    const Base p(tP), c(tC);

    d.quadrados = {Quadrado{{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}, "forestgreen"},
                   girado(tP, "red"), girado(tC, "yellow")};
    d.fimPrincipal = p.e(kR);
    d.fimCorte = c.e(kR);

    setasA0Grau(d.setas, sx, sy, txy);

    // Maximum-shear element: the mean stress on all four faces.
    normalEmA(d.setas, tC, sMed);
    normalEmB(d.setas, tC, sMed);
    // The "med" subscript is placed 0.2 further along e than the value text, in the gap its spaces
    // leave.
    if (sMed != 0) {
        d.textos.push_back({pontoElemento(tC, 0.5, 2), valor("σ    =", sMed), "x-large"});
        d.textos.push_back({{(kR + 0.7) * c.c - 2 * c.s, (kR + 0.5) * c.s + 2 * c.c}, "med", "small"});
    }
    // The radius is never negative, so a zero radius draws no shear arrows, though the τ text is
    // still added.
    if (tMax > 0) {
        d.setas.push_back({pontoElemento(tC, 0, 1.125), c.e(kHaste)});
        d.setas.push_back({pontoElemento(tC, 1, -0.125), c.e(-kHaste)});
        d.setas.push_back({pontoElemento(tC, 1.125, 0), c.n(kHaste)});
        d.setas.push_back({pontoElemento(tC, -0.125, 1), c.n(-kHaste)});
    }
    d.textos.push_back({{(kR + 1.125) * c.c, (kR + 1.25) * c.s}, valor("τ   =", tMax), "x-large"});
    d.textos.push_back({{(kR + 1.325) * c.c, (kR + 1.25) * c.s}, "max", "small"});

    // Principal element: normal stresses only.
    normalEmA(d.setas, tP, d.plano.s1);
    // s1 acts on the a-faces, those normal to the θp direction, and s2 on the b-faces. Neither is
    // sorted, so the larger value may land on either pair.
    normalEmB(d.setas, tP, d.plano.s2);

    d.cunhas = {cunha(tC, "yellow"), cunha(tP, "red")};

    // The θ texts sit at radius 1.5 on each wedge's bisector, lowered by 0.25: for θp = 30 the
    // text starts at about (1.449, 0.138).
    const double meiaP = tP / 2 * radiano, meiaC = tC / 2 * radiano;
    const std::vector<Texto> textos = {
        {{1.5 * std::cos(meiaP), 1.5 * std::sin(meiaP) - 0.25}, valor("θp=", tP) + "°", "x-large"},
        {{1.5 * std::cos(meiaC), 1.5 * std::sin(meiaC) - 0.25}, valor("θc=", tC) + "°", "x-large"},
        {{-2.25, 0.125}, valor("σ  =", sx), "x-large"},
        {{-2.125, 0.125}, " xx", "small"},
        {{-0.725, 1.625}, valor("σ  =", sy), "x-large"},
        {{-0.55, 1.625}, " yy", "small"},
        {{-2, -0.725}, valor("τ  =", txy), "x-large"},
        {{-1.825, -0.725}, "xy", "small"},
        {pontoElemento(tP, 2, 0.5), valor("σ     =", d.plano.s1), "x-large"},
        {{(kR + 2.2) * p.c - 0.5 * p.s, (kR + 2) * p.s + 0.5 * p.c}, "x,max", "small"},
        {pontoElemento(tP, 0.5, 2), valor("σ     =", d.plano.s2), "x-large"},
        {{(kR + 0.7) * p.c - 2 * p.s, (kR + 0.5) * p.s + 2 * p.c}, "y,max", "small"},
    };
    // Appended after the maximum-shear texts, which keeps the drawing order: mean and shear first,
    // then the angles, the typed stresses and the principal ones.
    d.textos.insert(d.textos.end(), textos.begin(), textos.end());
    return d;
}

}  // namespace mecanica_dos_solidos::diagrama
