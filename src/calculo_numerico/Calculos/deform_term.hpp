#pragma once
// Two (or more) bars end to end between rigid walls, heated or cooled: they lengthen
// freely until they close the gap at the right wall, then the walls push back.
//
//   const DeformTerm r = deformTerm("20", "70", "[1, 1]", "[0.001, 0.001]",
//                                   "[2e11, 2e11]", "[1.2e-5, 1.2e-5]", "0.0005");
//   r.quadros[0]        // first frame: no elongation, ΔT 0, the reaction of the whole change
//   r.quadros[1 .. 100] // the temperature steps
//   const QuadroEstrutura q = geometria(nbars, r.A, r.L, r.quadros[k].delta, r.g, ...);
//
// Arithmetic is plain IEEE: zero or negative areas and moduli give infinities and
// not-a-numbers that flow into the frames, as the user typed them.
#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

inline constexpr int nbars = 2;               // bars drawn
inline constexpr int nite = 4;                // flexibility updates per step once the gap is closed
inline constexpr int passosTemperatura = 100; // animation steps after the first frame
inline constexpr double fator_exagero = 500;  // elongations and gap drawn this many times larger

struct QuadroDeformacao {
    double deltaT = 0;          // temperature change of the frame, °C
    double R = 0;               // wall reaction, N
    std::vector<double> delta;  // total elongation of each bar, m
};

struct DeformTerm {
    double ti = 0, tf = 0, g = 0;
    // As typed: the drawing uses these (all lengths for the wall distance, all areas
    // for the bar heights).
    std::vector<double> L, A, E, alfa;
    std::vector<QuadroDeformacao> quadros;  // 1 + passosTemperatura frames
};

// Reads ti, tf (lerNumero), the four lists (lerLista), then the gap (lerNumero), and
// computes every frame. Throws numeros::Falha (a Rejeicao from the reader, or a Falha
// when the lists cannot be combined element by element).
DeformTerm deformTerm(std::string_view ti, std::string_view tf, std::string_view comprimentos,
                      std::string_view areas, std::string_view modulos_E, std::string_view coefs,
                      std::string_view folga);

// The element-by-element length of lists combined as arrays: equal lengths, or length
// one against any. Throws numeros::Falha otherwise.
std::size_t comprimentoCombinado(const std::vector<std::vector<double>>& listas);

// One bar of a frame: a rectangle centred on y = 0.
struct BarraDesenho {
    double x0 = 0, largura = 0, altura = 0;
};

struct QuadroEstrutura {
    double W = 0;   // wall distance
    double H = 0;   // bar height scale
    double hw = 0;  // wall height
    std::vector<BarraDesenho> barras;  // the first `nbars`, left to right
    double deltaT = 0, R = 0;
};

// Geometry of one frame. Throws numeros::Falha when there are fewer than `barras`
// lengths, areas or elongations.
QuadroEstrutura geometria(int barras, const std::vector<double>& A, const std::vector<double>& L,
                          const std::vector<double>& delta, double g, double deltaT, double R);

}  // namespace calculo_numerico
