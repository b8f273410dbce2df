// The axes' patch drawables: rectangles, circles, polygons, wedges, rings and arrows.
#include "shell/plot/eixos.hpp"

#include "shell/plot/cores.hpp"
#include "shell/plot/desenho.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/patch.hpp"

#include <qcustomplot.h>

#include <cmath>
#include <numbers>

namespace plot {

// Each patch maker ends here: it builds the Patch on this panel's axes, turns the Preenchimento
// into a brush and pen, widens the data limits, records a Registro and asks the figure to redraw.
Patch* Eixos::novoPatch(const QString& tipo, std::vector<std::vector<QPointF>> contornos, const Preenchimento& p)
{
    auto* patch = new Patch(eixoX(), eixoY(), std::move(contornos));
    patch->setTipo(tipo);
    patch->setLayer(QString::fromLatin1(camadaPatches));
    // A face of "none" in any letter case gives no brush; an empty or "none" edge gives no pen.
    const bool semFace = p.cor.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
    const bool semBorda = p.corBorda.isEmpty() || p.corBorda.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
    QColor face = semFace ? QColor(0, 0, 0, 0) : cor(p.cor);
    QColor borda = semBorda ? QColor(0, 0, 0, 0) : cor(p.corBorda);
    // alfa multiplies the colour's own alpha: a colour at 0.5 with alfa 0.4 ends at 0.2.
    face.setAlphaF(face.alphaF() * float(p.alfa));
    borda.setAlphaF(borda.alphaF() * float(p.alfa));
    patch->setBrush(semFace ? QBrush(Qt::NoBrush) : QBrush(face));
    QPen caneta(borda, p.larguraBorda * figura_->px(1.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // padraoTraco may load a dash pattern into caneta; for custom dashes flat caps are used
    // because square caps would lengthen every dash by half the pen width.
    const Qt::PenStyle estiloBorda = padraoTraco(p.estiloBorda, caneta);
    if (estiloBorda == Qt::CustomDashLine)
        caneta.setCapStyle(Qt::FlatCap);
    else
        caneta.setStyle(estiloBorda);
    patch->setPen(semBorda || estiloBorda == Qt::NoPen ? QPen(Qt::NoPen) : caneta);
    // All outlines are merged into one list, so a ring's outer and inner contours both feed the
    // limits and the record.
    std::vector<QPointF> todos;
    for (const auto& c : patch->contornos())
        todos.insert(todos.end(), c.begin(), c.end());
    if (p.contaEscala)
        incluir(todos);
    if (!p.rotulo.isEmpty()) {
        patch->setName(p.rotulo);
        // When a legend is already on it is requested again, so the newly labelled patch is
        // included.
        if (temLegenda_)
            legenda(true);
    }
    // The record keeps the colours after the alpha scaling; marcador and texto stay empty for
    // patches.
    registros_.push_back({tipo, todos, face, borda, {}, p.estiloBorda, {}, p.larguraBorda});
    figura_->desenhar();
    return patch;
}

Patch* Eixos::retangulo(double x, double y, double largura, double altura, const Preenchimento& p)
{
    // The corners run counter-clockwise from (x, y) when largura and altura are positive.
    return novoPatch(QStringLiteral("retangulo"),
                     {{{x, y}, {x + largura, y}, {x + largura, y + altura}, {x, y + altura}}}, p);
}

Patch* Eixos::circulo(double cx, double cy, double r, const Preenchimento& p)
{
    std::vector<QPointF> c;
    // The 256 points do not repeat the first one at the end.
    constexpr int n = 256;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        c.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return novoPatch(QStringLiteral("circulo"), {c}, p);
}

Patch* Eixos::poligono(const std::vector<QPointF>& pontos, const Preenchimento& p)
{
    return novoPatch(QStringLiteral("poligono"), {pontos}, p);
}

Patch* Eixos::cunha(QPointF centro, double r, double teta1, double teta2, const Preenchimento& p, double espessura)
{
    // The arc's span as the plotting convention takes it: theta2 is brought within
    // 360 degrees after theta1; equal angles give an empty wedge.
    double eta2 = teta2 - 360.0 * std::floor((teta2 - teta1) / 360.0);
    // Example: teta1 350, teta2 10 gives eta2 = 10 − 360·floor(−340/360) = 370, a 20-degree span;
    // 0 to 360 first gives 0, which is lifted to 360 for a full turn.
    if (teta2 != teta1 && eta2 <= teta1)
        eta2 += 360.0;
    const double span = eta2 - teta1;
    const bool volta = std::abs(span - 360.0) < 1e-12;
    // About 256 points per full turn plus one: a 90-degree span gives 65, a full turn 257, and a
    // zero span still gives 2.
    const int n = std::max(2, static_cast<int>(std::ceil(span / 360.0 * 256)) + 1);
    // When inverso is set the arc runs from eta2 back to teta1, so an outer arc followed by an
    // inner one walks around a band without crossing.
    auto arco = [&](double raio, bool inverso) {
        std::vector<QPointF> a;
        for (int i = 0; i < n; ++i) {
            const double t = inverso ? eta2 - span * i / (n - 1) : teta1 + span * i / (n - 1);
            const double rad = t * std::numbers::pi / 180.0;
            a.emplace_back(centro.x() + raio * std::cos(rad), centro.y() + raio * std::sin(rad));
        }
        return a;
    };
    std::vector<std::vector<QPointF>> contornos;
    if (espessura > 0) {
        const double ri = r - espessura;
        // A full ring keeps the outer and reversed inner circles as two separate contours.
        if (volta) {
            contornos.push_back(arco(r, false));
            contornos.push_back(arco(ri, true));
        } else {
            // A partial sector is one closed outline: outer arc forward, then inner arc back.
            auto c = arco(r, false);
            const auto dentro = arco(ri, true);
            c.insert(c.end(), dentro.begin(), dentro.end());
            contornos.push_back(c);
        }
    } else {
        auto c = arco(r, false);
        // A plain wedge starts at the centre; a full circle does not, since that would add a
        // spoke.
        if (!volta)
            c.insert(c.begin(), centro);
        contornos.push_back(c);
    }
    return novoPatch(espessura > 0 ? QStringLiteral("setor anular") : QStringLiteral("cunha"), contornos, p);
}

Patch* Eixos::anel(QPointF centro, double rExterno, double rInterno, const Preenchimento& p)
{
    // novoPatch recorded the ring as "setor anular", so both the patch and its last record are
    // renamed.
    Patch* a = cunha(centro, rExterno, 0, 360, p, rExterno - rInterno);
    a->setTipo(QStringLiteral("anel"));
    registros_.back().tipo = QStringLiteral("anel");
    return a;
}

Patch* Eixos::seta(double x, double y, double dx, double dy, const Seta& s)
{
    const double distancia = std::hypot(dx, dy);
    // Defaults follow the shaft width: largura 1 gives a head 3 wide and 4.5 long.
    const double hw = s.larguraCabeca >= 0 ? s.larguraCabeca : 3 * s.largura;
    const double hl = s.comprimentoCabeca >= 0 ? s.comprimentoCabeca : 1.5 * hw;
    // Without incluiCabeca the head sits beyond (dx, dy): for a length of 10 and a head 4.5 long,
    // the tip is at 14.5.
    const double L = s.incluiCabeca ? distancia : distancia + hl;
    std::vector<QPointF> c;
    if (L > 0 && distancia > 0) {
        const double ux = dx / distancia, uy = dy / distancia;
        const double nx = -uy, ny = ux;
        auto ponto = [&](double a, double b) { return QPointF(x + a * ux + b * nx, y + a * uy + b * ny); };
        // If the head is longer than the whole arrow, its base is clamped to the tail.
        const double base = std::max(0.0, L - hl);
        c = {ponto(0, s.largura / 2), ponto(base, s.largura / 2), ponto(base, hw / 2), ponto(L, 0),
             ponto(base, -hw / 2),    ponto(base, -s.largura / 2), ponto(0, -s.largura / 2)};
    }
    // The edge colour falls back to the fill colour, and the empty rotulo keeps arrows out of the
    // legend.
    return novoPatch(QStringLiteral("seta"), {c},
                     {.cor = s.cor, .corBorda = s.corBorda.isEmpty() ? s.cor : s.corBorda,
                      .larguraBorda = s.larguraBorda, .contaEscala = s.contaEscala, .rotulo = {}});
}

}  // namespace plot
