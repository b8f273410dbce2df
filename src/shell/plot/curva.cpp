#include "shell/plot/curva.hpp"

#include "shell/plot/desenho.hpp"

#include <cmath>

namespace plot {

namespace {

// A quarter of a pixel: far below what antialiasing shows, still a few points per pixel.
constexpr double passoTela = 0.25;

}  // namespace

QVector<QPointF> afinar(const QVector<QPointF>& pontos, double passo)
{
    QVector<QPointF> r;
    r.reserve(pontos.size());
    bool temUltimo = false;   // a finite point kept since the last gap
    bool temPendente = false;  // a finite point dropped since then
    QPointF ultimo, pendente;
    for (const QPointF& p : pontos) {
        if (!finito(p.x()) || !finito(p.y())) {
            if (temPendente)
                r.append(pendente);
            r.append(p);
            temUltimo = temPendente = false;
            continue;
        }
        if (temUltimo && std::abs(p.x() - ultimo.x()) < passo && std::abs(p.y() - ultimo.y()) < passo) {
            pendente = p;
            temPendente = true;
            continue;
        }
        r.append(p);
        ultimo = p;
        temUltimo = true;
        temPendente = false;
    }
    if (temPendente)
        r.append(pendente);
    return r;
}

void Curva::drawCurveLine(QCPPainter* painter, const QVector<QPointF>& linhas) const
{
    QCPCurve::drawCurveLine(painter, afinar(linhas, passoTela));
}

}  // namespace plot
