#pragma once
// Mohr's circles: the plane state of stress, the plane state of strain and the three
// principal stresses of a three-dimensional state. Angles are in degrees; no unit
// is converted, results come out in the units typed.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mecanica_dos_solidos::mohr {

struct Ponto {
    double x = 0, y = 0;
};

// One plane calculation: the inclinations of the principal planes (tP1, tP2) and of
// the planes of maximum shear (tC1, tC2), the normal values on the first and on the
// second principal plane in that order (not sorted: s1 may be the smaller), the mean
// value (centre of the circle) and the radius.
struct Plano {
    double tP1 = 0, tP2 = 0, tC1 = 0, tC2 = 0;
    double s1 = 0, s2 = 0;
    double med = 0, raio = 0;
};

// Plane stress. Equal normal stresses take the fixed angles 45/135 and 0/90;
// otherwise tP1 is the one-argument arctangent over two, in (-45, 45), tP2 lies 90
// after it (90 before it when tP1 is zero) and tC1 folds back 45 from 22.5 on.
Plano regraTensao(double sx, double sy, double txy);

// Plane strain (gxy the engineering shear strain): no fold and no zero case, so for
// the same geometry its angles can differ from the stress rule's by 90 or 180.
Plano regraDeformacao(double ex, double ey, double gxy);

// Plain decimal conversion of one entry's text; a failed conversion throws
// numeros::Falha naming the field.
double ler(std::string_view campo, std::string_view texto);

enum class Grandeza { Tensao, Deformacao };

// The thirteen result texts of the plane tab, in the order they are written:
// pp1, x1, y1, c1, pp2, x2, y2, c2, pc1, pc2, xc, yc, tc. For strain, tc shows the
// maximum engineering shear strain, twice the radius.
inline constexpr int kTextosPlano = 13;
std::array<std::string, kTextosPlano> textosPlano(const Plano& p, Grandeza g);

// What the plane Mohr plot shows: centre and radius, the face points X and Y, the
// principal points P1 and P2.
struct Circulo {
    double centro = 0, raio = 0;
    Ponto X, Y, P1, P2;
};
Circulo circuloTensao(double sx, double sy, double txy, const Plano& p);
Circulo circuloDeformacao(double ex, double ey, double gxy, const Plano& p);

// 3,600 points round the circle, from 0 to 2π with both ends included.
std::vector<Ponto> contorno(double centro, double raio);

// The principal stresses of a three-dimensional state, S1 >= S2 >= S3, by the
// invariants and the trigonometric solution of the cubic. A hydrostatic state gives
// I1/3 three times. Throws numeros::Falha only for values out of the double range.
struct Principais {
    double S1 = 0, S2 = 0, S3 = 0;
};
Principais principais(double sx, double sy, double sz, double txy, double tyz, double tzx);

// The texts of the three-dimensional plot and the points where they begin: S1, S2,
// S3 on the axis, then the upper and the lower extreme-shear points.
struct Rotulo {
    Ponto p;
    std::string texto;
};
std::array<Rotulo, 5> rotulos(const Principais& s);

}  // namespace mecanica_dos_solidos::mohr
