#include "shell/widgets/na_tela.hpp"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace widgets {

namespace {

bool temMoldura(const QWidget* w)
{
    const Qt::WindowType tipo = w->windowType();
    return (tipo == Qt::Window || tipo == Qt::Dialog) && !(w->windowFlags() & Qt::FramelessWindowHint);
}

// The window manager's frame around the inside. A window that has not shown yet has no
// frame to measure: another shown window's stands in for it, as a desktop draws them alike.
QMargins margensDaMoldura(const QWidget* janela)
{
    auto margens = [](const QWidget* w) {
        const QRect f = w->frameGeometry();
        const QRect g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (janela->isVisible())
        return margens(janela);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != janela && w->isVisible() && temMoldura(w))
            return margens(w);
    return {};
}

// Watches a window until its frame is known: the window manager reparents the window
// into its frame and moves it, and Qt reads the frame's extents as it takes that move.
// Without a window manager there is never a frame, and nothing to do.
class EsperaMoldura : public QObject {
public:
    EsperaMoldura(QWidget* janela, std::function<void()> posicionar)
        : QObject(janela), janela_(janela), posicionar_(std::move(posicionar))
    {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Move && e->type() != QEvent::Resize)
            return false;
        if (!janela_->isVisible() || janela_->frameGeometry() == janela_->geometry())
            return false;
        janela_->removeEventFilter(this);
        const QScreen* tela = janela_->screen();
        if (tela && !tela->availableGeometry().contains(janela_->frameGeometry()))
            // Outside the event that brought the frame: placing the window sends events
            // of its own.
            QTimer::singleShot(0, janela_, std::move(posicionar_));
        deleteLater();
        return false;
    }

private:
    QWidget* janela_;
    std::function<void()> posicionar_;
};

}  // namespace

Lugar lugarNaTela(const QWidget* janela, Lugar pedido)
{
    const QScreen* tela = janela->screen();
    if (!tela)
        return pedido;
    const QRect area = tela->availableGeometry();
    const QMargins m = margensDaMoldura(janela);
    const QSize dentro = area.size().shrunkBy(m);
    const QSize tamanho = pedido.tamanho.boundedTo(dentro);
    const QSize moldura = tamanho.grownBy(m);
    // Moved in from the right and the bottom first, so the frame's title bar stays on
    // the screen when nothing else can.
    const int x = std::max(area.left(), std::min(pedido.moldura.x(), area.right() + 1 - moldura.width()));
    const int y = std::max(area.top(), std::min(pedido.moldura.y(), area.bottom() + 1 - moldura.height()));
    return {QPoint(x, y), tamanho};
}

void caberNaTela(QWidget* janela)
{
    const Lugar lugar = lugarNaTela(janela, {janela->pos(), janela->size()});
    if (lugar.tamanho == janela->size())
        return;
    janela->resize(lugar.tamanho);
    janela->move(lugar.moldura);
}

void ajustarComMoldura(QWidget* janela, std::function<void()> posicionar)
{
    new EsperaMoldura(janela, std::move(posicionar));
}

}  // namespace widgets
