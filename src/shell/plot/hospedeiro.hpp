#pragma once
// Figures embedded in a tab's canvas (a plain QWidget of the layout).
//
//   plot::retirar(mohrep);                                   // old figure off, if any
//   mohrep = new plot::Figura(10, 7, 100, Canvas1);
//   ... draw ...
//   plot::barraEm(Canvas1, mohrep, {.relwidth = 1, .relheight = 0.09});  // replaces the old one
//   plot::empacotar(Canvas1, mohrep);                        // top centre, shrunk to fit
//
// or plot::colocar(canvas, fig, {...}) for a relative place.
#include "shell/widgets/posicionamento.hpp"

#include <QPointer>

class QWidget;

namespace plot {

class Figura;
class BarraNavegacao;

// Takes the figure off its canvas and destroys it; the pointer becomes null.
void retirar(QPointer<Figura>& figura);
// Packs the figure at the top centre of the canvas (inside its border, if it is a
// frame) at its requested size, shrunk to the canvas where it does not fit; follows
// the canvas's resizes.
void empacotar(QWidget* canvas, Figura* figura);
// Places the figure relatively over the canvas.
void colocar(QWidget* canvas, Figura* figura, const widgets::Colocacao& c);
// A new navigation toolbar for the figure, child of the canvas, placed at c, above
// everything already in the canvas (the figure placed later goes under it). It
// replaces the canvas's earlier toolbars, which are destroyed.
BarraNavegacao* barraEm(QWidget* canvas, Figura* figura, const widgets::Colocacao& c);

}  // namespace plot
