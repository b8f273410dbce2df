/*
 * Holds filled outlines in data coordinates with their non-finite points removed. caminho maps
 * them through the key and value axes into a single odd-even painter path, and both drawing and
 * hit testing use that path. getKeyRange and getValueRange report the full extent of all stored
 * points so autoscaling includes the shape.
 */
#include "shell/plot/patch.hpp"

#include <cmath>

namespace plot {

Patch::Patch(QCPAxis* x, QCPAxis* y, std::vector<std::vector<QPointF>> contornos)
    : QCPAbstractPlottable(x, y), contornos_(std::move(contornos))
{
    // Points that are not finite are left out of the outline.
    for (auto& c : contornos_)
        c.erase(std::remove_if(c.begin(), c.end(),
                               [](const QPointF& p) { return !std::isfinite(p.x()) || !std::isfinite(p.y()); }),
                c.end());
}

double Patch::selectTest(const QPointF& pos, bool onlySelectable, QVariant*) const
{
    if (onlySelectable && !mSelectable)
        return -1;
    // Returns 0 anywhere inside the filled area and -1 elsewhere, with no distance tolerance; a
    // hole counts as outside.
    return caminho().contains(pos) ? 0 : -1;
}

QCPRange Patch::getKeyRange(bool& foundRange, QCP::SignDomain) const
{
    QCPRange r;
    foundRange = false;
    for (const auto& c : contornos_)
        for (const QPointF& p : c) {
            // The first point seeds the range. With no points at all, foundRange stays false. The
            // sign domain is ignored.
            if (!foundRange) {
                r = QCPRange(p.x(), p.x());
                foundRange = true;
            }
            r.expand(p.x());
        }
    return r;
}

// The key range filter is ignored: the whole y extent is reported.
QCPRange Patch::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const
{
    QCPRange r;
    foundRange = false;
    for (const auto& c : contornos_)
        for (const QPointF& p : c) {
            if (!foundRange) {
                r = QCPRange(p.y(), p.y());
                foundRange = true;
            }
            r.expand(p.y());
        }
    return r;
}

QPainterPath Patch::caminho() const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);  // rings: the inner outline is a hole
    QCPAxis* kx = mKeyAxis.data();
    QCPAxis* vy = mValueAxis.data();
    // Without both axes the path is empty, so nothing is drawn or hit.
    if (!kx || !vy)
        return path;
    for (const auto& c : contornos_) {
        // Includes outlines emptied by the constructor's filtering.
        if (c.empty())
            continue;
        QPolygonF pol;
        pol.reserve(static_cast<int>(c.size()));
        for (const QPointF& p : c)
            pol << QPointF(kx->coordToPixel(p.x()), vy->coordToPixel(p.y()));
        path.addPolygon(pol);
        // Each outline is its own closed subpath. Under odd-even filling, a point enclosed by two
        // outlines is unfilled.
        path.closeSubpath();
    }
    return path;
}

void Patch::draw(QCPPainter* painter)
{
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->setBrush(mBrush);
    painter->drawPath(caminho());
}

void Patch::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const
{
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->setBrush(mBrush);
    // The icon is the legend cell inset by 2 px on every side.
    painter->drawRect(rect.adjusted(2, 2, -2, -2));
}

}  // namespace plot
