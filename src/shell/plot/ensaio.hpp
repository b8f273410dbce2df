#pragma once
// Test hooks: what the plot kit shows, for page tests.
//
//   auto janelas = plot::ensaio::janelasAbertas();
//   plot::Figura* fig = plot::ensaio::figuraVisivel(canvas);
//   auto c = plot::ensaio::ler(*fig);   c.paineis[0].registros, c.paineis[0].xlim ...
//   plot::ensaio::fecharJanelas();  plot::ensaio::redefinirFerramentas();
//   plot::ensaio::clicar(*barra, plot::Ferramenta::Zoom);
//   plot::ensaio::arrastar(*fig, {100, 100}, {300, 250});
//   QString erro = plot::ensaio::percorrerNavegacao(*barra);   // "" when it all holds
#include "shell/plot/barra.hpp"
#include "shell/plot/figura.hpp"

#include <QList>
#include <QStringList>

namespace plot {
class JanelaGrafico;
}

namespace plot::ensaio {

struct Painel {
    std::vector<Registro> registros;  // drawing order
    int plottables = 0;               // QCustomPlot plottables (lines, patches)
    int itens = 0;                    // QCustomPlot items (texts, straight lines)
    QStringList textos;               // texts of the text items, drawing order
    std::pair<double, double> xlim, ylim;
    QString titulo, rotuloX, rotuloY;
};

struct Conteudo {
    std::vector<Painel> paineis;  // by column
};

Conteudo ler(Figura& figura);
QList<JanelaGrafico*> janelasAbertas();
void fecharJanelas();
// The newest visible figure among the canvas's children; nullptr if none.
Figura* figuraVisivel(QWidget* canvas);
void redefinirFerramentas();
// Renders the figure offscreen at its requested size.
QImage imagem(Figura& figura);

// Clicks the toolbar's button of the tool.
void clicar(BarraNavegacao& barra, Ferramenta ferramenta);
// Presses at `de`, moves in steps to `para` and releases there (pixels of the
// figure), holding the modifiers; the figure is drawn afterwards.
void arrastar(Figura& figura, QPoint de, QPoint para, Qt::MouseButton botao = Qt::LeftButton,
              Qt::KeyboardModifiers modificadores = {});
// The navigation round of a shown figure with the full toolbar, on its first panel:
// zoom, Back, Forward, Home, zoom again (it holds), then pan, zoom, Back, Back.
// Returns "" when every step shows the view it should, else the first wrong step.
QString percorrerNavegacao(BarraNavegacao& barra);

}  // namespace plot::ensaio
