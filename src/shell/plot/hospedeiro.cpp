#include "shell/plot/hospedeiro.hpp"

#include "shell/plot/barra.hpp"
#include "shell/plot/figura.hpp"

#include <QEvent>

namespace plot {

namespace {

// Tk's pack at the top of a canvas: natural size, centred, squeezed to the canvas.
class Empacotador : public QObject {
public:
    Empacotador(QWidget* canvas, Figura* figura) : QObject(figura), canvas_(canvas), figura_(figura)
    {
        canvas->installEventFilter(this);
        aplicar();
    }

    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (alvo == canvas_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
            aplicar();
        return false;
    }

private:
    void aplicar()
    {
        // Inside the canvas's border, as packing keeps off a master's border.
        const QRect dentro = canvas_->contentsRect();
        const QSize pedido = figura_->tamanhoPedido();
        const int w = std::max(1, std::min(pedido.width(), dentro.width()));
        const int h = std::max(1, std::min(pedido.height(), dentro.height()));
        figura_->setGeometry(dentro.x() + (dentro.width() - w) / 2, dentro.y(), w, h);
    }

    QWidget* canvas_;
    Figura* figura_;
};

}  // namespace

void retirar(QPointer<Figura>& figura)
{
    delete figura.data();
    figura = nullptr;
}

void empacotar(QWidget* canvas, Figura* figura)
{
    if (figura->parentWidget() != canvas)
        figura->setParent(canvas);
    new Empacotador(canvas, figura);
    figura->show();
    figura->desenhar();
}

void colocar(QWidget* canvas, Figura* figura, const widgets::Colocacao& c)
{
    if (figura->parentWidget() != canvas)
        figura->setParent(canvas);
    widgets::colocar(figura, c);
    figura->show();
    figura->desenhar();
}

BarraNavegacao* barraEm(QWidget* canvas, Figura* figura, const widgets::Colocacao& c)
{
    // Only the newest figure's toolbar stays: older ones would lie hidden underneath.
    // A toolbar whose figure was taken off stays in view until then.
    for (BarraNavegacao* velha : canvas->findChildren<BarraNavegacao*>(Qt::FindDirectChildrenOnly))
        delete velha;
    auto* barra = new BarraNavegacao(figura, canvas);
    widgets::colocar(barra, c);
    barra->show();
    barra->raise();
    return barra;
}

}  // namespace plot
