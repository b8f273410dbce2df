#include "shell/plot/figura.hpp"

#include "shell/plot/cores.hpp"
#include "shell/plot/curva.hpp"
#include "shell/plot/patch.hpp"
#include "shell/numeros/texto.hpp"

#include <QFileInfo>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plot {

namespace {

constexpr const char* camadaPatches = "patches";
constexpr const char* camadaTextos = "textos";
const QString familiaPadrao = QStringLiteral("DejaVu Sans");

bool finito(double v) { return std::isfinite(v); }

QPainterPath estrela()
{
    // Five-pointed star of diameter 6, drawn at marker size / 6 by QCustomPlot.
    QPainterPath p;
    const double R = 3.0, r = R * 0.381966;
    for (int i = 0; i < 10; ++i) {
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double raio = i % 2 == 0 ? R : r;
        const QPointF q(raio * std::cos(a), -raio * std::sin(a));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// Common mathematical text: "$\sigma_x$" -> "σx"; other text passes unchanged.
QString textoMatematico(QString t)
{
    if (!t.contains(QLatin1Char('$')))
        return t;
    // Between the dollar signs blanks only end a command name and show nothing
    // ("$\Delta T$" reads "ΔT"); the spacing commands ("\ ", "\,", "\;") still space.
    {
        const QStringList partes = t.split(QLatin1Char('$'));
        static const QRegularExpression branco(QStringLiteral("(?<!\\\\) "));
        QStringList novas;
        for (qsizetype i = 0; i < partes.size(); ++i)
            novas << ((i % 2 == 1 && i + 1 < partes.size()) ? QString(partes[i]).remove(branco) : partes[i]);
        t = novas.join(QLatin1Char('$'));
    }
    static const std::pair<const char*, const char*> simbolos[] = {
        {"\\alpha", "α"},   {"\\beta", "β"},   {"\\gamma", "γ"},  {"\\delta", "δ"}, {"\\Delta", "Δ"},
        {"\\epsilon", "ε"}, {"\\varepsilon", "ε"}, {"\\theta", "θ"}, {"\\lambda", "λ"}, {"\\mu", "μ"},
        {"\\pi", "π"},      {"\\rho", "ρ"},    {"\\sigma", "σ"},  {"\\tau", "τ"},   {"\\phi", "φ"},
        {"\\gamma", "γ"},   {"\\omega", "ω"},  {"\\Omega", "Ω"},  {"\\circ", "°"},  {"\\cdot", "·"},
        {"\\times", "×"},   {"\\leq", "≤"},    {"\\geq", "≥"},    {"\\pm", "±"},    {"\\infty", "∞"},
        {"\\,", " "},       {"\\ ", " "},      {"\\;", " "},      {"\\prime", "′"}};
    for (const auto& [de, para] : simbolos)
        t.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    t.remove(QRegularExpression(QStringLiteral("\\\\(mathrm|rm|mathit|it|bf|mathbf|text)(?=\\{)")));
    t.remove(QLatin1Char('$'));
    t.remove(QLatin1Char('{'));
    t.remove(QLatin1Char('}'));
    t.remove(QLatin1Char('_'));
    t.remove(QLatin1Char('^'));
    return t;
}

Qt::PenStyle padraoTraco(const QString& e, QPen& pen)
{
    if (e == QLatin1String("--")) {
        pen.setDashPattern({3.7, 1.6});
        return Qt::CustomDashLine;
    }
    if (e == QLatin1String(":")) {
        pen.setDashPattern({1.0, 1.65});
        return Qt::CustomDashLine;
    }
    if (e == QLatin1String("-.")) {
        pen.setDashPattern({6.4, 1.6, 1.0, 1.6});
        return Qt::CustomDashLine;
    }
    if (e.isEmpty() || e.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return Qt::NoPen;
    return Qt::SolidLine;
}

QFont fonteTexto(const Figura* f, const QString& familia, double pontos, bool negrito, bool italico = false,
                 int peso = 0)
{
    QFont fonte(familia.isEmpty() ? familiaPadrao : familia);
    fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(f->px(pontos)))));
    fonte.setBold(negrito);
    if (peso > 0)
        fonte.setWeight(static_cast<QFont::Weight>(peso));
    fonte.setItalic(italico);
    return fonte;
}

QFont fonteTexto(const Figura* f, const Texto& o)
{
    return fonteTexto(f, o.familia, o.tamanho, o.negrito, o.italico, o.peso);
}

// Tick labels as the plotting convention writes them: the same count of decimals on
// every tick of an axis ("0.0 2.5 5.0"), a true minus sign, never "-0".
class Marcas : public QCPAxisTicker {
protected:
    QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale&, QChar, int) override
    {
        const double passo = ticks.size() > 1 ? std::abs(ticks[1] - ticks[0]) : 1.0;
        int casas = 0;
        for (double t : ticks)
            while (casas < 8) {
                const double escala = std::pow(10.0, casas);
                if (std::abs(std::round(t * escala) / escala - t) <= passo * 1e-6)
                    break;
                ++casas;
            }
        QVector<QString> rotulos;
        for (double t : ticks) {
            if (std::abs(t) < passo * 1e-9)
                t = 0.0;
            QString r = QString::fromStdString(numeros::fixo(t, casas));
            if (r.startsWith(QLatin1Char('-')))
                r.replace(0, 1, QChar(0x2212));
            rotulos << r;
        }
        return rotulos;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------
double tamanhoFonte(const QString& nome)
{
    static const std::pair<const char*, double> escala[] = {
        {"xx-small", 0.579}, {"x-small", 0.694}, {"small", 0.833}, {"medium", 1.0},
        {"large", 1.2},      {"x-large", 1.44},  {"xx-large", 1.728}, {"larger", 1.2}, {"smaller", 0.833}};
    for (const auto& [n, f] : escala)
        if (nome == QLatin1String(n))
            return 10.0 * f;
    return 10.0;
}

Linha fmt(const QString& formato, Linha base)
{
    QString f = formato.trimmed();
    if (f.isEmpty())
        return base;
    // A whole colour name ("red", "C1", "#ffa3af") is a colour, not a format.
    if (f.size() > 1 && (QColor::fromString(f.toLower()).isValid() || f.startsWith(QLatin1String("tab:"))
                         || QRegularExpression(QStringLiteral("^C[0-9]$")).match(f).hasMatch())) {
        base.cor = f;
        return base;
    }
    bool temLinha = false, temMarcador = false;
    QString estilo;
    for (const char* e : {"--", "-.", "-", ":"}) {
        const int i = f.indexOf(QLatin1String(e));
        if (i >= 0) {
            estilo = QLatin1String(e);
            f.remove(i, static_cast<int>(std::strlen(e)));
            temLinha = true;
            break;
        }
    }
    QRegularExpressionMatch m = QRegularExpression(QStringLiteral("C[0-9]")).match(f);
    if (m.hasMatch()) {
        base.cor = m.captured();
        f.remove(m.capturedStart(), 2);
    }
    for (QChar c : f) {
        const char a = c.toLatin1();
        if (QByteArrayLiteral("bgrcmykw").contains(a)) {
            base.cor = QString(c);
        } else if (QByteArrayLiteral(".,ov^<>sp*hH+xXDd|_").contains(a)) {
            base.marcador = QString(c);
            temMarcador = true;
        }
    }
    if (temLinha)
        base.estilo = estilo;
    else if (temMarcador)
        base.estilo.clear();
    return base;
}

// ---------------------------------------------------------------------------------
Eixos::Eixos(Figura* figura, QCPAxisRect* retangulo) : figura_(figura), rect_(retangulo)
{
    rect_->setLayer(QStringLiteral("background"));
    rect_->setAutoMargins(QCP::msNone);
    rect_->setMargins(QMargins());
    rect_->setMinimumSize(1, 1);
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
        a->setTicker(QSharedPointer<QCPAxisTicker>(new Marcas));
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
    rect_->setRangeDragAxes(eixoX(), eixoY());
    rect_->setRangeZoomAxes(eixoX(), eixoY());
}

QCPAxis* Eixos::eixoX() const { return rect_->axis(QCPAxis::atBottom); }
QCPAxis* Eixos::eixoY() const { return rect_->axis(QCPAxis::atLeft); }

QColor Eixos::proximaCor() { return corCiclo(ciclo_++); }

void Eixos::incluirX(double x)
{
    if (!finito(x))
        return;
    if (dados_.vazio) {
        dados_ = {x, x, NAN, NAN, false};
        return;
    }
    dados_.x0 = std::isnan(dados_.x0) ? x : std::min(dados_.x0, x);
    dados_.x1 = std::isnan(dados_.x1) ? x : std::max(dados_.x1, x);
}

void Eixos::incluirY(double y)
{
    if (!finito(y))
        return;
    if (dados_.vazio) {
        dados_ = {NAN, NAN, y, y, false};
        return;
    }
    dados_.y0 = std::isnan(dados_.y0) ? y : std::min(dados_.y0, y);
    dados_.y1 = std::isnan(dados_.y1) ? y : std::max(dados_.y1, y);
}

void Eixos::incluir(const std::vector<QPointF>& pts)
{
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
    auto* curva = new Curva(eixoX(), eixoY());
    curva->setLayer(QStringLiteral("main"));
    const QColor c = l.cor.isEmpty() ? proximaCor() : cor(l.cor);
    const double px = figura_->px(1.0);

    // A curve keeps the drawing order; a non-finite point becomes one gap.
    QVector<QCPCurveData> dados;
    std::vector<QPointF> pontos;
    const size_t n = std::min(x.size(), y.size());
    bool lacuna = false;
    for (size_t i = 0; i < n; ++i) {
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
        const bool cheio = QByteArrayLiteral("o.sv^Dd*phH").contains(m);
        s.setBrush(cheio && l.corFaceMarcador != QLatin1String("none") ? QBrush(face) : Qt::NoBrush);
        curva->setScatterStyle(s);
    }
    if (l.contaEscala)
        incluir(pontos);
    if (!l.rotulo.isEmpty()) {
        curva->setName(l.rotulo);
        if (temLegenda_)
            legenda(true);
    }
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
    linha->setVisible(finito(posicao));
    const QColor c = l.cor.isEmpty() ? proximaCor() : cor(l.cor);
    QPen pen(c, l.largura * figura_->px(1.0));
    const Qt::PenStyle e = padraoTraco(l.estilo.isEmpty() ? QStringLiteral("-") : l.estilo, pen);
    if (e != Qt::CustomDashLine)
        pen.setStyle(e);
    linha->setPen(pen);
    if (l.contaEscala)
        horizontal ? incluirY(posicao) : incluirX(posicao);
    const QPointF registrado = horizontal ? QPointF(NAN, posicao) : QPointF(posicao, NAN);
    registros_.push_back({tipo, {registrado}, c, c, {}, l.estilo, {}, l.largura});
    figura_->desenhar();
    return linha;
}

Patch* Eixos::novoPatch(const QString& tipo, std::vector<std::vector<QPointF>> contornos, const Preenchimento& p)
{
    auto* patch = new Patch(eixoX(), eixoY(), std::move(contornos));
    patch->setTipo(tipo);
    patch->setLayer(QString::fromLatin1(camadaPatches));
    const bool semFace = p.cor.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
    const bool semBorda = p.corBorda.isEmpty() || p.corBorda.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
    QColor face = semFace ? QColor(0, 0, 0, 0) : cor(p.cor);
    QColor borda = semBorda ? QColor(0, 0, 0, 0) : cor(p.corBorda);
    face.setAlphaF(face.alphaF() * float(p.alfa));
    borda.setAlphaF(borda.alphaF() * float(p.alfa));
    patch->setBrush(semFace ? QBrush(Qt::NoBrush) : QBrush(face));
    QPen caneta(borda, p.larguraBorda * figura_->px(1.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const Qt::PenStyle estiloBorda = padraoTraco(p.estiloBorda, caneta);
    if (estiloBorda == Qt::CustomDashLine)
        caneta.setCapStyle(Qt::FlatCap);
    else
        caneta.setStyle(estiloBorda);
    patch->setPen(semBorda || estiloBorda == Qt::NoPen ? QPen(Qt::NoPen) : caneta);
    std::vector<QPointF> todos;
    for (const auto& c : patch->contornos())
        todos.insert(todos.end(), c.begin(), c.end());
    if (p.contaEscala)
        incluir(todos);
    if (!p.rotulo.isEmpty()) {
        patch->setName(p.rotulo);
        if (temLegenda_)
            legenda(true);
    }
    registros_.push_back({tipo, todos, face, borda, {}, p.estiloBorda, {}, p.larguraBorda});
    figura_->desenhar();
    return patch;
}

Patch* Eixos::retangulo(double x, double y, double largura, double altura, const Preenchimento& p)
{
    return novoPatch(QStringLiteral("retangulo"),
                     {{{x, y}, {x + largura, y}, {x + largura, y + altura}, {x, y + altura}}}, p);
}

Patch* Eixos::circulo(double cx, double cy, double r, const Preenchimento& p)
{
    std::vector<QPointF> c;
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
    if (teta2 != teta1 && eta2 <= teta1)
        eta2 += 360.0;
    const double span = eta2 - teta1;
    const bool volta = std::abs(span - 360.0) < 1e-12;
    const int n = std::max(2, static_cast<int>(std::ceil(span / 360.0 * 256)) + 1);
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
        if (volta) {
            contornos.push_back(arco(r, false));
            contornos.push_back(arco(ri, true));
        } else {
            auto c = arco(r, false);
            const auto dentro = arco(ri, true);
            c.insert(c.end(), dentro.begin(), dentro.end());
            contornos.push_back(c);
        }
    } else {
        auto c = arco(r, false);
        if (!volta)
            c.insert(c.begin(), centro);
        contornos.push_back(c);
    }
    return novoPatch(espessura > 0 ? QStringLiteral("setor anular") : QStringLiteral("cunha"), contornos, p);
}

Patch* Eixos::anel(QPointF centro, double rExterno, double rInterno, const Preenchimento& p)
{
    Patch* a = cunha(centro, rExterno, 0, 360, p, rExterno - rInterno);
    a->setTipo(QStringLiteral("anel"));
    registros_.back().tipo = QStringLiteral("anel");
    return a;
}

Patch* Eixos::seta(double x, double y, double dx, double dy, const Seta& s)
{
    const double distancia = std::hypot(dx, dy);
    const double hw = s.larguraCabeca >= 0 ? s.larguraCabeca : 3 * s.largura;
    const double hl = s.comprimentoCabeca >= 0 ? s.comprimentoCabeca : 1.5 * hw;
    const double L = s.incluiCabeca ? distancia : distancia + hl;
    std::vector<QPointF> c;
    if (L > 0 && distancia > 0) {
        const double ux = dx / distancia, uy = dy / distancia;
        const double nx = -uy, ny = ux;
        auto ponto = [&](double a, double b) { return QPointF(x + a * ux + b * nx, y + a * uy + b * ny); };
        const double base = std::max(0.0, L - hl);
        c = {ponto(0, s.largura / 2), ponto(base, s.largura / 2), ponto(base, hw / 2), ponto(L, 0),
             ponto(base, -hw / 2),    ponto(base, -s.largura / 2), ponto(0, -s.largura / 2)};
    }
    return novoPatch(QStringLiteral("seta"), {c},
                     {.cor = s.cor, .corBorda = s.corBorda.isEmpty() ? s.cor : s.corBorda,
                      .larguraBorda = s.larguraBorda, .contaEscala = s.contaEscala, .rotulo = {}});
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
    item->setRotation(-o.rotacao);
    Qt::Alignment a;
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
        rect_->insetLayout()->addElement(leg, Qt::AlignRight | Qt::AlignTop);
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
    aspecto_ = false;  // as the plotting convention's clear: the aspect is free again
    eixoX()->setLabel({});
    eixoY()->setLabel({});
    figura_->desenhar();
}

std::pair<double, double> Eixos::xlim() const { return {eixoX()->range().lower, eixoX()->range().upper}; }
std::pair<double, double> Eixos::ylim() const { return {eixoY()->range().lower, eixoY()->range().upper}; }

void Eixos::atualizarVista()
{
    if (!navegada_) {
        // Data limits plus margins; a single value is widened as the plotting convention does.
        auto faixa = [](double a, double b, double margem) -> std::pair<double, double> {
            if (std::isnan(a) || std::isnan(b))
                return {0.0, 1.0};
            const double d = b - a;
            a -= margem * d;
            b += margem * d;
            if (std::abs(b - a) <= 1e-15 * std::max(std::abs(a), std::abs(b)) || b == a) {
                if (a == 0)
                    return {-0.05, 0.05};
                return {a - 0.05 * std::abs(a), b + 0.05 * std::abs(b)};
            }
            return {a, b};
        };
        auto x = dados_.vazio ? std::pair{0.0, 1.0} : faixa(dados_.x0, dados_.x1, margemX_);
        auto y = dados_.vazio ? std::pair{0.0, 1.0} : faixa(dados_.y0, dados_.y1, margemY_);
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
    // As many ticks as labels fit: one per three label heights along x, two along y,
    // at most nine intervals.
    auto ajustar = [this](QCPAxis* a, double comprimentoPx, double fator) {
        const double pontos = comprimentoPx * 72.0 / figura_->dpi();
        const int n = std::clamp(static_cast<int>(std::floor(pontos / (10.0 * fator))), 1, 9);
        a->ticker()->setTickCount(n);
    };
    ajustar(eixoX(), rect_->width(), 3.0);
    ajustar(eixoY(), rect_->height(), 2.0);
}

void Eixos::aplicarAspecto()
{
    // Equal scaling by widening the range whose units are drawn longer, about its centre.
    const double w = rect_->width(), h = rect_->height();
    if (w <= 0 || h <= 0)
        return;
    const QCPRange rx = eixoX()->range(), ry = eixoY()->range();
    const double porPxX = rx.size() / w, porPxY = ry.size() / h;
    if (porPxX > porPxY)
        eixoY()->setRange(ry.center() - porPxX * h / 2, ry.center() + porPxX * h / 2);
    else if (porPxY > porPxX)
        eixoX()->setRange(rx.center() - porPxY * w / 2, rx.center() + porPxY * w / 2);
}

// ---------------------------------------------------------------------------------
Figura::Figura(double larguraPolegadas, double alturaPolegadas, double dpi, QWidget* pai)
    : QWidget(pai),
      plot_(new QCustomPlot(this)),
      dpi_(dpi),
      pedido_(static_cast<int>(std::lround(larguraPolegadas * dpi)), static_cast<int>(std::lround(alturaPolegadas * dpi)))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(plot_);
    setMinimumSize(1, 1);
    plot_->setMinimumSize(1, 1);
    plot_->setLocale(QLocale::c());  // tick labels with a decimal point, whatever the user's locale
    plot_->setBackground(Qt::white);
    plot_->setAntialiasedElements(QCP::aeAll);
    plot_->addLayer(QString::fromLatin1(camadaPatches), plot_->layer(QStringLiteral("grid")), QCustomPlot::limBelow);
    plot_->addLayer(QString::fromLatin1(camadaTextos), plot_->layer(QStringLiteral("axes")), QCustomPlot::limAbove);
    plot_->setAutoAddPlottableToLegend(false);
    // Panels are made on demand, in their columns; the default one would draw its axes
    // even out of the layout.
    QCPAxisRect* padrao = plot_->axisRect();
    plot_->plotLayout()->take(padrao);
    delete padrao;
    plot_->plotLayout()->simplify();
    plot_->plotLayout()->setColumnSpacing(0);
    plot_->plotLayout()->setRowSpacing(0);
    connect(plot_, &QCustomPlot::beforeReplot, this, [this] { organizar(); });
    connect(plot_, &QCustomPlot::afterLayout, this, [this] {
        // The view needs the panels' final size (equal aspect); ticks and grid were
        // computed before it, so they are computed again for the new ranges.
        for (auto& p : paineis_)
            if (p) {
                p->atualizarVista();
                p->ajustarNumeroDeMarcas();
                p->retanguloEixos()->update(QCPLayoutElement::upPreparation);
            }
    });
}

Figura::~Figura() = default;

QSize Figura::tamanhoPedido() const { return pedido_; }
QSize Figura::sizeHint() const { return pedido_; }

Eixos& Figura::eixos()
{
    if (colunas_ == 1)
        return painel(0);
    return *paineis().front();
}

void Figura::grade(int colunas, std::vector<double> razoes, double wspace)
{
    colunas_ = std::max(1, colunas);
    razoes.resize(colunas_, 1.0);
    razoes_ = razoes;
    margens_.wspace = wspace;
    paineis_.resize(colunas_);
    organizar();
}

Eixos& Figura::painel(int coluna)
{
    coluna = std::clamp(coluna, 0, colunas_ - 1);
    if (paineis_.size() < static_cast<size_t>(colunas_))
        paineis_.resize(colunas_);
    if (!paineis_[coluna]) {
        auto* r = new QCPAxisRect(plot_, true);
        // Column c of the grid; columns without a panel yet get an empty element.
        QCPLayoutGrid* g = plot_->plotLayout();
        for (int c = 0; c < colunas_; ++c)
            if (!g->hasElement(0, c))
                g->addElement(0, c, new QCPLayoutElement(plot_));
        delete g->takeAt(coluna);
        g->addElement(0, coluna, r);
        paineis_[coluna] = std::make_unique<Eixos>(this, r);
        ordem_.push_back(coluna);
        organizar();
    }
    return *paineis_[coluna];
}

std::vector<Eixos*> Figura::paineis() const
{
    std::vector<Eixos*> v;
    for (const auto& p : paineis_)
        if (p)
            v.push_back(p.get());
    return v;
}

void Figura::setMargens(const Margens& m)
{
    margens_ = m;
    organizar();
    desenhar();
}

void Figura::organizar()
{
    QSize s = plot_->viewport().size();
    if (s.isEmpty())
        s = pedido_;
    const double W = s.width(), H = s.height();
    QCPLayoutGrid* g = plot_->plotLayout();
    const int esq = static_cast<int>(std::lround(margens_.left * W));
    const int dir = static_cast<int>(std::lround((1 - margens_.right) * W));
    const int topo = static_cast<int>(std::lround((1 - margens_.top) * H));
    const int baixo = static_cast<int>(std::lround(margens_.bottom * H));
    g->setMargins(QMargins(esq, topo, dir, baixo));
    g->setAutoMargins(QCP::msNone);
    const int n = colunas_;
    const double interno = W - esq - dir;
    const double sep = n > 1 ? margens_.wspace * interno / (n + margens_.wspace * (n - 1)) : 0;
    g->setColumnSpacing(static_cast<int>(std::lround(sep)));
    if (g->columnCount() == n) {
        QList<double> fatores;
        for (int c = 0; c < n; ++c)
            fatores << std::max(1e-6, c < static_cast<int>(razoes_.size()) ? razoes_[c] : 1.0);
        g->setColumnStretchFactors(fatores);
    }
}

void Figura::desenhar()
{
    // Queued: many drawing calls in one handler cost one repaint.
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

bool Figura::salvar(const QString& caminho)
{
    QSize s = plot_->viewport().size();
    if (s.isEmpty() || !plot_->isVisible())
        s = pedido_;
    const QRect antigo = plot_->viewport();
    plot_->setViewport(QRect(QPoint(), s));
    organizar();
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    bool ok = false;
    if (sufixo == QLatin1String("pdf"))
        ok = plot_->savePdf(caminho, s.width(), s.height());
    else if (sufixo == QLatin1String("jpg") || sufixo == QLatin1String("jpeg"))
        ok = plot_->saveJpg(caminho, s.width(), s.height(), 1.0, 95);
    else
        ok = plot_->savePng(caminho, s.width(), s.height(), 1.0);
    plot_->setViewport(antigo);
    organizar();
    return ok;
}

}  // namespace plot
