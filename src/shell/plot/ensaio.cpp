#include "shell/plot/ensaio.hpp"

#include "shell/plot/barra.hpp"
#include "shell/plot/janela.hpp"

#include <qcustomplot.h>

namespace plot::ensaio {

namespace {

// Lays the figure out at its current (or requested) size so the limits are final.
void preparar(Figura& f)
{
    QCustomPlot* g = f.grafico();
    if (g->viewport().isEmpty() || !g->isVisible())
        g->setViewport(QRect(QPoint(), f.isVisible() ? g->size() : f.tamanhoPedido()));
    g->replot(QCustomPlot::rpImmediateRefresh);
}

}  // namespace

Conteudo ler(Figura& figura)
{
    preparar(figura);
    Conteudo c;
    for (Eixos* e : figura.paineis()) {
        Painel p;
        p.registros = e->registros();
        p.plottables = e->retanguloEixos()->plottables().size();
        for (QCPAbstractItem* i : e->retanguloEixos()->items()) {
            auto* t = qobject_cast<QCPItemText*>(i);
            if (t && t->property("tituloDe").value<void*>() == e->retanguloEixos()) {
                p.titulo = t->text();
                continue;
            }
            ++p.itens;
            if (t)
                p.textos << t->text();
        }
        p.xlim = e->xlim();
        p.ylim = e->ylim();
        p.rotuloX = e->eixoX()->label();
        p.rotuloY = e->eixoY()->label();
        c.paineis.push_back(std::move(p));
    }
    return c;
}

QList<JanelaGrafico*> janelasAbertas() { return JanelaGrafico::abertas(); }

void fecharJanelas()
{
    for (JanelaGrafico* j : JanelaGrafico::abertas()) {
        j->close();
        delete j;
    }
}

Figura* figuraVisivel(QWidget* canvas)
{
    const auto filhos = canvas->findChildren<Figura*>(Qt::FindDirectChildrenOnly);
    for (auto it = filhos.rbegin(); it != filhos.rend(); ++it)
        if ((*it)->isVisibleTo(canvas))
            return *it;
    return nullptr;
}

void redefinirFerramentas() { BarraNavegacao::restaurarPadrao(); }

QImage imagem(Figura& figura)
{
    preparar(figura);
    const QSize s = figura.grafico()->viewport().size();
    return figura.grafico()->toPixmap(s.width(), s.height()).toImage();
}

}  // namespace plot::ensaio
