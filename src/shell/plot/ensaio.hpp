#pragma once
// Test hooks: what the plot kit shows, for page tests.
//
//   auto janelas = plot::ensaio::janelasAbertas();
//   plot::Figura* fig = plot::ensaio::figuraVisivel(canvas);
//   auto c = plot::ensaio::ler(*fig);   c.paineis[0].registros, c.paineis[0].xlim ...
//   plot::ensaio::fecharJanelas();  plot::ensaio::redefinirFerramentas();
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

}  // namespace plot::ensaio
