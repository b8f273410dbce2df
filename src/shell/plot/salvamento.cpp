/*
 * Saves a QCustomPlot to a file whose format comes from the file name's suffix. kFormatos links
 * each format to its dialog filter and suffixes, and caminhoComFormato appends a suffix when the
 * name has no known one. escreverFigura opens a QSaveFile, and escrever renders either a raster
 * image through a pixmap or vector output through QPdfWriter or QSvgGenerator. The target is
 * replaced only by a successful commit. Failures return false and, when a pointer is given, leave
 * a reason text.
 */
#include "shell/plot/salvamento.hpp"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <qcustomplot.h>

#include <cmath>

namespace plot {

namespace {

enum class Tipo { Png, Jpeg, Pdf, Svg, Nenhum };

struct Formato {
    Tipo tipo;
    const char* filtro;
    // The second suffix is null for formats that have only one.
    const char* sufixos[2];
};

constexpr Formato kFormatos[] = {
    {Tipo::Png, "Portable Network Graphics (*.png)", {"png", nullptr}},
    {Tipo::Jpeg, "Joint Photographic Experts Group (*.jpg *.jpeg)", {"jpg", "jpeg"}},
    {Tipo::Pdf, "Portable Document Format (*.pdf)", {"pdf", nullptr}},
    {Tipo::Svg, "Scalable Vector Graphics (*.svg)", {"svg", nullptr}},
};

Tipo tipoDoSufixo(const QString& caminho)
{
    // Compared in lower case; QFileInfo's suffix follows the last dot, so "a.tar.PNG" gives "png".
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    for (const Formato& f : kFormatos)
        for (const char* s : f.sufixos)
            if (s && sufixo == QLatin1String(s))
                return f.tipo;
    return Tipo::Nenhum;
}

// Vector output: the plot drawn into the page's w x h device pixels.
bool desenharVetorial(QCustomPlot& grafico, QPaintDevice& destino, QSize tamanho)
{
    QCPPainter pintor;
    if (!pintor.begin(&destino))
        return false;
    pintor.setMode(QCPPainter::pmVectorized);
    // Maps the painter's coordinates to the figure's pixels whatever the device's own resolution.
    pintor.setWindow(QRect(QPoint(), tamanho));
    grafico.toPainter(&pintor, tamanho.width(), tamanho.height());
    return pintor.end();
}

// The plot, drawn at `tamanho` pixels, written to `destino` in the format `tipo`;
// images carry the figure's dpi.
bool escrever(QCustomPlot& grafico, QSize tamanho, double dpi, Tipo tipo, QIODevice& destino)
{
    const int w = tamanho.width(), h = tamanho.height();
    // The dpi is rounded to a whole number before it is stored in any file.
    const int resolucao = static_cast<int>(std::lround(dpi));
    switch (tipo) {
    case Tipo::Png:
    case Tipo::Jpeg: {
        QImage imagem = grafico.toPixmap(w, h, 1.0).toImage();
        // Example: 100 dpi gives 100 / 0.0254, about 3937 dots per metre.
        const int pontosPorMetro = static_cast<int>(resolucao / 0.0254);
        imagem.setDotsPerMeterX(pontosPorMetro);
        imagem.setDotsPerMeterY(pontosPorMetro);
        // PNG uses its default quality (-1) and JPEG uses 95.
        return !imagem.isNull() && imagem.save(&destino, tipo == Tipo::Png ? "PNG" : "JPEG", tipo == Tipo::Png ? -1 : 95);
    }
    case Tipo::Pdf: {
        QPdfWriter pdf(&destino);
        pdf.setResolution(resolucao);
        // The page is the pixel size divided by dpi, so 640 x 480 px at 100 dpi gives a 6.4 x 4.8
        // in page. It has no margins, and ExactMatch keeps that custom size instead of snapping to
        // a standard one.
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(w / dpi, h / dpi), QPageSize::Inch, QString(),
                                                QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        return desenharVetorial(grafico, pdf, tamanho);
    }
    case Tipo::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&destino);
        svg.setSize(tamanho);
        svg.setViewBox(QRect(QPoint(), tamanho));
        svg.setResolution(resolucao);
        return desenharVetorial(grafico, svg, tamanho);
    }
    case Tipo::Nenhum: break;
    }
    return false;
}

}  // namespace

QStringList filtrosDeFormato()
{
    QStringList l;
    for (const Formato& f : kFormatos)
        l << QLatin1String(f.filtro);
    return l;
}

QString caminhoComFormato(const QString& arquivo, const QString& filtro)
{
    // A name with a known suffix is kept as is, even if the chosen filter names another format.
    if (tipoDoSufixo(arquivo) != Tipo::Nenhum)
        return arquivo;
    for (const Formato& f : kFormatos)
        if (filtro == QLatin1String(f.filtro))
            return arquivo + QLatin1Char('.') + QLatin1String(f.sufixos[0]);
    // An unknown filter falls back to the first format, PNG.
    return arquivo + QLatin1Char('.') + QLatin1String(kFormatos[0].sufixos[0]);
}

bool escreverFigura(QCustomPlot& grafico, QSize tamanho, double dpi, const QString& caminho, QString* motivo)
{
    auto falha = [motivo](const QString& m) {
        if (motivo)
            *motivo = m;
        return false;
    };
    const Tipo tipo = tipoDoSufixo(caminho);
    if (tipo == Tipo::Nenhum)
        return falha(QStringLiteral("Format '%1' is not supported").arg(QFileInfo(caminho).suffix()));
    // Written aside and put in place only when whole: a failed save leaves the folder
    // as it was. A file that may be replaced in a folder that takes no new files is
    // written over directly.
    QSaveFile arquivo(caminho);
    arquivo.setDirectWriteFallback(true);
    if (!arquivo.open(QIODevice::WriteOnly))
        return falha(arquivo.errorString());
    // A device error is reported in its own words; otherwise the drawing is what failed. The
    // uncommitted QSaveFile leaves the target untouched.
    if (!escrever(grafico, tamanho, dpi, tipo, arquivo))
        return falha(arquivo.error() != QFileDevice::NoError ? arquivo.errorString()
                                                              : QStringLiteral("The figure could not be drawn"));
    if (!arquivo.commit())
        return falha(arquivo.errorString());
    return true;
}

}  // namespace plot
