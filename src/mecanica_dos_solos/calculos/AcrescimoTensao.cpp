/*
 * Computes the vertical stress increment under six kinds of surface load. Each calcular overload
 * reads its texts with lerDecimal, calls its formula and formats the result through leitura. The
 * rectangle case sums corner rectangles scored by fatorCanto, and the uniform strip uses arcoBorda
 * to stay finite under its edges.
 */
#include "mecanica_dos_solos/calculos/AcrescimoTensao.hpp"

#include "shell/numeros/angulos.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

#include <array>
#include <cmath>

namespace acrescimo {

namespace {

constexpr double pi = 3.141592653589793;

using numeros::dividir;

std::string leitura(double tensao)
{
    // finito stops on an infinite or undefined stress before it is written with four decimals.
    return numeros::fixo(numeros::finito(tensao), 4);
}

}  // namespace

double lerDecimal(const std::string& texto)
{
    const auto v = numeros::converterDecimal(texto);
    if (!v)
        numeros::falhar("\"" + texto + "\" não é um número");
    return *v;
}

// The formula is 3Pz³/(2πr⁵), with r⁵ taken as (r²)^2.5. For P = 100, x = y = 0, z = 1 it gives
// 300/(2π) ≈ 47.7465, and a point at the load itself (r² = 0) stops in dividir.
double cargaPontual(double P, double x, double y, double z)
{
    const double r2 = x * x + y * y + z * z;
    return numeros::finito(dividir(3 * P * z * z * z, 2 * pi * std::pow(r2, 2.5)));
}

// For a = b = z = 1: m = n = 1, S = 3 and D = atan(√3) = π/3, so the factor is (2·√3·4/12 +
// π/3)/(4π) ≈ 0.1752.
double fatorCanto(double a, double b, double z)
{
    const double m = dividir(a, z);
    const double n = dividir(b, z);
    const double m2n2 = m * m * n * n;
    const double S = m * m + n * n + 1;
    const double raizS = std::sqrt(S);
    double D = std::atan(dividir(2 * m * n * raizS, S - m2n2));
    // Past m²n² = S the arctangent jumps to the other branch; the angle keeps growing.
    if (D < 0)
        D += pi;
    return (2 * m * n * raizS * (S + 1) / ((S + m2n2) * S) + D) / (4 * pi);
}

double areaRetangular(double q, double x, double y, double z, double L, double B)
{
    using Lados = std::array<double, 2>;
    // Take L = B = 2 with the point at x = −1, y = 1: the two 3×1 rectangles reach from the point
    // across the load, and the two 1×1 strips between the point and the load are taken away.
    std::array<Lados, 4> r;
    const bool dentroX = 0 <= x && x <= L;
    const bool dentroY = 0 <= y && y <= B;
    // The loaded rectangle as sums and differences of rectangles that have a corner
    // over the point.
    if (x < 0) {
        if (y < 0)
            r = {{{L - x, B - y}, {-x, -y}, {-x, B - y}, {L - x, -y}}};
        else if (dentroY)
            r = {{{L - x, B - y}, {L - x, y}, {-x, B - y}, {-x, y}}};
        else
            r = {{{L - x, y}, {-x, y - B}, {-x, y}, {L - x, y - B}}};
    } else if (dentroX) {
        if (y < 0)
            r = {{{L - x, B - y}, {x, B - y}, {x, -y}, {L - x, -y}}};
        else if (dentroY)
            r = {{{x, y}, {L - x, y}, {L - x, B - y}, {x, B - y}}};
        else
            r = {{{L - x, y}, {x, y}, {x, y - B}, {L - x, y - B}}};
    } else {
        if (y < 0)
            r = {{{x, B - y}, {x - L, -y}, {x, -y}, {x - L, B - y}}};
        else if (dentroY)
            r = {{{x, B - y}, {x, y}, {x - L, y}, {x - L, B - y}}};
        else
            r = {{{x, y}, {x - L, y - B}, {x - L, y}, {x, y - B}}};
    }
    std::array<double, 4> I;
    for (int k = 0; k < 4; ++k)
        I[k] = fatorCanto(r[k][0], r[k][1], z);
    // Only a point over the load adds all four terms; outside it the first two cover too much and
    // the last two remove the excess.
    const double soma = dentroX && dentroY ? I[0] + I[1] + I[2] + I[3] : I[0] + I[1] - I[2] - I[3];
    return numeros::finito(q * soma);
}

double areaCircular(double q, double A, double B)
{
    return numeros::finito(q * (A + B));
}

double linhaCarga(double q, double alfaGraus, double x, double z)
{
    // alfa becomes radians and q splits into its vertical and horizontal parts, each giving a term
    // 2·(part)·z²·(z or x)/(πr⁴). When x = z = 0 the divisor is zero.
    const double alfa = alfaGraus * numeros::radiano;
    const double qv = q * std::cos(alfa);
    const double qh = q * std::sin(alfa);
    const double r2 = x * x + z * z;
    const double denominador = pi * r2 * r2;
    return numeros::finito(dividir(2 * qh * x * z * z, denominador) + dividir(2 * qv * z * z * z, denominador));
}

namespace {

// arctan(z / d) for the distance d from one edge of the strip. Right under the edge
// (d zero, theta zero there) it takes its limit from outside the strip, on the side
// given by `fora`: the stress is finite there. On the loaded edge itself (z zero too)
// there is no limit.
double arcoBorda(double z, double d, double fora)
{
    if (d == 0 && z != 0)
        return std::copysign(pi / 2, z * fora);
    return std::atan(dividir(z, d));
}

}  // namespace

double faixaUniforme(double q, double B, double x, double z)
{
    const double meia = B / 2;
    // theta adds π when the point lies strictly between the edges, where x − B/2 is negative. For
    // q = 1, B = 2, x = 0, z = 1: angulos = π − π/4 − π/4 = π/2, c = 0 and correcao = −1/π, so the
    // stress is 0.5 + 0.3183 ≈ 0.8183.
    const double theta = -meia < x && x < meia ? pi : 0.0;
    const double angulos = theta + arcoBorda(z, x - meia, 1) - arcoBorda(z, x + meia, -1);
    const double c = x * x + z * z - meia * meia;
    const double correcao = dividir(q * B * z * (x * x - z * z - meia * meia), pi * (c * c + B * B * z * z));
    return numeros::finito(q / pi * angulos - correcao);
}

double faixaCrescente(double q, double x, double B, double alfa, double delta)
{
    return numeros::finito(q / (2 * pi) * (dividir(2 * x * std::abs(alfa), B) - std::sin(2 * delta)));
}

// When several texts are bad, the one the failure names follows the unspecified order in which
// function arguments are evaluated. The overloads that declare locals first read them left to
// right.
std::string calcular(const TextosPontual& t)
{
    return leitura(cargaPontual(lerDecimal(t.P), lerDecimal(t.x), lerDecimal(t.y), lerDecimal(t.z)));
}

std::string calcular(const TextosRetangular& t)
{
    const double q = lerDecimal(t.q), x = lerDecimal(t.x), y = lerDecimal(t.y), z = lerDecimal(t.z);
    const double L = lerDecimal(t.L), B = lerDecimal(t.B);
    return leitura(areaRetangular(q, x, y, z, L, B));
}

std::string calcular(const TextosCircular& t)
{
    return leitura(areaCircular(lerDecimal(t.q), lerDecimal(t.A), lerDecimal(t.B)));
}

std::string calcular(const TextosLinha& t)
{
    return leitura(linhaCarga(lerDecimal(t.q), lerDecimal(t.alfa), lerDecimal(t.x), lerDecimal(t.z)));
}

std::string calcular(const TextosFaixaUniforme& t)
{
    return leitura(faixaUniforme(lerDecimal(t.q), lerDecimal(t.B), lerDecimal(t.x), lerDecimal(t.z)));
}

std::string calcular(const TextosFaixaCrescente& t)
{
    const double q = lerDecimal(t.q), x = lerDecimal(t.x), B = lerDecimal(t.B);
    const double alfa = lerDecimal(t.alfa), delta = lerDecimal(t.delta);
    return leitura(faixaCrescente(q, x, B, alfa, delta));
}

}  // namespace acrescimo
