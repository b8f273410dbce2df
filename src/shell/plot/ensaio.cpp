/*
 * Test helpers that lay a figure out, read back each panel's contents, render it to an image and
 * drive the navigation toolbar and mouse. Every reader first runs preparar so the limits it
 * reports are the ones a paint would show. arrastar and clicar send real widget events, and
 * redesenhar lets them settle before views are compared. percorrerNavegacao chains these into a
 * zoom, Back, Forward, Home and pan round trip on the first panel, returning an empty string on
 * success or the first mismatch.
 */
#include "shell/plot/ensaio.hpp"

#include "shell/plot/barra.hpp"
#include "shell/plot/janela.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <qcustomplot.h>

#include <cmath>

namespace plot::ensaio {

namespace {

// Lays the figure out at its current (or requested) size so the limits are final.
void preparar(Figura& f)
{
    // For a visible figure the widget's own size already applies, so the viewport is only forced
    // for hidden ones.
    QCustomPlot* g = f.grafico();
    // A figure never shown has no laid-out size: a placed one takes its place's size,
    // any other its requested size.
    if (!g->isVisible())
        g->setViewport(QRect(QPoint(), f.testAttribute(Qt::WA_Resized) ? f.size() : f.tamanhoPedido()));
    // An immediate replot runs the layout and view update now rather than on a queued paint, so
    // xlim and ylim are current afterwards.
    g->replot(QCustomPlot::rpImmediateRefresh);
}

struct Vista {
    std::pair<double, double> x, y;
};

Vista vista(const Eixos& e) { return {e.xlim(), e.ylim()}; }

bool igual(const Vista& a, const Vista& b)
{
    auto perto = [](std::pair<double, double> p, std::pair<double, double> q) {
        // The tolerance scales with the expected span but never drops below 1e-9: a span of 100
        // allows 1e-7, a span of 0.5 allows 1e-9.
        const double tol = 1e-9 * std::max(1.0, std::abs(q.second - q.first));
        return std::abs(p.first - q.first) <= tol && std::abs(p.second - q.second) <= tol;
    };
    return perto(a.x, b.x) && perto(a.y, b.y);
}

QString texto(const Vista& v)
{
    // Six significant digits keep failure messages short while still showing small drifts.
    return QStringLiteral("x [%1, %2] y [%3, %4]")
        .arg(v.x.first, 0, 'g', 6)
        .arg(v.x.second, 0, 'g', 6)
        .arg(v.y.first, 0, 'g', 6)
        .arg(v.y.second, 0, 'g', 6);
}

// A point at fractions (fx from the left, fy from the top) of the panel's axes.
QPoint ponto(const Eixos& e, double fx, double fy)
{
    const QRect r = e.retanguloEixos()->rect();
    // The fraction is truncated to whole pixels: fx 0.2 on a 500-pixel-wide rect gives left + 100.
    return {r.left() + static_cast<int>(fx * r.width()), r.top() + static_cast<int>(fy * r.height())};
}

void redesenhar(Figura& f)
{
    // Pending events are handled first so toolbar and navigation reactions land before the replot.
    QCoreApplication::processEvents();
    f.grafico()->replot(QCustomPlot::rpImmediateRefresh);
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
            // A text item tagged with this rect as its "tituloDe" is the panel's title; it goes to
            // titulo and is not counted among the items.
            if (t && t->property("tituloDe").value<void*>() == e->retanguloEixos()) {
                p.titulo = t->text();
                continue;
            }
            // Every other item counts, and text items also add their string to textos.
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
    // Each window is closed and then deleted, so none survives into the next test.
    for (JanelaGrafico* j : JanelaGrafico::abertas()) {
        j->close();
        delete j;
    }
}

Figura* figuraVisivel(QWidget* canvas)
{
    // Children come in creation order, so walking backwards returns the latest visible figure.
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

void clicar(BarraNavegacao& barra, Ferramenta ferramenta)
{
    // Nothing happens when the action has no tool button, so a missing tool is a silent no-op.
    if (auto* botao = qobject_cast<QToolButton*>(barra.widgetForAction(barra.acao(ferramenta))))
        botao->click();
}

void arrastar(Figura& figura, QPoint de, QPoint para, Qt::MouseButton botao, Qt::KeyboardModifiers modificadores)
{
    QWidget* g = figura.grafico();
    auto enviar = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton qual, Qt::MouseButtons apertados) {
        QMouseEvent e(tipo, p, g->mapToGlobal(p), qual, apertados, modificadores);
        QApplication::sendEvent(g, &e);
    };
    // Press, four moves and a release: from (0,0) to (100,40) the moves land at (25,10), (50,20),
    // (75,30) and (100,40), with the button held throughout.
    enviar(QEvent::MouseButtonPress, de, botao, botao);
    constexpr int passos = 4;
    for (int i = 1; i <= passos; ++i)
        enviar(QEvent::MouseMove, de + (para - de) * i / passos, Qt::NoButton, botao);
    enviar(QEvent::MouseButtonRelease, para, botao, Qt::NoButton);
    redesenhar(figura);
}

QString percorrerNavegacao(BarraNavegacao& barra)
{
    Figura* f = barra.figura();
    if (!f || f->paineis().empty())
        return QStringLiteral("no figure");
    Eixos& e = *f->paineis().front();
    redesenhar(*f);
    QString erro;
    auto confere = [&](const char* passo, const Vista& esperada) {
        redesenhar(*f);
        // Only the first mismatch is kept, so later steps still run but cannot overwrite the
        // earliest failure.
        if (erro.isEmpty() && !igual(vista(e), esperada))
            erro = QStringLiteral("%1: %2, expected %3").arg(QLatin1String(passo), texto(vista(e)), texto(esperada));
    };
    const Vista original = vista(e);
    clicar(barra, Ferramenta::Zoom);
    arrastar(*f, ponto(e, 0.2, 0.3), ponto(e, 0.6, 0.8));
    const Vista ampliada = vista(e);
    // If the zoom drag left the view unchanged, the history checks below would pass trivially, so
    // this stops early.
    if (igual(ampliada, original))
        return QStringLiteral("zoom: the view did not change");
    clicar(barra, Ferramenta::Back);
    confere("Back after zoom", original);
    clicar(barra, Ferramenta::Forward);
    confere("Forward", ampliada);
    clicar(barra, Ferramenta::Home);
    confere("Home", original);
    // The zoom tool is still active, so this second drag zooms again from the Home view.
    arrastar(*f, ponto(e, 0.5, 0.1), ponto(e, 0.9, 0.5));
    const Vista outra = vista(e);
    if (igual(outra, original))
        return erro.isEmpty() ? QStringLiteral("zoom after Home: back to the full view") : erro;
    confere("zoom after Home, drawn again", outra);

    clicar(barra, Ferramenta::Pan);
    arrastar(*f, ponto(e, 0.5, 0.5), ponto(e, 0.3, 0.6));
    const Vista movida = vista(e);
    if (igual(movida, outra))
        return erro.isEmpty() ? QStringLiteral("pan: the view did not change") : erro;
    // Zooming after a pan pushes one more history entry; the two Backs must undo the zoom and then
    // the pan, in that order.
    clicar(barra, Ferramenta::Zoom);
    arrastar(*f, ponto(e, 0.1, 0.1), ponto(e, 0.5, 0.5));
    clicar(barra, Ferramenta::Back);
    confere("first Back after pan and zoom", movida);
    clicar(barra, Ferramenta::Back);
    confere("second Back after pan and zoom", outra);
    return erro;
}

}  // namespace plot::ensaio
