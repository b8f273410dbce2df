#pragma once
// Compaction curve: a parabola of dry density against moisture content fitted by
// least squares through the five points of a compaction test, and its vertex (the
// optimum moisture content and the maximum dry density).
#include <array>
#include <string>
#include <vector>

namespace mecanica_dos_solos::compactacao {

inline constexpr int kPontos = 5;
inline constexpr int kAmostras = 10000;

struct Pontos {
    std::array<double, kPontos> w{};    // moisture contents
    std::array<double, kPontos> rho{};  // dry densities
};

// Reads the moistures first, then the densities, each with the plain decimal
// conversion; the first text that does not convert throws numeros::Falha.
Pontos lerPontos(const std::array<std::string, kPontos>& teor, const std::array<std::string, kPontos>& meas);

// Moistures typed as fractions (none above 1) are drawn over 0..1, percentages over
// 0..100: kAmostras equally spaced values, both ends included. A moisture that is
// not a number leaves no interval and throws numeros::Falha.
std::vector<double> amostragem(const std::array<double, kPontos>& w);

// rho(w) = a0 + a1 w + a2 w^2.
struct Parabola {
    double a0 = 0, a1 = 0, a2 = 0;
    double operator()(double x) const { return a0 + a1 * x + a2 * x * x; }
};

// Least squares by the normal equations, solved through the explicit inverse of
// their 3 x 3 matrix. A singular matrix throws numeros::Falha: fewer than three
// distinct moistures (singular in exact arithmetic, whatever rounding leaves in the
// pivots), or an exact zero pivot.
Parabola ajustar(const Pontos& p);

struct Vertice {
    double w_opt = 0;    // optimum moisture content
    double rho_max = 0;  // maximum dry density
};

// The vertex of the parabola. A straight line (a2 == 0) gives infinities or
// undefined values, never a stop.
Vertice vertice(const Parabola& f);

// "{:.3f}" of a read-out value.
std::string textoLeitura(double valor);

}  // namespace mecanica_dos_solos::compactacao
