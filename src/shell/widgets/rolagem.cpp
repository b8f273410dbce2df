#include "shell/widgets/rolagem.hpp"

#include "shell/widgets/posicionamento.hpp"

#include <QApplication>
#include <QScrollArea>

namespace widgets {

namespace {

// Room left around a focused widget, so that its caption beside it shows too.
constexpr int kFolga = 8;

// The whole widget, with a little room around it: QScrollArea::ensureWidgetVisible
// would show only the text cursor of an entry.
void mostrarInteiro(QScrollArea* area, QWidget* w)
{
    const QRect r(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
    area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1 + kFolga, r.height() / 2 + 1 + kFolga);
}

}  // namespace

QScrollArea* rolar(QWidget* pai, QWidget* conteudo, QSize tamanho)
{
    auto* area = new QScrollArea(pai);
    area->setFrameShape(QFrame::NoFrame);
    area->setBackgroundRole(QPalette::Window);
    area->viewport()->setBackgroundRole(QPalette::Window);
    conteudo->resize(tamanho);
    area->setWidget(conteudo);
    cobrir(area);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* agora) {
        if (agora && area->widget() && area->widget()->isAncestorOf(agora))
            mostrarInteiro(area, agora);
    });
    return area;
}

}  // namespace widgets
