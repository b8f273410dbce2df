#pragma once
// A filled shape in data coordinates (rectangle, circle, polygon, wedge, ring, arrow):
// a QCustomPlot plottable, so it can join the legend and the autoscaling.
// Pages make them through plot::Eixos; tests read contornos().
#include <qcustomplot.h>

#include <vector>

namespace plot {

class Patch : public QCPAbstractPlottable {
    Q_OBJECT
public:
    Patch(QCPAxis* x, QCPAxis* y, std::vector<std::vector<QPointF>> contornos);

    const std::vector<std::vector<QPointF>>& contornos() const { return contornos_; }
    QString tipo() const { return tipo_; }
    void setTipo(const QString& t) { tipo_ = t; }

    double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    QPainterPath caminho() const;
    std::vector<std::vector<QPointF>> contornos_;
    QString tipo_;
};

}  // namespace plot
