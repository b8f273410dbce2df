#pragma once
// How a text that does not fit its fixed rectangle is drawn: in the largest size of its
// own face, in half-point steps down to a floor, at which it fits. The substitute faces
// run wider than the design's, so captions placed at fixed sizes would otherwise lose
// their ends.
//
//   const QFont f = widgets::fonteQueCabe(painter->font(), retangulo, flags, texto);
//   widgets::cabe(f, retangulo, flags, texto);   // false only below the floor
#include <QFont>
#include <QRect>
#include <QString>

namespace widgets {

// Smallest caption size, in points, that still reads comfortably.
inline constexpr double menorTamanhoLegivel = 7.0;

// Whether `texto`, laid out with `flags` (line breaks, word wrap, mnemonics), fits
// inside `r` in both directions.
bool cabe(const QFont& f, const QRect& r, int flags, const QString& texto);

// `f` when the text fits; otherwise `f` at the largest size down to `menor` at which it
// fits, or at `menor` when nothing fits. Fonts sized in pixels are left alone.
QFont fonteQueCabe(QFont f, const QRect& r, int flags, const QString& texto,
                   double menor = menorTamanhoLegivel);

}  // namespace widgets
