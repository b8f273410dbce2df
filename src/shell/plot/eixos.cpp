/*
 * One panel of a figure. It wraps a QCPAxisRect whose four axes draw a frame and adds curves,
 * infinite lines and texts to it. Each adding call widens the data bounds in dados_, appends a
 * Registro and asks the figure to redraw. atualizarVista turns those bounds, the margins and any
 * explicit limits into axis ranges unless the view was navigated, and then equalises the scales
 * when the aspect is fixed. ajustarNumeroDeMarcas, posicionarLegenda and aplicarAspecto read the
 * rectangle's pixel size, so they give useful results only once it has been laid out.
 */
#include "shell/plot/eixos.hpp"

#include "shell/plot/cores.hpp"
#include "shell/plot/curva.hpp"
#include "shell/plot/desenho.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/legenda.hpp"
#include "shell/plot/marcas.hpp"
#include "shell/plot/patch.hpp"
#include "shell/numeros/texto.hpp"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace plot {

// Margins are not computed by QCustomPlot here (msNone), so the panel's outer margins are left to
// be set from outside.
Eixos::Eixos(Figura* figura, QCPAxisRect* retangulo) : figura_(figura), rect_(retangulo)
{
    rect_->setLayer(QStringLiteral("background"));
    rect_->setAutoMargins(QCP::msNone);
    rect_->setMargins(QMargins());
    rect_->setMinimumSize(1, 1);
    // Pixels per point at the figure's dpi. Pen widths, tick lengths and paddings below are given
    // in points and scaled by it.
    const double px = figura_->px(1.0);
    const QPen traco(Qt::black, 0.8 * px, Qt::SolidLine, Qt::SquareCap);
    const QFont fonteMarcas = fonteTexto(figura_, {}, 10, false);
    for (auto tipo : {QCPAxis::atBottom, QCPAxis::atLeft, QCPAxis::atTop, QCPAxis::atRight}) {
        QCPAxis* a = rect_->axis(tipo);
        a->setVisible(true);
        // A panel made after the plot takes the current layer for everything.
        a->setLayer(QStringLiteral("axes"));
        a->grid()->setLayer(QStringLiteral("grid"));
        a->setBasePen(traco);
        a->setTickPen(traco);
        a->setSubTicks(false);
        a->setTickLength(0, static_cast<int>(std::lround(3.5 * px)));
        a->setTickLabelFont(fonteMarcas);
        a->setLabelFont(fonteMarcas);
        a->setTickLabelPadding(static_cast<int>(std::lround(3.5 * px)));
        a->setLabelPadding(static_cast<int>(std::lround(4 * px)));
        a->setPadding(0);
        a->grid()->setVisible(false);
        a->grid()->setSubGridVisible(false);
        a->grid()->setZeroLinePen(Qt::NoPen);
        // Each axis gets its own Marcas ticker.
        a->setTicker(QSharedPointer<QCPAxisTicker>(new Marcas));
        // Only the bottom and left axes show ticks and labels; the top and right ones just close
        // the frame.
        const bool principal = tipo == QCPAxis::atBottom || tipo == QCPAxis::atLeft;
        a->setTicks(principal);
        a->setTickLabels(principal);
        a->setRange(0, 1);
    }
    // The top and right axes follow the main ones (the frame's other two sides).
    QObject::connect(eixoX(), qOverload<const QCPRange&>(&QCPAxis::rangeChanged), rect_->axis(QCPAxis::atTop),
                     qOverload<const QCPRange&>(&QCPAxis::setRange));
    QObject::connect(eixoY(), qOverload<const QCPRange&>(&QCPAxis::rangeChanged), rect_->axis(QCPAxis::atRight),
                     qOverload<const QCPRange&>(&QCPAxis::setRange));
    // Dragging and wheel zoom act on the bottom and left axes, and the connections above carry the
    // ranges to the other two.
    rect_->setRangeDragAxes(eixoX(), eixoY());
    rect_->setRangeZoomAxes(eixoX(), eixoY());
}

QCPAxis* Eixos::eixoX() const { return rect_->axis(QCPAxis::atBottom); }
QCPAxis* Eixos::eixoY() const { return rect_->axis(QCPAxis::atLeft); }

// Advances for every artist coloured automatically; limpar resets it to 0.
QColor Eixos::proximaCor() { return corCiclo(ciclo_++); }

namespace {

// Widens [menor, maior] to take v; NaN bounds mean the axis has no data yet.
void estender(double& menor, double& maior, double v)
{
    // Example: NaN bounds with v = 3 become [3, 3], and a later v = 1 makes [1, 3].
    menor = std::isnan(menor) ? v : std::min(menor, v);
    maior = std::isnan(maior) ? v : std::max(maior, v);
}

}  // namespace

void Eixos::incluirX(double x)
{
    if (!finito(x))
        return;
    // The first finite value turns the empty state into NaN bounds. The other axis stays NaN until
    // a value arrives for it, and faixa treats NaN as [0, 1].
    if (dados_.vazio)
        dados_ = {NAN, NAN, NAN, NAN, false};
    estender(dados_.x0, dados_.x1, x);
}

void Eixos::incluirY(double y)
{
    if (!finito(y))
        return;
    if (dados_.vazio)
        dados_ = {NAN, NAN, NAN, NAN, false};
    estender(dados_.y0, dados_.y1, y);
}

void Eixos::incluir(const std::vector<QPointF>& pts)
{
    // Only points finite in both coordinates widen the bounds.
    for (const QPointF& p : pts)
        if (finito(p.x()) && finito(p.y())) {
            incluirX(p.x());
            incluirY(p.y());
        }
}

QCPCurve* Eixos::plot(const std::vector<double>& x, const std::vector<double>& y, const QString& formato)
{
    return plot(x, y, fmt(formato));
}

QCPCurve* Eixos::plot(const std::vector<double>& x, const std::vector<double>& y, const Linha& l)
{
    // Curva thins the drawn polyline but keeps every data point.
    auto* curva = new Curva(eixoX(), eixoY());
    curva->setLayer(QStringLiteral("main"));
    // An empty colour takes the next cycle colour and advances the cycle.
    const QColor c = l.cor.isEmpty() ? proximaCor() : cor(l.cor);
    const double px = figura_->px(1.0);

    // A curve keeps the drawing order; a non-finite point becomes one gap.
    QVector<QCPCurveData> dados;
    std::vector<QPointF> pontos;
    // Pairs beyond the shorter of x and y are ignored.
    const size_t n = std::min(x.size(), y.size());
    bool lacuna = false;
    // Keys are insertion indices, which keeps the drawing order. Example: y = [NaN, 1, NaN, NaN,
    // 2] gives keys 0: 1, 1: gap, 2: 2. Leading NaNs add nothing, and a run of NaNs adds one gap.
    for (size_t i = 0; i < n; ++i) {
        // Every pair is kept here, non-finite ones included, for the bounds and the record.
        pontos.emplace_back(x[i], y[i]);
        if (finito(x[i]) && finito(y[i])) {
            dados.append(QCPCurveData(dados.size(), x[i], y[i]));
            lacuna = false;
        } else if (!lacuna && !dados.isEmpty()) {
            dados.append(QCPCurveData(dados.size(), NAN, NAN));
            lacuna = true;
        }
    }
    curva->data()->set(dados, true);

    QPen pen(c, l.largura * px, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    const Qt::PenStyle estilo = padraoTraco(l.estilo, pen);
    if (estilo == Qt::NoPen) {
        curva->setLineStyle(QCPCurve::lsNone);
    } else {
        // Dashes keep the CustomDashLine style set by setDashPattern. Their flat caps stop square
        // caps from adding half a pen width to each end of a dash, which would shrink the gaps.
        if (estilo != Qt::CustomDashLine)
            pen.setStyle(estilo);
        else
            pen.setCapStyle(Qt::FlatCap);
    }
    curva->setPen(pen);

    if (!l.marcador.isEmpty()) {
        const QColor face = l.corFaceMarcador.isEmpty() ? c : cor(l.corFaceMarcador);
        const double tamanho = l.tamanhoMarcador * px;
        QCPScatterStyle s;
        // Only the first character of the marker string is read.
        const char m = l.marcador[0].toLatin1();
        switch (m) {
        case 'o': s.setShape(QCPScatterStyle::ssCircle); break;
        case '.': s.setShape(QCPScatterStyle::ssDisc); break;
        case ',': s.setShape(QCPScatterStyle::ssDot); break;
        case 's': s.setShape(QCPScatterStyle::ssSquare); break;
        case '^': s.setShape(QCPScatterStyle::ssTriangle); break;
        case 'v': s.setShape(QCPScatterStyle::ssTriangleInverted); break;
        case 'D': case 'd': s.setShape(QCPScatterStyle::ssDiamond); break;
        case 'x': case 'X': s.setShape(QCPScatterStyle::ssCross); break;
        case '+': s.setShape(QCPScatterStyle::ssPlus); break;
        case 'p': s.setShape(QCPScatterStyle::ssPeace); break;
        case 'h': case 'H': s.setShape(QCPScatterStyle::ssCircle); break;
        case '*': s.setCustomPath(estrela()); break;
        default: s.setShape(QCPScatterStyle::ssCircle); break;
        }
        // '.' is a small dot; the others take the full marker size.
        s.setSize(m == '.' ? tamanho / 2 : tamanho);
        // The custom path is scaled with the marker, pen width included.
        const double escala = m == '*' ? 6.0 / std::max(tamanho, 1.0) : 1.0;
        s.setPen(QPen(c, px * escala));
        // Shapes in this list are filled with the face colour unless the face is 'none'. 'x', 'X',
        // '+' and ',' are drawn as outlines only.
        const bool cheio = QByteArrayLiteral("o.sv^Dd*phH").contains(m);
        s.setBrush(cheio && l.corFaceMarcador != QLatin1String("none") ? QBrush(face) : Qt::NoBrush);
        curva->setScatterStyle(s);
    }
    // With contaEscala false the curve is drawn but leaves the automatic limits alone.
    if (l.contaEscala)
        incluir(pontos);
    if (!l.rotulo.isEmpty()) {
        curva->setName(l.rotulo);
        // If the legend is already shown it is rebuilt, so the new name appears in it.
        if (temLegenda_)
            legenda(true);
    }
    // The record keeps every pair, and posicionarLegenda reads these points to avoid covering the
    // curve.
    Registro r{QStringLiteral("linha"), pontos, c, c, l.marcador, l.estilo, {}, l.largura};
    registros_.push_back(std::move(r));
    figura_->desenhar();
    return curva;
}

QCPAbstractItem* Eixos::axhline(double y, const Linha& l)
{
    return retaInfinita(QStringLiteral("axhline"), QPointF(0, y), QPointF(1, y), l);
}

QCPAbstractItem* Eixos::axvline(double x, const Linha& l)
{
    return retaInfinita(QStringLiteral("axvline"), QPointF(x, 0), QPointF(x, 1), l);
}

// A straight line through two points, drawn across the whole panel. A horizontal line
// counts for the vertical limits only, a vertical one for the horizontal limits only.
QCPAbstractItem* Eixos::retaInfinita(const QString& tipo, QPointF p1, QPointF p2, const Linha& l)
{
    // axhline passes two equal y values, while axvline passes y = 0 and y = 1, so the test tells
    // the two apart.
    const bool horizontal = p1.y() == p2.y();
    const double posicao = horizontal ? p1.y() : p1.x();
    auto* linha = new QCPItemStraightLine(figura_->grafico());
    linha->setClipAxisRect(rect_);
    linha->setLayer(QStringLiteral("main"));
    for (auto* p : {linha->point1, linha->point2}) {
        p->setAxisRect(rect_);
        p->setAxes(eixoX(), eixoY());
    }
    linha->point1->setCoords(p1);
    linha->point2->setCoords(p2);
    // A non-finite position hides the line but still records it.
    linha->setVisible(finito(posicao));
    const QColor c = l.cor.isEmpty() ? proximaCor() : cor(l.cor);
    QPen pen(c, l.largura * figura_->px(1.0));
    // An empty style defaults to "-", so an infinite line is solid rather than NoPen.
    const Qt::PenStyle e = padraoTraco(l.estilo.isEmpty() ? QStringLiteral("-") : l.estilo, pen);
    if (e != Qt::CustomDashLine)
        pen.setStyle(e);
    linha->setPen(pen);
    if (l.contaEscala)
        horizontal ? incluirY(posicao) : incluirX(posicao);
    // NaN in the unused coordinate; posicionarLegenda reads only the coordinate that is used.
    const QPointF registrado = horizontal ? QPointF(NAN, posicao) : QPointF(posicao, NAN);
    registros_.push_back({tipo, {registrado}, c, c, {}, l.estilo, {}, l.largura});
    figura_->desenhar();
    return linha;
}

QCPItemText* Eixos::texto(double x, double y, const QString& t, const Texto& o)
{
    auto* item = new QCPItemText(figura_->grafico());
    item->setLayer(QString::fromLatin1(camadaTextos));
    item->setClipToAxisRect(false);
    // Not clipped, but still this panel's: QCustomPlot ties a new item and its
    // position to the first panel, and a panel's item list (clearing, reading back)
    // goes by those.
    item->setClipAxisRect(rect_);
    item->position->setAxisRect(rect_);
    item->position->setAxes(eixoX(), eixoY());
    item->position->setCoords(x, y);
    const QString texto = textoMatematico(t);
    item->setText(texto);
    const QFont fonte = fonteTexto(figura_, o);
    item->setFont(fonte);
    item->setColor(cor(o.cor));
    // Negated, so a positive rotacao turns the text counter-clockwise.
    item->setRotation(-o.rotacao);
    Qt::Alignment a;
    // Any other ha value aligns to the left.
    a |= o.ha == QLatin1String("center") ? Qt::AlignHCenter : o.ha == QLatin1String("right") ? Qt::AlignRight : Qt::AlignLeft;
    QMargins pad(0, 0, 0, 0);
    if (o.va == QLatin1String("top"))
        a |= Qt::AlignTop;
    else if (o.va == QLatin1String("center") || o.va == QLatin1String("center_baseline"))
        a |= Qt::AlignVCenter;
    else if (o.va == QLatin1String("bottom"))
        a |= Qt::AlignBottom;
    else {
        // Baseline: the bottom of the text box minus the font's descent.
        a |= Qt::AlignBottom;
        // The negative bottom padding moves the box down by the descent, so the baseline sits on
        // the point.
        pad.setBottom(-QFontMetrics(fonte).descent());
    }
    item->setPositionAlignment(a);
    item->setPadding(pad);
    // A text at a point that is not finite is not drawn (it is still recorded).
    item->setVisible(finito(x) && finito(y));
    registros_.push_back({QStringLiteral("texto"), {QPointF(x, y)}, cor(o.cor), {}, {}, {}, texto, 0});
    figura_->desenhar();
    return item;
}

void Eixos::titulo(const QString& t, const Texto& o)
{
    QCPItemText* item = nullptr;
    // Items are tagged with the panel they title, so calling titulo again reuses this panel's one
    // title item.
    for (QCPAbstractItem* i : figura_->grafico()->findChildren<QCPAbstractItem*>())
        if (i->property("tituloDe").value<void*>() == rect_)
            item = static_cast<QCPItemText*>(i);
    if (!item) {
        item = new QCPItemText(figura_->grafico());
        item->setProperty("tituloDe", QVariant::fromValue<void*>(rect_));
        item->setLayer(QString::fromLatin1(camadaTextos));
        item->setClipToAxisRect(false);
        item->setClipAxisRect(rect_);
        item->position->setAxisRect(rect_);
        // A ratio position of (0.5, 0) is the top centre of the panel. Bottom alignment puts the
        // text above the frame, lifted by 6 points of padding.
        item->position->setType(QCPItemPosition::ptAxisRectRatio);
        item->position->setCoords(0.5, 0);
        item->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    item->setText(textoMatematico(t));
    item->setFont(fonteTexto(figura_, o));
    item->setColor(cor(o.cor));
    item->setPadding(QMargins(0, 0, 0, static_cast<int>(std::lround(figura_->px(6)))));
    figura_->desenhar();
}

void Eixos::rotuloX(const QString& t, const Texto& o)
{
    eixoX()->setLabel(textoMatematico(t));
    eixoX()->setLabelFont(fonteTexto(figura_, o));
    eixoX()->setLabelColor(cor(o.cor));
    figura_->desenhar();
}

void Eixos::rotuloY(const QString& t, const Texto& o)
{
    eixoY()->setLabel(textoMatematico(t));
    eixoY()->setLabelFont(fonteTexto(figura_, o));
    eixoY()->setLabelColor(cor(o.cor));
    figura_->desenhar();
}

void Eixos::limitesX(std::optional<double> a, std::optional<double> b)
{
    // nullopt leaves that end automatic. Clearing navegada_ makes the next atualizarVista apply
    // the new limits over any navigated view.
    xmin_ = a;
    xmax_ = b;
    navegada_ = false;
    figura_->desenhar();
}

void Eixos::limitesY(std::optional<double> a, std::optional<double> b)
{
    ymin_ = a;
    ymax_ = b;
    navegada_ = false;
    figura_->desenhar();
}

void Eixos::margens(double mx, double my)
{
    margemX_ = mx;
    margemY_ = my;
    figura_->desenhar();
}

void Eixos::aspectoIgual(bool sim)
{
    aspecto_ = sim;
    figura_->desenhar();
}

void Eixos::marcas(Lado lado, bool comMarcas, bool rotulos)
{
    // Indexed by the Lado value, so this order has to follow the enum's: Esquerda, Direita, Baixo,
    // Cima.
    static const QCPAxis::AxisType tipos[] = {QCPAxis::atLeft, QCPAxis::atRight, QCPAxis::atBottom, QCPAxis::atTop};
    QCPAxis* a = rect_->axis(tipos[static_cast<int>(lado)]);
    a->setTicks(comMarcas);
    a->setTickLabels(rotulos);
    // Labels without tick marks still need the ticker's positions.
    if (rotulos && !comMarcas) {
        a->setTicks(true);
        a->setTickLength(0, 0);
    }
    figura_->desenhar();
}

void Eixos::semMarcas()
{
    for (Lado l : {Lado::Esquerda, Lado::Direita, Lado::Baixo, Lado::Cima})
        marcas(l, false, false);
}

void Eixos::moldura(bool visivel)
{
    for (auto tipo : {QCPAxis::atBottom, QCPAxis::atLeft, QCPAxis::atTop, QCPAxis::atRight}) {
        QCPAxis* a = rect_->axis(tipo);
        QPen p = a->basePen();
        // The frame is hidden by a transparent colour, which keeps the pen width and therefore the
        // layout.
        p.setColor(visivel ? Qt::black : Qt::transparent);
        a->setBasePen(p);
    }
    figura_->desenhar();
}

void Eixos::grade(bool visivel, const QString& c, double largura)
{
    for (QCPAxis* a : {eixoX(), eixoY()}) {
        a->grid()->setVisible(visivel);
        a->grid()->setPen(QPen(cor(c), largura * figura_->px(1.0), Qt::SolidLine, Qt::SquareCap));
        a->grid()->setZeroLinePen(Qt::NoPen);
    }
    figura_->desenhar();
}

// A hidden legend that was never created stays uncreated. Otherwise its entries are rebuilt on
// every call from the named plottables.
void Eixos::legenda(bool visivel)
{
    temLegenda_ = visivel;
    QCPLegend* leg = nullptr;
    for (int i = 0; i < rect_->insetLayout()->elementCount(); ++i)
        if (auto* l = qobject_cast<QCPLegend*>(rect_->insetLayout()->elementAt(i)))
            leg = l;
    if (!leg) {
        if (!visivel)
            return;
        leg = new QCPLegend;
        // Placed after each layout, where it covers the least of the data.
        rect_->insetLayout()->setMargins(QMargins());
        // Starts with an empty rectangle; posicionarLegenda gives it its real place.
        rect_->insetLayout()->addElement(leg, QRectF(0, 0, 0, 0));
        leg->setLayer(QStringLiteral("legend"));
        leg->setFont(fonteTexto(figura_, {}, 10, false));
        leg->setBorderPen(QPen(QColor(0xcc, 0xcc, 0xcc), figura_->px(0.8)));
        leg->setBrush(QColor(255, 255, 255, 204));
    }
    leg->setVisible(visivel);
    leg->clearItems();
    if (visivel)
        for (QCPAbstractPlottable* p : rect_->plottables())
            if (!p->name().isEmpty())
                leg->addItem(new QCPPlottableLegendItem(leg, p));
    figura_->desenhar();
}

void Eixos::limpar()
{
    QCustomPlot* g = figura_->grafico();
    for (QCPAbstractPlottable* p : rect_->plottables())
        g->removePlottable(p);
    // Texts, straight lines and the title: every item tied to this panel's axes.
    for (QCPAbstractItem* i : rect_->items())
        g->removeItem(i);
    registros_.clear();
    dados_ = {};
    xmin_.reset();
    xmax_.reset();
    ymin_.reset();
    ymax_.reset();
    ciclo_ = 0;
    navegada_ = false;
    // Resets every piece of state the adding calls build up, so the panel behaves as if new apart
    // from its tick and frame settings.
    aspecto_ = false;  // as the plotting convention's clear: the aspect is free again
    eixoX()->setLabel({});
    eixoY()->setLabel({});
    figura_->desenhar();
}

std::pair<double, double> Eixos::xlim() const { return {eixoX()->range().lower, eixoX()->range().upper}; }
std::pair<double, double> Eixos::ylim() const { return {eixoY()->range().lower, eixoY()->range().upper}; }

void Eixos::atualizarVista()
{
    // A navigated panel keeps its ranges; only the aspect may still widen them.
    if (!navegada_) {
        // Data limits plus margins; a single value is widened as the plotting convention does.
        auto faixa = [](double a, double b, double margem) -> std::pair<double, double> {
            if (std::isnan(a) || std::isnan(b))
                return {0.0, 1.0};
            const double d = b - a;
            a -= margem * d;
            b += margem * d;
            // Example: 0 to 10 with margin 0.05 gives [-0.5, 10.5]. Bounds of 2 and 2 stay 2 after
            // the margins, so they become [1.9, 2.1]. Bounds of 0 and 0 give [-0.05, 0.05].
            if (std::abs(b - a) <= 1e-15 * std::max(std::abs(a), std::abs(b)) || b == a) {
                if (a == 0)
                    return {-0.05, 0.05};
                return {a - 0.05 * std::abs(a), b + 0.05 * std::abs(b)};
            }
            return {a, b};
        };
        auto x = dados_.vazio ? std::pair{0.0, 1.0} : faixa(dados_.x0, dados_.x1, margemX_);
        auto y = dados_.vazio ? std::pair{0.0, 1.0} : faixa(dados_.y0, dados_.y1, margemY_);
        // Each explicit limit replaces only its own end.
        x = {xmin_.value_or(x.first), xmax_.value_or(x.second)};
        y = {ymin_.value_or(y.first), ymax_.value_or(y.second)};
        eixoX()->setRange(x.first, x.second);
        eixoY()->setRange(y.first, y.second);
    }
    if (aspecto_)
        aplicarAspecto();
}

void Eixos::ajustarNumeroDeMarcas()
{
    // Room for one label per three label heights along x, two along y, at most nine
    // intervals; fewer where the labels would touch.
    auto ajustar = [this](QCPAxis* a, double comprimentoPx, double fator) {
        // Example: 480 pixels at 100 dpi is 345.6 points, and 345.6 / 30 = 11.5, floored to 11 and
        // clamped to 9 intervals on x. 200 pixels at 100 dpi is 144 points, and 144 / 20 gives 7
        // on y.
        const double pontos = comprimentoPx * 72.0 / figura_->dpi();
        ajustarMarcas(a, std::clamp(static_cast<int>(std::floor(pontos / (10.0 * fator))), 1, 9));
    };
    ajustar(eixoX(), rect_->width(), 3.0);
    ajustar(eixoY(), rect_->height(), 2.0);
}

void Eixos::posicionarLegenda()
{
    QCPLayoutInset* inset = rect_->insetLayout();
    for (int i = 0; i < inset->elementCount(); ++i) {
        auto* leg = qobject_cast<QCPLegend*>(inset->elementAt(i));
        if (!leg || !leg->visible())
            continue;
        const QRectF area = inset->rect();
        // Before layout the inset has no area, and no placement is tried.
        if (area.width() <= 0 || area.height() <= 0)
            return;
        // Each non-text record becomes a pixel polyline. Horizontal and vertical lines span the
        // whole area.
        std::vector<std::vector<QPointF>> linhas;
        for (const Registro& r : registros_) {
            if (r.tipo == QLatin1String("texto") || r.pontos.empty())
                continue;
            std::vector<QPointF> linha;
            if (r.tipo == QLatin1String("axhline")) {
                const double y = eixoY()->coordToPixel(r.pontos[0].y());
                linha = {{area.left(), y}, {area.right(), y}};
            } else if (r.tipo == QLatin1String("axvline")) {
                const double x = eixoX()->coordToPixel(r.pontos[0].x());
                linha = {{x, area.top()}, {x, area.bottom()}};
            } else {
                for (const QPointF& p : r.pontos)
                    linha.emplace_back(eixoX()->coordToPixel(p.x()), eixoY()->coordToPixel(p.y()));
            }
            linhas.push_back(std::move(linha));
        }
        const QSizeF tamanho = leg->minimumOuterSizeHint();
        const QRectF lugar = melhorLugarDaLegenda(area, tamanho, figura_->px(5), linhas);
        // The inset rectangle is given as fractions of the area. Example: an area 400 wide
        // starting at x = 50, with the spot at x = 300, gives (300 − 50) / 400 = 0.625.
        inset->setInsetRect(i, QRectF((lugar.left() - area.left()) / area.width(), (lugar.top() - area.top()) / area.height(),
                                      tamanho.width() / area.width(), tamanho.height() / area.height()));
        inset->update(QCPLayoutElement::upLayout);
    }
}

void Eixos::aplicarAspecto()
{
    // Equal scaling by widening the range whose units are drawn longer, about its centre.
    const double w = rect_->width(), h = rect_->height();
    // Nothing is done before the rectangle has a size.
    if (w <= 0 || h <= 0)
        return;
    const QCPRange rx = eixoX()->range(), ry = eixoY()->range();
    // Example: w = 400 and h = 200 with both ranges 10 wide give 0.025 and 0.05 units per pixel. x
    // is then widened to 0.05 × 400 = 20 about its centre.
    const double porPxX = rx.size() / w, porPxY = ry.size() / h;
    if (porPxX > porPxY)
        eixoY()->setRange(ry.center() - porPxX * h / 2, ry.center() + porPxX * h / 2);
    else if (porPxY > porPxX)
        eixoX()->setRange(rx.center() - porPxY * w / 2, rx.center() + porPxY * w / 2);
}

}  // namespace plot
