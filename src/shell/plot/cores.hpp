#pragma once
// Colours in the plotting vocabulary of the pages:
//   plot::cor("r"), plot::cor("k"), plot::cor("C0"), plot::cor("pink"),
//   plot::cor("lightgrey"), plot::cor("#ffa3af"), plot::cor("tab:orange")
//   plot::corCiclo(0)                 // first colour of the default cycle ("#1f77b4")
//   plot::mapaCores("bone", 2.0 / 3)  // a colour map sampled at t in [0, 1]
// One-letter codes follow the plotting convention (g is dark green, c/m/y are 0.75).
// An unknown name gives an invalid QColor and one line on standard error.
#include <QColor>
#include <QString>

namespace plot {

QColor cor(const QString& nome);
QColor corCiclo(int i);
QColor mapaCores(const QString& nome, double t);  // "bone", "gray", "jet", "viridis", "hot", "cool", "coolwarm"

}  // namespace plot
