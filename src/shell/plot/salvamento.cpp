#include "shell/plot/salvamento.hpp"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <qcustomplot.h>

#include <cmath>

namespace plot {

namespace {

enum class Tipo { Png, Jpeg, Pdf, Svg, Nenhum };

struct Formato {
    Tipo tipo;
    const char* filtro;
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
    pintor.setWindow(QRect(QPoint(), tamanho));
    grafico.toPainter(&pintor, tamanho.width(), tamanho.height());
    return pintor.end();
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
    if (tipoDoSufixo(arquivo) != Tipo::Nenhum)
        return arquivo;
    for (const Formato& f : kFormatos)
        if (filtro == QLatin1String(f.filtro))
            return arquivo + QLatin1Char('.') + QLatin1String(f.sufixos[0]);
    return arquivo + QLatin1Char('.') + QLatin1String(kFormatos[0].sufixos[0]);
}

bool escreverFigura(QCustomPlot& grafico, QSize tamanho, double dpi, const QString& caminho)
{
    const int w = tamanho.width(), h = tamanho.height();
    const int resolucao = static_cast<int>(std::lround(dpi));
    switch (tipoDoSufixo(caminho)) {
    case Tipo::Png: return grafico.savePng(caminho, w, h, 1.0, -1, resolucao);
    case Tipo::Jpeg: return grafico.saveJpg(caminho, w, h, 1.0, 95, resolucao);
    case Tipo::Pdf: {
        QPdfWriter pdf(caminho);
        pdf.setResolution(resolucao);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(w / dpi, h / dpi), QPageSize::Inch, QString(),
                                                QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        return desenharVetorial(grafico, pdf, tamanho);
    }
    case Tipo::Svg: {
        QSvgGenerator svg;
        svg.setFileName(caminho);
        svg.setSize(tamanho);
        svg.setViewBox(QRect(QPoint(), tamanho));
        svg.setResolution(resolucao);
        return desenharVetorial(grafico, svg, tamanho);
    }
    case Tipo::Nenhum: break;
    }
    return false;
}

}  // namespace plot
