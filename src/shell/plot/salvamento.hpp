#pragma once
// The file formats a figure is saved in, chosen by the file name's suffix.
//
//   plot::caminhoComFormato("fig5", "Scalable Vector Graphics (*.svg)")  -> "fig5.svg"
//   plot::caminhoComFormato("fig5.svg", <any filter>)                    -> "fig5.svg"
#include <QSize>
#include <QString>
#include <QStringList>

class QCustomPlot;

namespace plot {

// The Save dialog's filters, the default first.
QStringList filtrosDeFormato();
// The name as typed when its suffix names a format; otherwise with the filter's suffix.
QString caminhoComFormato(const QString& arquivo, const QString& filtro);
// Writes the plot, drawn at `tamanho` pixels, as the suffix says: PNG and JPEG at
// that size, PDF and SVG as vectors on a page of tamanho / dpi inches. False for an
// unknown suffix or a file that cannot be written, with the reason in `motivo` when
// given; the file is then left as it was.
bool escreverFigura(QCustomPlot& grafico, QSize tamanho, double dpi, const QString& caminho,
                    QString* motivo = nullptr);

}  // namespace plot
