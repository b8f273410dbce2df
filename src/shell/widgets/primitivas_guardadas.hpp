#pragma once
// Fusion draws each radio indicator, check box, entry frame and button with antialiased
// paths and gradients, several microseconds apiece, and a window shows hundreds of
// identical ones (a CG&MI row alone has fourteen radios and five entries). Each distinct
// look is drawn once into a pixmap for the process and copied from then on. (Fusion's
// own store of buttons tells palettes apart by identity, and every coloured button has
// a palette of its own.)
//
// A look is told apart by everything the drawing can read: the element, the option's
// state, direction, size and frame fields, every colour of its palette, and the
// device's pixel ratio. Drawings that cannot be copied faithfully (a painter that
// scales, rotates, fades or composes otherwise, a patterned brush) are drawn directly.
#include <QStyle>

#include <functional>

class QPainter;

namespace widgets {

// Draws `elemento` for `opcao` on `p`, from the store when this look was drawn
// before; `desenhar` draws it on the painter it is given, at the option it is given.
void desenharGuardado(QStyle::PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar);

// How deep, in pixels, the edges of a frame drawn by desenharEsticado may be.
constexpr int kBordaEsticavel = 4;

// For a frame whose edges and middle are the same all along (a notebook's pane, a
// shaded box): draws it once small, then at full size from its corners, edge pixels and
// middle pixel, in bands of rows. Fusion fills the whole pane, and under the clip left
// by the page on top of it that fill went to Qt's thread pool row block by row block;
// a shaded box's lines are laid pixel by pixel by Qt's line stroker.
void desenharEsticado(QStyle::PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar);
void desenharEsticado(QStyle::ControlElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar);

}  // namespace widgets
