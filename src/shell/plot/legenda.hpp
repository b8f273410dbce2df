#pragma once
// Where a legend with no location given goes: of the standard corner, edge and centre
// positions, the first one that covers the fewest plotted points and line segments.
//
//   QRectF r = plot::melhorLugarDaLegenda(areaDosEixos, legenda->size(), 7, linhasEmPixels);
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace plot {

// `linhas` are polylines in the same pixel coordinates as `area`; a non-finite point
// breaks a line. `afastamento` keeps the legend off the area's border.
QRectF melhorLugarDaLegenda(const QRectF& area, const QSizeF& tamanho, double afastamento,
                            const std::vector<std::vector<QPointF>>& linhas);

// How much of the lines the rectangle covers: points inside plus segments crossing it.
int cobertura(const QRectF& r, const std::vector<std::vector<QPointF>>& linhas);

}  // namespace plot
