#include "shell/plot/navegacao.hpp"

#include "shell/numeros/texto.hpp"
#include "shell/plot/figura.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <qcustomplot.h>

#include <cmath>

namespace plot {

namespace {

// A drag shorter than this many pixels along an axis it would change is a click.
constexpr int kLimiarZoom = 5;

// The deltas of a drag under the held key: x or y keeps only that axis; Ctrl makes
// both equal (the larger wins), so the aspect stays.
std::pair<double, double> restringir(char tecla, double dx, double dy)
{
    if (tecla == 'c')
        return std::abs(dx) > std::abs(dy) ? std::pair{dx, dx} : std::pair{dy, dy};
    if (tecla == 'x')
        return {dx, 0.0};
    if (tecla == 'y')
        return {0.0, dy};
    return {dx, dy};
}

// A coordinate with as many decimals as one pixel resolves, and a true minus sign.
QString coordenada(double valor, double porPixel)
{
    const int casas = porPixel > 0 ? std::max(0, -static_cast<int>(std::floor(std::log10(porPixel)))) : 0;
    QString t = QString::fromStdString(numeros::fixo(valor, casas));
    if (t.startsWith(QLatin1Char('-')))
        t.replace(0, 1, QChar(0x2212));
    return t;
}

}  // namespace

Navegacao::Navegacao(Figura* figura, QObject* pai) : QObject(pai), figura_(figura)
{
    QCustomPlot* g = figura->grafico();
    g->setMouseTracking(true);
    // Keys reach the figure once it has been clicked, so x/y can be held for a drag.
    g->setFocusPolicy(Qt::ClickFocus);
    g->installEventFilter(this);
}

void Navegacao::setModo(Modo m)
{
    modo_ = m;
    if (!figura_)
        return;
    QCustomPlot* g = figura_->grafico();
    if (m == Modo::Pan)
        g->setCursor(Qt::SizeAllCursor);
    else if (m == Modo::Zoom)
        g->setCursor(Qt::CrossCursor);
    else
        g->unsetCursor();
}

Eixos* Navegacao::painelEm(QPointF p) const
{
    if (!figura_)
        return nullptr;
    const auto ps = figura_->paineis();
    // The panel created last draws on top.
    for (auto it = ps.rbegin(); it != ps.rend(); ++it)
        if ((*it)->retanguloEixos()->rect().contains(p.toPoint()))
            return *it;
    return nullptr;
}

QString Navegacao::coordenadas(QPointF p) const
{
    const Eixos* e = painelEm(p);
    if (!e)
        return {};
    const QRect r = e->retanguloEixos()->rect();
    const QCPAxis* ax = e->eixoX();
    const QCPAxis* ay = e->eixoY();
    return QStringLiteral("x=%1 y=%2")
        .arg(coordenada(ax->pixelToCoord(p.x()), ax->range().size() / std::max(1, r.width())),
             coordenada(ay->pixelToCoord(p.y()), ay->range().size() / std::max(1, r.height())));
}

char Navegacao::tecla(Qt::KeyboardModifiers mods) const
{
    return (mods & Qt::ControlModifier) ? 'c' : teclaEixo_;
}

bool Navegacao::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->isAutoRepeat() || (k->key() != Qt::Key_X && k->key() != Qt::Key_Y))
            return false;
        teclaEixo_ = e->type() == QEvent::KeyRelease ? 0 : (k->key() == Qt::Key_X ? 'x' : 'y');
        return true;
    }
    case QEvent::FocusOut:
        teclaEixo_ = 0;
        return false;
    case QEvent::Leave:
        emit ponteiro(QString());
        return false;
    case QEvent::MouseButtonPress:
        return pressionar(static_cast<QMouseEvent*>(e));
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        emit ponteiro(coordenadas(m->position()));
        if (!painel_)
            return false;
        mover(m->position(), m->modifiers());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!painel_ || m->button() != botao_)
            return painel_ != nullptr;
        soltar(m->position(), m->modifiers());
        return true;
    }
    default:
        return false;
    }
}

bool Navegacao::pressionar(QMouseEvent* e)
{
    if (painel_)
        return true;  // a second button during a drag
    const bool pan = modo_ == Modo::Pan && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton);
    const bool zoom = modo_ == Modo::Zoom && e->button() == Qt::LeftButton;
    Eixos* p = (pan || zoom) ? painelEm(e->position()) : nullptr;
    if (!p)
        return false;
    emit comecou();
    painel_ = p;
    botao_ = e->button();
    inicio_ = e->position();
    antes_ = {p->xlim().first, p->xlim().second, p->ylim().first, p->ylim().second};
    if (zoom) {
        if (!elastico_)
            elastico_ = new QRubberBand(QRubberBand::Rectangle, figura_->grafico());
        elastico_->setGeometry(QRect(inicio_.toPoint(), QSize()));
        elastico_->show();
    }
    return true;
}

Navegacao::Faixas Navegacao::faixasPan(QPointF p, Qt::KeyboardModifiers mods) const
{
    const QRect r = painel_->retanguloEixos()->rect();
    const double w = std::max(1, r.width()), h = std::max(1, r.height());
    // Pixel deltas with y pointing up, as the axes count.
    const double dx = p.x() - inicio_.x(), dy = inicio_.y() - p.y();
    const double sx = antes_.x1 - antes_.x0, sy = antes_.y1 - antes_.y0;
    if (botao_ == Qt::LeftButton) {
        const auto [ex, ey] = restringir(tecla(mods), dx, dy);
        const double mx = ex * sx / w, my = ey * sy / h;
        return {antes_.x0 - mx, antes_.x1 - mx, antes_.y0 - my, antes_.y1 - my};
    }
    // A full axes width to the right shrinks the x range tenfold about the press point.
    const auto [ex, ey] = restringir(tecla(mods), -dx / w, -dy / h);
    const double ax = std::pow(10.0, ex), ay = std::pow(10.0, ey);
    const double cx = antes_.x0 + (inicio_.x() - r.left()) * sx / w;
    const double cy = antes_.y0 + (r.bottom() - inicio_.y()) * sy / h;
    return {cx + ax * (antes_.x0 - cx), cx + ax * (antes_.x1 - cx), cy + ay * (antes_.y0 - cy),
            cy + ay * (antes_.y1 - cy)};
}

QRect Navegacao::retanguloZoom(QPointF p) const
{
    const QRect r = painel_->retanguloEixos()->rect();
    QRect sel = QRect(inicio_.toPoint(), p.toPoint()).normalized().intersected(r);
    // Holding x spans the whole height (y stays); holding y the whole width.
    if (teclaEixo_ == 'x')
        sel = QRect(sel.left(), r.top(), sel.width(), r.height());
    else if (teclaEixo_ == 'y')
        sel = QRect(r.left(), sel.top(), r.width(), sel.height());
    return sel;
}

void Navegacao::mover(QPointF p, Qt::KeyboardModifiers mods)
{
    if (elastico_ && elastico_->isVisible()) {
        elastico_->setGeometry(retanguloZoom(p));
        return;
    }
    aplicar(faixasPan(p, mods));
}

void Navegacao::soltar(QPointF p, Qt::KeyboardModifiers mods)
{
    Eixos* e = painel_;
    painel_ = nullptr;
    if (elastico_ && elastico_->isVisible()) {
        elastico_->hide();
        const QPoint d = p.toPoint() - inicio_.toPoint();
        // A click, or a drag too short along an axis it would change, zooms nothing.
        if ((std::abs(d.x()) < kLimiarZoom && teclaEixo_ != 'y') || (std::abs(d.y()) < kLimiarZoom && teclaEixo_ != 'x'))
            return;
        painel_ = e;
        const QRect sel = retanguloZoom(p);
        const QCPAxis* ax = e->eixoX();
        const QCPAxis* ay = e->eixoY();
        Faixas f = antes_;
        if (teclaEixo_ != 'y') {
            f.x0 = ax->pixelToCoord(sel.left());
            f.x1 = ax->pixelToCoord(sel.right());
        }
        if (teclaEixo_ != 'x') {
            f.y0 = ay->pixelToCoord(sel.bottom());
            f.y1 = ay->pixelToCoord(sel.top());
        }
        aplicar(f);
    } else {
        painel_ = e;
        aplicar(faixasPan(p, mods));
    }
    painel_ = nullptr;
    // Equal aspect may still widen the new view: the history takes it as drawn.
    figura_->grafico()->replot();
    const Faixas agora{e->xlim().first, e->xlim().second, e->ylim().first, e->ylim().second};
    if (agora.x0 != antes_.x0 || agora.x1 != antes_.x1 || agora.y0 != antes_.y0 || agora.y1 != antes_.y1)
        emit navegou();
}

void Navegacao::aplicar(const Faixas& f)
{
    if (!std::isfinite(f.x0) || !std::isfinite(f.x1) || !std::isfinite(f.y0) || !std::isfinite(f.y1) || f.x0 == f.x1
        || f.y0 == f.y1)
        return;
    // The panel keeps this view from now on instead of scaling itself to its data.
    painel_->setVistaNavegada(true);
    painel_->eixoX()->setRange(f.x0, f.x1);
    painel_->eixoY()->setRange(f.y0, f.y1);
    figura_->grafico()->replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace plot
