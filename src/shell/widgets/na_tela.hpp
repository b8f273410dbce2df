#pragma once
// Top-level windows kept inside the available area of their screen (the screen less the
// desktop's panels), window-manager frame included. A 1342 x 959 window does not fit a
// 1366 x 768 laptop, nor a 1920 x 1080 one at 150 % (1280 x 720 logical pixels).
//
//   const widgets::Lugar l = widgets::lugarNaTela(raiz, {{173, 14}, {1342, 959}});
//   raiz->resize(l.tamanho);
//   raiz->move(l.moldura);
//   widgets::caberNaTela(janela);  // before janela->show()
//   widgets::ajustarComMoldura(raiz, [raiz] { posicionar(raiz); });  // before the first show
#include <QPoint>
#include <QSize>

#include <functional>

class QWidget;

namespace widgets {

// Where a top-level window lies: its frame's top left corner and the size of its inside.
struct Lugar {
    QPoint moldura;
    QSize tamanho;
};

// `pedido` itself where the window's frame fits inside the available area of its screen;
// otherwise the inside shrunk to what fits and the frame moved in, as near to `pedido`
// as it can be.
Lugar lugarNaTela(const QWidget* janela, Lugar pedido);

// For a window about to show where the platform puts it: shrunk and moved inside the
// available area only when its frame is larger than that area.
void caberNaTela(QWidget* janela);

// A window placed before its first show is placed without the window manager's frame,
// which is known only once the window is mapped. `posicionar` runs once, when the frame
// first shows round the window, if the frame then sticks out of the available area: it
// places the window again, now that lugarNaTela counts the frame.
void ajustarComMoldura(QWidget* janela, std::function<void()> posicionar);

}  // namespace widgets
