/*
 * Picks where a legend goes by scoring candidate rectangles against the plotted polylines.
 * cobertura counts the finite points inside a rectangle plus the segments between consecutive
 * finite points that pass through it, using a Liang-Barsky clip test. melhorLugarDaLegenda scores
 * the candidates in a fixed order and keeps the first one with the lowest count, stopping as soon
 * as a candidate scores zero.
 */
#include "shell/plot/legenda.hpp"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

bool finito(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Liang-Barsky: whether the segment a-b has any part inside r.
bool cruza(const QRectF& r, QPointF a, QPointF b)
{
    // The segment is a + t(b - a) for t in [0, 1]; each (p, q) pair is one edge of r. An edge with
    // p < 0 is entered, so it raises t0; one with p > 0 is left, so it lowers t1. Example: r =
    // [0,10]x[0,10], a = (-5,5), b = (5,5) gives dx = 10, so the left edge sets t0 = 0.5, the
    // right edge sets t1 = 1, and the two horizontal edges have p = 0 with q = 5.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly on its outer side when q < 0.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

}  // namespace

int cobertura(const QRectF& r, const std::vector<std::vector<QPointF>>& linhas)
{
    int n = 0;
    for (const auto& linha : linhas)
        for (size_t i = 0; i < linha.size(); ++i) {
            if (!finito(linha[i]))
                continue;
            // A point inside and each segment that touches it are counted separately, so points
            // and lines in the box both weigh on the score.
            if (r.contains(linha[i]))
                ++n;
            // A non-finite neighbour drops this segment, which is how such a point breaks a line.
            if (i > 0 && finito(linha[i - 1]) && cruza(r, linha[i - 1], linha[i]))
                ++n;
        }
    return n;
}

QRectF melhorLugarDaLegenda(const QRectF& area, const QSizeF& tamanho, double afastamento,
                            const std::vector<std::vector<QPointF>>& linhas)
{
    const double w = tamanho.width(), h = tamanho.height();
    const double esq = area.left() + afastamento, dir = area.right() - afastamento - w;
    const double topo = area.top() + afastamento, baixo = area.bottom() - afastamento - h;
    const double meioX = area.center().x() - w / 2, meioY = area.center().y() - h / 2;
    // The plotting convention's order: upper right, upper left, lower left, lower
    // right, right, centre left, centre right, lower centre, upper centre, centre.
    const QPointF cantos[] = {{dir, topo},   {esq, topo},   {esq, baixo},  {dir, baixo},  {dir, meioY},
                              {esq, meioY},  {dir, meioY},  {meioX, baixo}, {meioX, topo}, {meioX, meioY}};
    QRectF melhor;
    int menor = -1;
    for (const QPointF& c : cantos) {
        const QRectF r(c, tamanho);
        const int n = cobertura(r, linhas);
        // Strict < keeps the earlier candidate on ties, so the listed order decides.
        if (menor < 0 || n < menor) {
            melhor = r;
            menor = n;
        }
        // No later candidate can score below zero.
        if (menor == 0)
            break;
    }
    return melhor;
}

}  // namespace plot
