#include "mecanica_dos_solos/calculos/CoeficientesCirculares.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

#include <algorithm>
#include <cmath>

namespace acrescimo {

namespace {

constexpr double pi = 3.141592653589793;

// Composite Simpson rule; the integrands below are smooth on their intervals.
template <class F>
double simpson(F f, double a, double b, int n = 4000)
{
    const double h = (b - a) / n;
    double soma = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        soma += f(a + i * h) * (i % 2 ? 4 : 2);
    return soma * h / 3;
}

// Integrates, over the directions seen from the point's plan position, the radial
// integral from where a ray enters the circle (radius 1) to where it leaves it; the
// radial integral has the closed form primitiva(ρ_entrada) − primitiva(ρ_saida).
// The result is divided by 2π.
template <class P>
double sobreDirecoes(double r, P primitiva)
{
    if (r < 1) {
        // Every ray starts inside: ρ_entrada = 0.
        auto f = [&](double phi) {
            const double s = std::sin(phi);
            const double saida = -r * std::cos(phi) + std::sqrt(1 - r * r * s * s);
            return primitiva(0.0) - primitiva(saida);
        };
        return simpson(f, 0, 2 * pi) / (2 * pi);
    }
    if (r == 1) {
        // On the rim: rays towards the centre cross a chord of 2 cos φ, the others none.
        auto f = [&](double phi) { return primitiva(0.0) - primitiva(2 * std::cos(phi)); };
        return simpson(f, -pi / 2, pi / 2) / (2 * pi);
    }
    // Outside: sin φ = sin(t) / r keeps the integrand smooth up to the tangent rays.
    auto f = [&](double t) {
        const double s = std::sin(t) / r;
        const double c = std::sqrt(1 - s * s);
        const double meiaCorda = std::cos(t);
        const double dphi = std::cos(t) / r / c;
        return (primitiva(r * c - meiaCorda) - primitiva(r * c + meiaCorda)) * dphi;
    };
    return simpson(f, -pi / 2, pi / 2) / (2 * pi);
}

// Under a bare surface (z = 0) A is 1 inside the circle, 1/2 on its rim, 0 outside.
double naSuperficie(double r)
{
    return r < 1 ? 1.0 : r == 1 ? 0.5 : 0.0;
}

// A + B: the Boussinesq stress of the loaded area, over q.
double soma(double z, double r)
{
    if (z == 0)
        return naSuperficie(r);
    return sobreDirecoes(r, [z](double rho) { return std::pow(z / std::hypot(rho, z), 3); });
}

double arredondar5(double v)
{
    return std::round(v * 1e5) / 1e5;
}

TabelaCoeficientes montar(std::string nome, double (*coeficiente)(double, double))
{
    TabelaCoeficientes t;
    t.nome = std::move(nome);
    t.profundidades = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1,  1.2,
                       1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10};
    t.afastamentos = {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.5, 2, 3, 4, 5};
    for (double z : t.profundidades) {
        std::vector<double> linha;
        for (double r : t.afastamentos)
            linha.push_back(arredondar5(coeficiente(z, r)));
        t.valores.push_back(std::move(linha));
    }
    return t;
}

}  // namespace

double coeficienteA(double z, double r)
{
    r = std::abs(r);
    z = std::abs(z);
    if (z == 0)
        return naSuperficie(r);
    return sobreDirecoes(r, [z](double rho) { return z / std::hypot(rho, z); });
}

double coeficienteB(double z, double r)
{
    z = std::abs(z);
    r = std::abs(r);
    if (z == 0)
        return 0.0;
    return soma(z, r) - coeficienteA(z, r);
}

const TabelaCoeficientes& tabelaA()
{
    static const TabelaCoeficientes t = montar("A", coeficienteA);
    return t;
}

const TabelaCoeficientes& tabelaB()
{
    static const TabelaCoeficientes t = montar("B", coeficienteB);
    return t;
}

double consultar(const TabelaCoeficientes& tabela, double zSobreA, double rSobreA)
{
    const auto linha = std::find(tabela.profundidades.begin(), tabela.profundidades.end(), zSobreA);
    const auto coluna = std::find(tabela.afastamentos.begin(), tabela.afastamentos.end(), rSobreA);
    if (linha == tabela.profundidades.end() || coluna == tabela.afastamentos.end())
        numeros::falhar("a tabela " + tabela.nome + " não tem z/a = " + numeros::curto(zSobreA) +
                        ", r/a = " + numeros::curto(rSobreA));
    return tabela.valores[linha - tabela.profundidades.begin()][coluna - tabela.afastamentos.begin()];
}

}  // namespace acrescimo
