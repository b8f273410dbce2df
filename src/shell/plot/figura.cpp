#include "shell/plot/figura.hpp"

#include "shell/plot/desenho.hpp"
#include "shell/plot/estilos.hpp"
#include "shell/plot/marcas.hpp"
#include "shell/plot/salvamento.hpp"

#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// The outer margins that labels reaching `n` past the edges of a panel at `a` need,
// the panel lying inside the area `fora` with margins `m`.
QMarginsF necessarias(const QMarginsF& n, const QRect& a, const QRect& fora, const QMargins& m)
{
    return {n.left() - (a.left() - fora.left() - m.left()), n.top() - (a.top() - fora.top() - m.top()),
            n.right() - (fora.right() - a.right() - m.right()), n.bottom() - (fora.bottom() - a.bottom() - m.bottom())};
}

// The figure has no use for the wheel: its tools zoom by rectangle and by right-drag.
// QCustomPlot accepts every wheel event and keeps what it ignores from its parents,
// which would hold the wheel back from the scrolled page around an embedded figure.
// Here the wheel is ignored and goes on to the page; QCustomPlot still accepts every
// other mouse event itself.
class Grafico : public QCustomPlot {
public:
    explicit Grafico(QWidget* pai) : QCustomPlot(pai) { setAttribute(Qt::WA_NoMousePropagation, false); }

protected:
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

}  // namespace

Figura::Figura(double larguraPolegadas, double alturaPolegadas, double dpi, QWidget* pai)
    : QWidget(pai),
      plot_(new Grafico(this)),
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
    // Nothing is ever redrawn alone on the overlay (the zoom box is Qt's rubber band),
    // and a buffer of its own is one more full-size pixmap to allocate and clear for
    // every new figure.
    plot_->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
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
        // computed before it, so they are computed again for the new ranges. Labels that
        // need more room than the margins give widen them, and the panels are laid out
        // again; margins only grow within one layout, so this settles in a few rounds.
        for (int rodada = 0;; ++rodada) {
            for (auto& p : paineis_)
                if (p) {
                    p->atualizarVista();
                    p->ajustarNumeroDeMarcas();
                    p->retanguloEixos()->update(QCPLayoutElement::upPreparation);
                }
            if (rodada == 3 || !alargarMargens())
                break;
            plot_->plotLayout()->update(QCPLayoutElement::upLayout);
        }
        for (auto& p : paineis_)
            if (p)
                p->posicionarLegenda();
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
    margensFixas_ = true;
    organizar();
    desenhar();
}

Margens Figura::margens() const
{
    if (margensFixas_)
        return margens_;
    Margens m = alargadas_;
    m.wspace = margens_.wspace;
    m.hspace = margens_.hspace;
    return m;
}

QMargins Figura::emPixels(QSize s) const
{
    const double W = s.width(), H = s.height();
    return QMargins(static_cast<int>(std::lround(margens_.left * W)),
                    static_cast<int>(std::lround((1 - margens_.top) * H)),
                    static_cast<int>(std::lround((1 - margens_.right) * W)),
                    static_cast<int>(std::lround(margens_.bottom * H)));
}

void Figura::organizar()
{
    QSize s = plot_->viewport().size();
    if (s.isEmpty())
        s = pedido_;
    QCPLayoutGrid* g = plot_->plotLayout();
    const QMargins m = emPixels(s);
    g->setMargins(m);
    g->setAutoMargins(QCP::msNone);
    const int n = colunas_;
    const double interno = s.width() - m.left() - m.right();
    const double sep = n > 1 ? margens_.wspace * interno / (n + margens_.wspace * (n - 1)) : 0;
    g->setColumnSpacing(static_cast<int>(std::lround(sep)));
    if (g->columnCount() == n) {
        QList<double> fatores;
        for (int c = 0; c < n; ++c)
            fatores << std::max(1e-6, c < static_cast<int>(razoes_.size()) ? razoes_[c] : 1.0);
        g->setColumnStretchFactors(fatores);
    }
}

QMarginsF Figura::alcance(const Eixos& painel) const
{
    QCPAxisRect* r = painel.retanguloEixos();
    const QRect a = r->rect();
    QMarginsF n(espacoNecessario(r->axis(QCPAxis::atLeft)), espacoNecessario(r->axis(QCPAxis::atTop)),
                espacoNecessario(r->axis(QCPAxis::atRight)), espacoNecessario(r->axis(QCPAxis::atBottom)));
    for (QCPAbstractItem* i : plot_->findChildren<QCPAbstractItem*>())
        if (i->property("tituloDe").value<void*>() == r)
            if (auto* t = static_cast<QCPItemText*>(i); t->visible() && !t->text().isEmpty())
                n.setTop(std::max(n.top(), a.top() - t->topLeft->pixelPosition().y()));
    // Tick labels at the ends of an axis stand out past the panel's corners.
    for (auto tipo : {QCPAxis::atLeft, QCPAxis::atRight, QCPAxis::atBottom, QCPAxis::atTop})
        for (const QRectF& q : retangulosDosRotulos(r->axis(tipo))) {
            n.setLeft(std::max(n.left(), a.left() - q.left()));
            n.setRight(std::max(n.right(), q.right() - a.right()));
            n.setTop(std::max(n.top(), a.top() - q.top()));
            n.setBottom(std::max(n.bottom(), q.bottom() - a.bottom()));
        }
    return n;
}

bool Figura::alargarMargens()
{
    if (margensFixas_)
        return false;
    QCPLayoutGrid* g = plot_->plotLayout();
    const QRect fora = plot_->viewport();
    // Keep a couple of pixels between the outermost text and the widget's edge.
    const double folga = px(2);
    QMargins m = g->margins();
    auto crescer = [](int& margem, double precisa) {
        const int n = static_cast<int>(std::ceil(precisa));
        if (n > margem) {
            margem = n;
            return true;
        }
        return false;
    };
    int esq = m.left(), dir = m.right(), topo = m.top(), baixo = m.bottom();
    bool mudou = false;
    for (const auto& p : paineis_) {
        if (!p)
            continue;
        const QMarginsF n = necessarias(alcance(*p), p->retanguloEixos()->rect(), fora, m);
        mudou |= crescer(esq, n.left() + folga);
        mudou |= crescer(dir, n.right() + folga);
        mudou |= crescer(topo, n.top() + folga);
        mudou |= crescer(baixo, n.bottom() + folga);
    }
    if (mudou)
        g->setMargins(QMargins(esq, topo, dir, baixo));
    // As fractions for margens(): a side that did not grow keeps its exact value.
    alargadas_ = margens_;
    const QMargins base = emPixels(fora.size());
    const double W = std::max(1, fora.width()), H = std::max(1, fora.height());
    if (esq > base.left())
        alargadas_.left = esq / W;
    if (dir > base.right())
        alargadas_.right = 1 - dir / W;
    if (topo > base.top())
        alargadas_.top = 1 - topo / H;
    if (baixo > base.bottom())
        alargadas_.bottom = baixo / H;
    return mudou;
}

void Figura::layoutJusto()
{
    const QRect fora = plot_->viewport();
    const QMargins m = plot_->plotLayout()->margins();
    const double folga = px(1.08 * tamanhoFonte(QStringLiteral("medium")));
    // The room each outer side needs, and the widest gap two neighbouring columns need.
    QMarginsF precisa;
    double vao = 0;
    std::vector<QMarginsF> alcances(paineis_.size());
    for (size_t c = 0; c < paineis_.size(); ++c) {
        if (!paineis_[c])
            continue;
        alcances[c] = alcance(*paineis_[c]);
        const QMarginsF n = necessarias(alcances[c], paineis_[c]->retanguloEixos()->rect(), fora, m);
        precisa = QMarginsF(std::max(precisa.left(), n.left()), std::max(precisa.top(), n.top()),
                            std::max(precisa.right(), n.right()), std::max(precisa.bottom(), n.bottom()));
        if (c > 0 && paineis_[c - 1])
            vao = std::max(vao, alcances[c - 1].right() + alcances[c].left() + folga);
    }
    const double W = std::max(1, fora.width()), H = std::max(1, fora.height());
    Margens justas = margens();
    justas.left = (precisa.left() + folga) / W;
    justas.right = 1 - (precisa.right() + folga) / W;
    justas.top = 1 - (precisa.top() + folga) / H;
    justas.bottom = (precisa.bottom() + folga) / H;
    // The gap between columns as a fraction of the mean column width.
    const int k = colunas_;
    const double interno = W * (justas.right - justas.left);
    if (k > 1 && interno > vao * (k - 1))
        justas.wspace = vao * k / (interno - vao * (k - 1));
    setMargens(justas);
}

void Figura::desenhar()
{
    // Queued: many drawing calls in one handler cost one repaint.
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

bool Figura::salvar(const QString& caminho, QString* motivo)
{
    QSize s = plot_->viewport().size();
    if (s.isEmpty() || !plot_->isVisible())
        s = pedido_;
    const QRect antigo = plot_->viewport();
    plot_->setViewport(QRect(QPoint(), s));
    organizar();
    const bool ok = escreverFigura(*plot_, s, dpi_, caminho, motivo);
    plot_->setViewport(antigo);
    organizar();
    return ok;
}


}  // namespace plot
