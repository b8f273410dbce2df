#pragma once
// Shaft of up to ten segments held against rotation at both ends, loaded by up to ten
// torques, concentrated or spread linearly. Flexibility method with the far-end torque
// as the redundant: each load's twist at the far end with only the near end held,
// cancelled by the far-end torque; equilibrium then gives the near-end torque.
#include "mecanica_dos_solidos/calculos/EixosEI.hpp"

namespace mecanica_dos_solidos::torcao {

using eixos::kCargas;
using eixos::kSegmentos;

// The tab's fields as typed.
struct TextoSegmento {
    std::string inicio, comprimento, raioExterno, raioInterno, modulo;
};
struct TextoCarga {
    std::string tipo;  // "Pontual" or "Distribu."
    std::string posicao1, posicao2, intensidade1, intensidade2;
    std::string sinal;  // "Positivo" or "Negativo"
};
struct Dados {
    std::array<TextoSegmento, kSegmentos> segmentos;
    std::array<TextoCarga, kCargas> cargas;
};

struct Segmento {
    double s = 0, L = 0, ro = 0, ri = 0, G = 1;
    double J = 1;  // polar moment; 1 where it comes out exactly 0 (an empty row)
    double F = 1;  // G * J
};

enum class Tipo { Pontual, Distribuida, Desconhecido };

struct Carga {
    Tipo tipo = Tipo::Pontual;
    double a = 0, b = 0, p = 0, q = 0;
    std::optional<int> sinal;
    double theta = 0;  // twist at the far end, near end held (sign of the list not applied)
    double W = 0;      // resultant torque
};

struct Eixo {
    std::array<Segmento, kSegmentos> segmentos;
    std::array<Carga, kCargas> cargas;
    double m = 0;     // height scale of the drawing; not finite when the largest intensity is 0
    double Dmax = 0;  // largest outer diameter
};

// Reads the fields (empty or non-numeric: 0, or 1 for the modulus) and computes each
// load's twist and resultant. Stops (numeros::Falha) on a zero rigidity that a load's
// twist reaches, or on a radius whose fourth power overflows.
Eixo preparar(const Dados& dados);

// Twist at the far end of a torque spread over [a, b], running linearly from p to q.
double giroDistribuido(const std::array<Segmento, kSegmentos>& segmentos, double a, double b, double p, double q);
// The same for a torque p at a.
double giroPontual(const std::array<Segmento, kSegmentos>& segmentos, double a, double p);

// The loads, then the segments over them. Stops when a drawn load has no sign.
std::vector<eixos::Forma> desenho(const Eixo& eixo);

// Stops on a zero flexibility or rigidity, an unknown load type or a missing sign.
eixos::Reacoes reacoes(const Eixo& eixo);

}  // namespace mecanica_dos_solidos::torcao
