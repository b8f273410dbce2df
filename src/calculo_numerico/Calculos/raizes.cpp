/*
 * Samples a function over an interval for the root finders' plots and formats their iteration
 * rows. graficoRaiz bundles the default 100 samples with the interval and the marker.
 */
#include "calculo_numerico/Calculos/raizes.hpp"

#include "shell/numeros/texto.hpp"

#include <cmath>
#include <limits>

namespace calculo_numerico {

CurvaAmostrada amostrarCurva(const Expressao& f, double inicio, double fim, int pontos)
{
    CurvaAmostrada curva;
    if (pontos <= 0)
        return curva;
    curva.x.reserve(static_cast<std::size_t>(pontos));
    curva.y.reserve(static_cast<std::size_t>(pontos));
    // With one point the step is 0, and because that point is also the last, the single sample is
    // fim.
    const double passo = pontos > 1 ? (fim - inicio) / (pontos - 1) : 0.0;
    for (int i = 0; i < pontos; ++i) {
        // The last sample is the end itself, not inicio + 99 steps, which may miss it.
        const double x = i == pontos - 1 ? fim : inicio + i * passo;
        double y = std::numeric_limits<double>::quiet_NaN();
        try {
            y = avaliarFuncao(f, x);
        } catch (const numeros::Falha&) {
        }
        if (!std::isfinite(y))
            y = std::numeric_limits<double>::quiet_NaN();
        curva.x.push_back(x);
        curva.y.push_back(y);
    }
    return curva;
}

GraficoRaiz graficoRaiz(const Expressao& f, double inicio, double fim, double marcador)
{
    return GraficoRaiz{amostrarCurva(f, inicio, fim), inicio, fim, marcador};
}

std::string linhaIteracao(long long i, double v1, double v2, double v3, double fx)
{
    using numeros::fixo;
    return numeros::inteiro(i, 3) + "    " + fixo(v1, 4, 11) + " " + fixo(v2, 4, 11) + " " +
           fixo(v3, 4, 11) + " " + fixo(fx, 4, 11) + " " + fixo(std::fabs(fx), 4, 11) + "\n";
}

}  // namespace calculo_numerico
