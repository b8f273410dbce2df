#pragma once
// The line kind of every plot(): a QCPCurve (drawing order kept) whose polyline is
// thinned on screen only. Qt's stroker joins every segment of a wide pen with trigonometry,
// so a curve of 100 000 samples spread over a few hundred pixels cost seconds per
// paint; merging the points that fall within a fraction of a pixel of the last one
// drawn leaves the picture as it was. The curve's data keeps every point.
#include <QPointF>
#include <QVector>
#include <qcustomplot.h>

namespace plot {

// Drops the points closer than `passo` pixels (along either axis) to the last point
// kept; the first and last point of each run between gaps (non-finite points) stay,
// and so do the gaps.
QVector<QPointF> afinar(const QVector<QPointF>& pontos, double passo);

class Curva : public QCPCurve {
public:
    using QCPCurve::QCPCurve;

protected:
    void drawCurveLine(QCPPainter* painter, const QVector<QPointF>& linhas) const override;
};

}  // namespace plot
