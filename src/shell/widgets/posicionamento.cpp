#include "shell/widgets/posicionamento.hpp"

#include <QEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <cmath>

namespace widgets {

namespace {

int arredondar(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

struct Item {
    QPointer<QWidget> filho;
    Colocacao c;
};

// One per parent: re-places its children when the parent changes size.
class Colocador : public QObject {
public:
    explicit Colocador(QWidget* pai) : QObject(pai), pai_(pai)
    {
        pai->installEventFilter(this);
    }

    void adicionar(QWidget* filho, const Colocacao& c)
    {
        for (auto& item : itens_)
            if (item.filho == filho) {
                item.c = c;
                aplicar(item);
                return;
            }
        itens_.push_back({filho, c});
        aplicar(itens_.back());
    }

    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (alvo == pai_ && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest))
            for (auto& item : itens_)
                aplicar(item);
        return false;
    }

private:
    void aplicar(const Item& item)
    {
        if (!item.filho)
            return;
        const Colocacao& c = item.c;
        const QRect area = c.area == Area::Interna ? pai_->contentsRect() : pai_->rect();
        // The natural size only where neither a size nor a relative size is given: a
        // label's size hint lays its text out, and this runs on every parent resize.
        auto natural = [&] { return item.filho->sizeHint().expandedTo(item.filho->minimumSizeHint()); };

        const int x1 = arredondar(area.x() + c.relx * area.width()) + c.x;
        const int y1 = arredondar(area.y() + c.rely * area.height()) + c.y;
        int w = c.width.value_or(0);
        int h = c.height.value_or(0);
        if (c.relwidth)
            w += arredondar(area.x() + (c.relx + *c.relwidth) * area.width()) + c.x - x1;
        else if (!c.width)
            w = natural().width();
        if (c.relheight)
            h += arredondar(area.y() + (c.rely + *c.relheight) * area.height()) + c.y - y1;
        else if (!c.height)
            h = natural().height();
        item.filho->setGeometry(x1, y1, std::max(w, 1), std::max(h, 1));
    }

    QWidget* pai_;
    QVector<Item> itens_;
};

}  // namespace

void colocar(QWidget* filho, const Colocacao& c)
{
    QWidget* pai = filho->parentWidget();
    Colocador* colocador = nullptr;
    for (QObject* o : pai->children())
        if ((colocador = dynamic_cast<Colocador*>(o)))
            break;
    if (!colocador)
        colocador = new Colocador(pai);
    colocador->adicionar(filho, c);
    // Placing maps the widget, as Tk's place does (hide() is its place_forget): a child
    // made after its parent was shown would otherwise stay hidden.
    filho->show();
}

void cobrir(QWidget* filho)
{
    Colocacao c;
    c.relwidth = 1.0;
    c.relheight = 1.0;
    colocar(filho, c);
}

}  // namespace widgets
