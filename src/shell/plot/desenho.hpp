#pragma once
// What the axes and the figure share to draw, inside the plot kit: layer names, the
// default face, dash patterns, the star marker, mathematical text and text fonts.
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <cmath>

namespace plot {

class Figura;
struct Texto;

inline constexpr const char* camadaPatches = "patches";
inline constexpr const char* camadaTextos = "textos";

inline bool finito(double v) { return std::isfinite(v); }

// Five-pointed star of diameter 6, drawn at marker size / 6 by QCustomPlot.
QPainterPath estrela();
// Common mathematical text: "$\sigma_x$" -> "σx"; other text passes unchanged.
QString textoMatematico(QString t);
// Sets `pen`'s dashes for a line style ("-", "--", ":", "-.", "" or "none") and returns
// the pen style to use.
Qt::PenStyle padraoTraco(const QString& e, QPen& pen);
// The face, size in points at the figure's dpi, and weight of a text.
QFont fonteTexto(const Figura* f, const QString& familia, double pontos, bool negrito, bool italico = false,
                 int peso = 0);
QFont fonteTexto(const Figura* f, const Texto& o);

}  // namespace plot
