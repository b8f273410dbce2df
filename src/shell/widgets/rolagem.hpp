#pragma once
// Content that keeps its own size inside a window smaller than it, and scrolls there:
// by the scroll bars, by the wheel, and by the keyboard, as the widget that takes the
// focus is brought whole into view.
//
//   QScrollArea* area = widgets::rolar(raiz, frame, QSize(1342, 959));
class QScrollArea;
class QSize;
class QWidget;

namespace widgets {

// A scroll area covering `pai` that holds `conteudo` at `tamanho`, on `pai`'s background.
QScrollArea* rolar(QWidget* pai, QWidget* conteudo, QSize tamanho);

}  // namespace widgets
