#include "mecanica_dos_solidos/calculos/CirculoMohr.hpp"

#include "mecanica_dos_solidos/calculos/Constantes.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

#include <algorithm>
#include <cmath>

namespace mecanica_dos_solidos::mohr {

namespace {

// The normal values on the principal plane tP1 and on the plane perpendicular to it,
// centre and radius, from the normal values a, b and the half shear h.
void valores(Plano& p, double a, double b, double h)
{
    const double c = std::cos(2 * p.tP1 * radiano);
    const double s = std::sin(2 * p.tP1 * radiano);
    p.s1 = (a + b) / 2 + (a - b) / 2 * c + h * s;
    p.s2 = (a + b) / 2 - (a - b) / 2 * c - h * s;
    p.med = (a + b) / 2;
    p.raio = std::sqrt(std::pow((a - b) / 2, 2) + std::pow(h, 2));
}

std::string graus(const char* antes, double v, const char* depois)
{
    return std::string(antes) + numeros::fixo(v, 5) + depois;
}

}  // namespace

Plano regraTensao(double sx, double sy, double txy)
{
    Plano p;
    if (sx == sy) {
        p.tP1 = 45;
        p.tC1 = 0;
        p.tP2 = 135;
        p.tC2 = 90;
    } else {
        p.tP1 = std::atan(2 * txy / (sx - sy)) / (2 * radiano);
        // A zero angle (minus zero included) turns back to -90.
        p.tP2 = p.tP1 < 90 && p.tP1 != 0 ? p.tP1 + 90 : p.tP1 - 90;
        p.tC1 = p.tP1 >= 22.5 ? p.tP1 - 45 : p.tP1 + 45;
        p.tC2 = p.tC1 + 90;
    }
    valores(p, sx, sy, txy);
    return p;
}

Plano regraDeformacao(double ex, double ey, double gxy)
{
    Plano p;
    p.tP1 = ex == ey ? 45 : std::atan(gxy / (ex - ey)) / (2 * radiano);
    p.tP2 = p.tP1 + 90;
    p.tC1 = p.tP1 + 45;
    p.tC2 = p.tP2 + 45;
    valores(p, ex, ey, gxy / 2);
    return p;
}

double ler(std::string_view campo, std::string_view texto)
{
    const auto v = numeros::converterDecimal(texto);
    if (!v)
        numeros::falhar(std::string(campo) + ": \"" + std::string(texto) + "\" não é um número");
    return *v;
}

std::array<std::string, kTextosPlano> textosPlano(const Plano& p, Grandeza g)
{
    const bool t = g == Grandeza::Tensao;
    const std::string normalX = t ? "Tensão Normal X = " : "Deformação Normal X = ";
    const std::string normalY = t ? "Tensão Normal Y = " : "Deformação Normal Y = ";
    const std::string corte = t ? "Tensão de Cisalhamento = " : "Deformação por Cisalhamento = ";
    const double tc = t ? p.raio : 2 * p.raio;
    return {graus("Plano principal de inclinação ", p.tP1, "°:"),
            normalX + numeros::fixo(p.s1, 5),
            normalY + numeros::fixo(p.s2, 5),
            corte + "0.00000",
            graus("Plano principal de inclinação ", p.tP2, "°:"),
            normalX + numeros::fixo(p.s2, 5),
            normalY + numeros::fixo(p.s1, 5),
            corte + "0.00000",
            graus("Inclinação do Plano 1 = ", p.tC1, "°"),
            graus("Inclinação do Plano 2 = ", p.tC2, "°"),
            normalX + numeros::fixo(p.med, 5),
            normalY + numeros::fixo(p.med, 5),
            corte + numeros::fixo(tc, 5)};
}

Circulo circuloTensao(double sx, double sy, double txy, const Plano& p)
{
    return {p.med, p.raio, {sx, -txy}, {sy, txy}, {p.s1, 0}, {p.s2, 0}};
}

Circulo circuloDeformacao(double ex, double ey, double gxy, const Plano& p)
{
    return {p.med, p.raio, {ex, -gxy / 2}, {ey, gxy / 2}, {p.s1, 0}, {p.s2, 0}};
}

std::vector<Ponto> contorno(double centro, double raio)
{
    constexpr int n = 3600;
    constexpr double doisPi = 2 * 3.141592653589793;
    std::vector<Ponto> pontos;
    pontos.reserve(n);
    const double passo = doisPi / (n - 1);
    for (int i = 0; i < n; ++i) {
        // The last sample lands on 2π exactly, as evenly spaced samples do.
        const double t = i == n - 1 ? doisPi : i * passo;
        pontos.push_back({centro + raio * std::cos(t), raio * std::sin(t)});
    }
    return pontos;
}

Principais principais(double sx, double sy, double sz, double txy, double tyz, double tzx)
{
    const double I1 = sx + sy + sz;
    const double I2 = sx * sy + sy * sz + sz * sx - txy * txy - tyz * tyz - tzx * tzx;
    const double I3 = sx * sy * sz - sx * tyz * tyz - sy * tzx * tzx - sz * txy * txy + 2 * txy * tyz * tzx;
    const double q = numeros::finito(I1 * I1 - 3 * I2);
    Principais s;
    // I1² − 3·I2 is never negative for a real symmetric tensor: zero or below means a
    // hydrostatic state, or rounding (underflow included) of one.
    if (!(q > 0)) {
        s.S1 = s.S2 = s.S3 = I1 / 3;
        return s;
    }
    const double argumento = (2 * I1 * I1 * I1 - 9 * I1 * I2 + 27 * I3) / (2 * std::pow(q, 1.5));
    // Values out of the double range give a not-a-number: nothing sound to draw.
    if (std::isnan(argumento))
        numeros::falhar("argumento do arco cosseno indefinido");
    // Two equal principal stresses put the argument on ±1, and rounding a few ulps
    // beyond it.
    const double phi = std::acos(std::clamp(argumento, -1.0, 1.0)) / (3 * radiano);
    const double raio = 2 * std::sqrt(q);
    s.S1 = numeros::finito(I1 / 3 + raio * std::cos(phi * radiano) / 3);
    s.S2 = numeros::finito(I1 / 3 + raio * std::cos(phi * radiano - 120 * radiano) / 3);
    s.S3 = numeros::finito(I1 / 3 + raio * std::cos(phi * radiano - 240 * radiano) / 3);
    return s;
}

std::array<Rotulo, 5> rotulos(const Principais& s)
{
    const double c = (s.S1 + s.S3) / 2;
    const double r = (s.S1 - s.S3) / 2;
    auto par = [](double a, double b) { return "(" + numeros::fixo(a, 3) + ", " + numeros::fixo(b, 3) + ")"; };
    return {Rotulo{{s.S1, 0}, numeros::fixo(s.S1, 3)},
            Rotulo{{s.S2, 0}, numeros::fixo(s.S2, 3)},
            Rotulo{{s.S3, 0}, numeros::fixo(s.S3, 3)},
            Rotulo{{c, r}, par(c, r)},
            Rotulo{{c, -r}, par(c, -r)}};
}

}  // namespace mecanica_dos_solidos::mohr
