/*
 * Chooses tick steps and tick label texts for QCustomPlot axes, and works out where labels fall in
 * the widget. passoLegivel picks a nice step, and Marcas plugs it and uniform-decimal labels into
 * QCPAxisTicker. ajustarMarcas lowers the ticker's tick count until the label rectangles from
 * retangulos, which follows QCustomPlot's placement, keep a gap. espacoNecessario and
 * retanguloDoRotulo add tick depth, padding and label sizes. Every rectangle depends on the axis
 * rect's current geometry, so the results hold only for the layout at the time of the call.
 */
#include "shell/plot/marcas.hpp"

#include "shell/numeros/texto.hpp"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Room left between two neighbouring labels, in label-font pixels: they must not touch.
constexpr double folgaEntreRotulos = 0.4;

bool vertical(const QCPAxis* eixo) { return eixo->orientation() == Qt::Vertical; }

QRectF caixa(const QFont& fonte, const QString& texto)
{
    // The bounds QCustomPlot lays a tick label out with.
    return QFontMetrics(fonte).boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignHCenter, texto);
}

// Label rectangles for the given ticks and labels, as QCustomPlot places them.
std::vector<QRectF> retangulos(const QCPAxis* eixo, const QVector<double>& ticks, const QVector<QString>& rotulos)
{
    std::vector<QRectF> r;
    const QRect area = eixo->axisRect()->rect();
    // Distance from the axis rect edge to the near side of a label: offset, plus the outward tick
    // length (a negative length counts as 0), plus the label padding.
    const double distancia = eixo->offset() + std::max(0, eixo->tickLengthOut()) + eixo->tickLabelPadding();
    for (qsizetype i = 0; i < ticks.size() && i < rotulos.size(); ++i) {
        // Ticks outside the range and empty labels get no rectangle, so the result can be shorter
        // than ticks.
        if (rotulos[i].isEmpty() || !eixo->range().contains(ticks[i]))
            continue;
        const QSizeF s = caixa(eixo->tickLabelFont(), rotulos[i]).size();
        const double p = eixo->coordToPixel(ticks[i]);
        QPointF canto;
        switch (eixo->axisType()) {
        case QCPAxis::atLeft: canto = {area.left() - distancia - s.width(), p - s.height() / 2}; break;
        case QCPAxis::atRight: canto = {area.right() + distancia, p - s.height() / 2}; break;
        case QCPAxis::atTop: canto = {p - s.width() / 2, area.top() - distancia - s.height()}; break;
        case QCPAxis::atBottom: canto = {p - s.width() / 2, area.bottom() + distancia}; break;
        }
        r.emplace_back(canto, s);
    }
    return r;
}

bool separados(const QCPAxis* eixo, const std::vector<QRectF>& r)
{
    // Half the gap is added to every side of each rectangle. Example: a 20 px font gives an 8 px
    // gap, each box grows by 4 px, and labels closer than 8 px fail. Only neighbours in tick order
    // are compared.
    const double folga = folgaEntreRotulos * eixo->tickLabelFont().pixelSize();
    for (size_t i = 1; i < r.size(); ++i) {
        const QRectF a = r[i - 1].adjusted(-folga / 2, -folga / 2, folga / 2, folga / 2);
        if (a.intersects(r[i].adjusted(-folga / 2, -folga / 2, folga / 2, folga / 2)))
            return false;
    }
    return true;
}

}  // namespace

double passoLegivel(double a, double b, int intervalos)
{
    const double extensao = b - a;
    // An empty, reversed or non-finite range falls back to a step of 1.
    if (!std::isfinite(extensao) || extensao <= 0)
        return 1.0;
    const double bruto = extensao / std::max(1, intervalos);
    double escala = std::pow(10.0, std::floor(std::log10(bruto)));
    static const double mantissas[] = {1, 2, 2.5, 5, 10};
    // Start from the first step not below the raw one; go finer while fewer than two
    // ticks would fall inside the range.
    int i = 0;
    // The 1e-9 margin lets a raw step that equals a nice value up to rounding keep that value.
    // Example: a = 0.1, b = 0.9, one interval gives bruto = 0.8 and escala = 0.1, so i climbs to 4
    // and the first step tried is 1.
    while (i < 4 && mantissas[i] * escala < bruto * (1 - 1e-9))
        ++i;
    for (int tentativas = 0; tentativas < 20; ++tentativas) {
        const double passo = mantissas[i] * escala;
        const double tolerancia = 1e-9 * passo;
        // Counts the multiples of passo in [a, b]. Continuing the example, step 1 fits 0 ticks and
        // 0.5 fits 1 tick, while 0.25 fits 3 (0.25, 0.5, 0.75) and is returned.
        const double dentro = std::floor((b + tolerancia) / passo) - std::ceil((a - tolerancia) / passo) + 1;
        if (dentro >= 2)
            return passo;
        // Going below mantissa 1 moves on to 5 in the next lower decade.
        if (--i < 0) {
            i = 3;
            escala /= 10;
        }
    }
    // Reached only after 20 refinements without two ticks inside.
    return bruto;
}

double Marcas::getTickStep(const QCPRange& faixa) { return passoLegivel(faixa.lower, faixa.upper, tickCount()); }

// Ignores the locale, format character and precision.
QVector<QString> Marcas::createLabelVector(const QVector<double>& ticks, const QLocale&, QChar, int)
{
    // The step comes from the first two ticks; with fewer than two ticks it is 1.
    const double passo = ticks.size() > 1 ? std::abs(ticks[1] - ticks[0]) : 1.0;
    int casas = 0;
    // casas only grows, so it ends as the largest count any tick needs, capped at 8. Example:
    // ticks 0, 2.5, 5 need 0, 1 and 1 decimals, giving "0.0 2.5 5.0".
    for (double t : ticks)
        while (casas < 8) {
            const double escala = std::pow(10.0, casas);
            if (std::abs(std::round(t * escala) / escala - t) <= passo * 1e-6)
                break;
            ++casas;
        }
    QVector<QString> rotulos;
    for (double t : ticks) {
        // A residue such as -1e-17 left by tick arithmetic is formatted as zero instead of a
        // negative value.
        if (std::abs(t) < passo * 1e-9)
            t = 0.0;
        QString r = QString::fromStdString(numeros::fixo(t, casas));
        if (r.startsWith(QLatin1Char('-')))
            r.replace(0, 1, QChar(0x2212));
        rotulos << r;
    }
    return rotulos;
}

void ajustarMarcas(QCPAxis* eixo, int maximo)
{
    QCPAxisTicker* ticker = eixo->ticker().data();
    // Counts are tried from maximo down to 2. If none keeps the labels apart, n ends at 1. An axis
    // without tick labels gets maximo directly.
    int n = std::max(1, maximo);
    if (eixo->tickLabels()) {
        for (; n > 1; --n) {
            ticker->setTickCount(n);
            QVector<double> ticks;
            QVector<QString> rotulos;
            ticker->generate(eixo->range(), QLocale::c(), QLatin1Char('g'), 6, ticks, nullptr, &rotulos);
            if (separados(eixo, retangulos(eixo, ticks, rotulos)))
                break;
        }
    }
    ticker->setTickCount(n);
}

std::vector<QRectF> retangulosDosRotulos(const QCPAxis* eixo)
{
    if (!eixo->visible() || !eixo->tickLabels() || !eixo->ticks())
        return {};
    return retangulos(eixo, eixo->tickVector(), eixo->tickVectorLabels());
}

namespace {

// How far the ticks and their labels reach beyond the axis line.
double profundidadeDasMarcas(const QCPAxis* eixo)
{
    // QCustomPlot leaves room for the tick length only where it draws ticks.
    double d = eixo->offset() + (eixo->ticks() ? std::max(0, eixo->tickLengthOut()) : 0);
    if (eixo->tickLabels() && eixo->ticks()) {
        double maior = 0;
        for (const QRectF& r : retangulosDosRotulos(eixo))
            maior = std::max(maior, vertical(eixo) ? r.width() : r.height());
        d += eixo->tickLabelPadding() + maior;
    }
    return d;
}

QSizeF tamanhoDoRotulo(const QCPAxis* eixo)
{
    return QFontMetrics(eixo->labelFont()).boundingRect(0, 0, 0, 0, Qt::TextDontClip, eixo->label()).size();
}

}  // namespace

// Sum of the tick depth, the label padding plus the label height, and the axis padding. Height
// works for both orientations because a vertical axis label is turned.
double espacoNecessario(const QCPAxis* eixo)
{
    if (!eixo->visible())
        return 0;
    double d = profundidadeDasMarcas(eixo);
    if (!eixo->label().isEmpty())
        d += eixo->labelPadding() + tamanhoDoRotulo(eixo).height();
    return d + eixo->padding();
}

QRectF retanguloDoRotulo(const QCPAxis* eixo)
{
    if (!eixo->visible() || eixo->label().isEmpty())
        return {};
    const QRect area = eixo->axisRect()->rect();
    const QSizeF s = tamanhoDoRotulo(eixo);
    const double antes = profundidadeDasMarcas(eixo) + eixo->labelPadding();
    // Vertical axes turn the label a quarter, so its height runs across the axis.
    switch (eixo->axisType()) {
    case QCPAxis::atLeft:
        // Width and height are swapped for the turned label, which is centred on the axis rect's
        // middle.
        return {area.left() - antes - s.height(), area.center().y() - s.width() / 2, s.height(), s.width()};
    case QCPAxis::atRight: return {area.right() + antes, area.center().y() - s.width() / 2, s.height(), s.width()};
    case QCPAxis::atTop: return {area.center().x() - s.width() / 2, area.top() - antes - s.height(), s.width(), s.height()};
    case QCPAxis::atBottom: return {area.center().x() - s.width() / 2, area.bottom() + antes, s.width(), s.height()};
    }
    return {};
}

}  // namespace plot
