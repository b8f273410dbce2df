#pragma once
// What the four root finders hand back to their pages: the whole result text and,
// when the method plots, the sampled curve and the marker. The pages only write them.
#include "calculo_numerico/Calculos/expressao.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace calculo_numerico {

// f over [inicio, fim] in evenly spaced samples. y is NaN where f could not be
// evaluated (or gave no finite value): the curve shows a gap there.
struct CurvaAmostrada {
    std::vector<double> x;
    std::vector<double> y;
};

struct GraficoRaiz {
    CurvaAmostrada curva;
    double inicio = 0;
    double fim = 0;
    double marcador = 0;  // the red marker sits at (marcador, 0)
};

struct ResultadoRaiz {
    std::string texto;                   // replaces the whole content of the result area
    std::optional<GraficoRaiz> grafico;  // nothing: no plot window opens
};

inline constexpr int pontosDaCurva = 100;

// Each point on its own: a point that fails is a gap, never the end of the plot.
CurvaAmostrada amostrarCurva(const Expressao& f, double inicio, double fim,
                             int pontos = pontosDaCurva);
GraficoRaiz graficoRaiz(const Expressao& f, double inicio, double fim, double marcador);

// "%3i    %11.4f %11.4f %11.4f %11.4f %11.4f" and a line break.
std::string linhaIteracao(long long i, double v1, double v2, double v3, double fx);

}  // namespace calculo_numerico
