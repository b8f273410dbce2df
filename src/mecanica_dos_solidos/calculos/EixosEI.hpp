#pragma once
// What the torsion and axial-force calculators share: bars of up to ten segments held
// at both ends, loaded by up to ten loads, solved by one compatibility equation. The
// fields are read leniently (a default for what is not a number), and the drawing is
// described here, without Qt, for the tabs to hand to the plot kit.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mecanica_dos_solidos::eixos {

inline constexpr int kSegmentos = 10;
inline constexpr int kCargas = 10;

// The number typed in a field, or `padrao` when the text is empty or not a number.
double lerOu(const std::string& texto, double padrao);

// "Positivo" gives +1, "Negativo" -1; any other text gives the load no sign.
std::optional<int> sinalDe(const std::string& texto);

// Stops the calculation when load `carga` (1..10) has no sign.
int sinalExigido(const std::optional<int>& sinal, int carga);

// The end reactions, first the far end's (largest position), then the near end's.
struct Reacoes {
    double I = 0, II = 0;
};

// One load as the compatibility equation sees it.
struct Parcela {
    bool conhecida = true;      // a load type the calculator knows
    std::optional<int> sinal;
    double deslocamento = 0;    // at the far end, near end held (sign of the list not applied)
    double resultante = 0;      // what the load adds to the equilibrium
};

// Cancels the loads' far-end displacement by the far-end reaction over the bar's
// flexibility `D`, then balances the near end. Stops at the first load (in row order)
// of an unknown type or without a sign, or on a zero flexibility.
Reacoes resolver(double D, const std::array<Parcela, kCargas>& parcelas);

// "\nREAÇÃO I:\n{:.4f}\n\nREAÇÃO II:\n{:.4f}".
std::string textoReacoes(const Reacoes& r);

// One shape of a drawing, in data coordinates.
struct Forma {
    enum class Tipo {
        Poligono,    // filled in `cor`, outline in `cor`
        Texto,       // `texto` at pontos[0], the plot's default font and anchoring
        MeioAnel,    // centre pontos[0], outer radius `raio`, ring width `largura`, 90 to 270 degrees
        Contorno,    // rectangle outline through the four pontos, in `cor`
        Tracejado,   // the same, dashed
        Seta,        // tail pontos[0], shaft (dx, dy) = pontos[1], widths below, default colour
    };
    Tipo tipo = Tipo::Poligono;
    std::vector<std::array<double, 2>> pontos;
    std::string cor;
    std::string texto;
    double raio = 0, largura = 0;
    double larguraCabeca = 0, comprimentoCabeca = 0;
};

// Rectangle outline from x0..x1 and y0..y1, corners in drawing order.
Forma contorno(double x0, double y0, double x1, double y1, bool tracejado);

}  // namespace mecanica_dos_solidos::eixos
