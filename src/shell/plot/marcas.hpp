#pragma once
// Ticks and tick labels of the plot kit's axes.
//
//   axis->setTicker(QSharedPointer<QCPAxisTicker>(new plot::Marcas));
//   plot::ajustarMarcas(axis, 30);          // the most ticks whose labels keep apart
//   for (QRectF r : plot::retangulosDosRotulos(axis)) ...   // where the labels are drawn
//
// Steps are "nice" (1, 2, 2.5, 5 x 10^k): the smallest one that gives no more intervals
// than the ticker's tick count, with at least two ticks inside the range.
#include <qcustomplot.h>

#include <vector>

namespace plot {

class Marcas : public QCPAxisTicker {
protected:
    double getTickStep(const QCPRange& faixa) override;
    // The same count of decimals on every label of an axis ("0.0 2.5 5.0"), a true
    // minus sign, never "-0".
    QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale&, QChar, int) override;
};

// The smallest nice step with at most `intervalos` intervals over [a, b] that still
// puts two ticks inside it.
double passoLegivel(double a, double b, int intervalos);

// Sets the tick count of `eixo` to the largest one, up to `maximo` intervals, whose
// labels neither overlap nor touch along the axis as it is now laid out.
void ajustarMarcas(QCPAxis* eixo, int maximo);

// Widget rectangles of the tick labels drawn now (ticks inside the range), in order.
std::vector<QRectF> retangulosDosRotulos(const QCPAxis* eixo);
// Widget rectangle of the axis label; empty when there is none.
QRectF retanguloDoRotulo(const QCPAxis* eixo);
// Depth that ticks, tick labels and the axis label need beyond the axis line.
double espacoNecessario(const QCPAxis* eixo);

}  // namespace plot
