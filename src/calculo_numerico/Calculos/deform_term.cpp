#include "calculo_numerico/Calculos/deform_term.hpp"

#include "calculo_numerico/Calculos/expressao.hpp"
#include "shell/numeros/falha.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace calculo_numerico {

namespace {

// Element i of a list combined with longer ones: a single number stands for every element.
double em(const std::vector<double>& v, std::size_t i) { return v.size() == 1 ? v[0] : v[i]; }

double soma(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

// The closing of the gap pushes, it never pulls: a negative excess gives no reaction.
// A not-a-number excess stays one (its comparison is false), so it reaches the frames.
double excesso(double x) { return 0 > x ? 0.0 : x; }

struct Barras {
    const std::vector<double>& L;
    const std::vector<double>& A;
    const std::vector<double>& E;
    const std::vector<double>& alfa;
    std::size_t n;

    double rigidez(std::size_t i) const { return em(A, i) * em(E, i); }

    std::vector<double> livres(double deltaT) const
    {
        std::vector<double> dt(n);
        for (std::size_t i = 0; i < n; ++i)
            dt[i] = em(alfa, i) * deltaT * em(L, i);
        return dt;
    }
};

}  // namespace

std::size_t comprimentoCombinado(const std::vector<std::vector<double>>& listas)
{
    std::size_t n = 1;
    bool fixado = false;
    for (const auto& v : listas) {
        if (v.size() == 1)
            continue;
        if (fixado && v.size() != n)
            numeros::falhar("listas de comprimentos " + std::to_string(n) + " e " + std::to_string(v.size())
                            + " não se combinam elemento a elemento");
        n = v.size();
        fixado = true;
    }
    return n;
}

DeformTerm deformTerm(std::string_view ti, std::string_view tf, std::string_view comprimentos,
                      std::string_view areas, std::string_view modulos_E, std::string_view coefs,
                      std::string_view folga)
{
    DeformTerm r;
    r.ti = lerNumero(ti);
    r.tf = lerNumero(tf);
    const double deltaTotal = r.tf - r.ti;
    r.L = lerLista(comprimentos);
    r.A = lerLista(areas);
    r.E = lerLista(modulos_E);
    r.alfa = lerLista(coefs);
    r.g = lerNumero(folga);

    const Barras b{r.L, r.A, r.E, r.alfa, comprimentoCombinado({r.L, r.A, r.E, r.alfa})};
    std::vector<double> f(b.n);
    for (std::size_t i = 0; i < b.n; ++i)
        f[i] = em(r.L, i) / b.rigidez(i);

    // The first frame shows the bars unstrained under the reaction of the whole change.
    r.quadros.reserve(1 + passosTemperatura);
    r.quadros.push_back({0.0, excesso(soma(b.livres(deltaTotal)) - r.g) / soma(f), std::vector<double>(b.n, 0.0)});

    const double s = deltaTotal / (passosTemperatura - 1);
    for (int k = 1; k <= passosTemperatura; ++k) {
        QuadroDeformacao q;
        q.deltaT = (k - 1) * s;
        const std::vector<double> dt = b.livres(q.deltaT);
        const double livre = soma(dt);
        q.R = excesso(livre - r.g) / soma(f);
        q.delta.resize(b.n);
        for (std::size_t i = 0; i < b.n; ++i)
            q.delta[i] = dt[i] - q.R * em(r.L, i) / b.rigidez(i);
        if (livre > r.g) {
            // Once the walls push, each bar's flexibility follows its current length; the
            // last update carries into the next step.
            for (int it = 0; it < nite; ++it) {
                for (std::size_t i = 0; i < b.n; ++i)
                    f[i] = (em(r.L, i) + q.delta[i]) / b.rigidez(i);
                q.R = excesso(livre - r.g) / soma(f);
                for (std::size_t i = 0; i < b.n; ++i)
                    q.delta[i] = dt[i] - q.R * f[i];
            }
        }
        r.quadros.push_back(std::move(q));
    }
    return r;
}

QuadroEstrutura geometria(int barras, const std::vector<double>& A, const std::vector<double>& L,
                          const std::vector<double>& delta, double g, double deltaT, double R)
{
    const auto n = static_cast<std::size_t>(barras);
    if (L.size() < n || A.size() < n || delta.size() < n)
        numeros::falhar("o desenho precisa de " + std::to_string(barras) + " barras (comprimentos: "
                        + std::to_string(L.size()) + ", áreas: " + std::to_string(A.size()) + ")");
    QuadroEstrutura q;
    q.deltaT = deltaT;
    q.R = R;
    q.W = soma(L) + fator_exagero * g;
    q.H = q.W / 10;
    q.hw = 1.75 * q.H;

    // Heights in proportion to the radius of a round bar of the same area. A
    // not-a-number radius (negative area) makes the largest one not-a-number too.
    std::vector<double> r(A.size());
    double maior = -INFINITY;
    for (std::size_t i = 0; i < A.size(); ++i) {
        r[i] = std::sqrt(A[i] / std::numbers::pi);
        maior = (std::isnan(r[i]) || std::isnan(maior)) ? NAN : std::max(maior, r[i]);
    }
    double x = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double largura = L[i] + fator_exagero * delta[i];
        q.barras.push_back({x, largura, q.H * r[i] / maior});
        x += largura;
    }
    return q;
}

}  // namespace calculo_numerico
