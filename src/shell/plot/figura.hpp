#pragma once
// Figures in matplotlib's vocabulary, drawn by QCustomPlot.
//
//   auto* fig = new plot::Figura(10, 7, 100, canvas);   // inches at dots per inch
//   plot::Eixos& ax = fig->eixos();                      // the one panel
//   ax.plot(xs, ys, plot::fmt("k"));                     // polyline, drawing order kept
//   ax.plot({x}, {y}, plot::fmt("ob"));                  // one blue circle marker
//   ax.plot(xs, ys, {.cor = "red", .largura = 1.5, .rotulo = "σ'"});
//   ax.circulo(cx, cy, r, {.cor = "#ffa3af", .contaEscala = false});
//   ax.cunha({0, 0}, 1.25, 0, 30, {.cor = "yellow", .corBorda = "k"});
//   ax.seta(x, y, dx, dy, {.largura = 0.02, .larguraCabeca = 0.1, .comprimentoCabeca = 0.125, .cor = "red"});
//   ax.texto(x, y, "σx", {.tamanho = plot::tamanhoFonte("x-large"), .ha = "center"});
//   ax.aspectoIgual(); ax.grade(true, "pink"); ax.limitesX(0, 10); ax.legenda();
//   ax.limitesY(0, {});                                  // bottom fixed, top automatic
//   ax.marcas(plot::Lado::Esquerda, true, false);        // ticks kept, labels blank
//
// Two panels side by side: fig->grade(2, {2, 3}, 0.15); fig->painel(1); fig->painel(0).
//
// Limits: unless set, each axis is scaled to what counts (lines, markers and patches
// with contaEscala; axhline only vertically, axvline only horizontally; texts never)
// plus margins (0.05 of the span by default). Non-finite points are left out: a line breaks there. Equal aspect widens
// one range around its centre and is re-applied on every resize.
// Layering: patches, grid, lines and markers, texts, in drawing order within each.
#include "shell/plot/eixos.hpp"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QCustomPlot;
class QCPLayoutGrid;

namespace plot {

// Figure margins and panel spacing, as fractions (matplotlib's subplot parameters).
struct Margens {
    double left = 0.125, bottom = 0.11, right = 0.9, top = 0.88, wspace = 0.2, hspace = 0.2;
};

class Figura : public QWidget {
    Q_OBJECT
public:
    explicit Figura(double larguraPolegadas = 6.4, double alturaPolegadas = 4.8, double dpi = 100,
                    QWidget* pai = nullptr);
    ~Figura() override;

    // The single panel (created on first use).
    Eixos& eixos();
    // Side-by-side panels: `colunas` columns with width ratios and spacing wspace
    // (fraction of the mean column width). Panels are created by painel(), in call
    // order: a panel created later draws over one created earlier.
    void grade(int colunas, std::vector<double> razoes = {}, double wspace = 0.2);
    Eixos& painel(int coluna);
    std::vector<Eixos*> paineis() const;

    // Margins set here stay as given. Until then they are the defaults, grown where the
    // tick labels, axis labels or title need more room; margens() gives them as the
    // last layout grew them.
    void setMargens(const Margens& m);
    Margens margens() const;
    // Sets the margins and the spacing between panels that leave the labels just room
    // enough, with a pad of 1.08 times the default font size (matplotlib's tight layout).
    void layoutJusto();

    double dpi() const { return dpi_; }
    QSize tamanhoPedido() const;  // inches * dpi
    QSize sizeHint() const override;
    // Points to pixels at this figure's dpi.
    double px(double pontos) const { return pontos * dpi_ / 72.0; }

    QCustomPlot* grafico() const { return plot_; }
    // Repaints at the next turn of the event loop; every drawing call asks for it.
    void desenhar();
    // Writes PNG, JPEG, PDF or SVG by the file's suffix; false for any other suffix or
    // a file that cannot be written, with the reason in `motivo` when given.
    bool salvar(const QString& caminho, QString* motivo = nullptr);

signals:
    void vistaMudou();

private:
    void organizar();
    // The margins in pixels of a figure of size `s`.
    QMargins emPixels(QSize s) const;
    // How far the panel's ticks, labels and title reach past each of its edges, in pixels.
    QMarginsF alcance(const Eixos& painel) const;
    // Widens the margins that leave a label too little room; true if any grew.
    bool alargarMargens();
    QCustomPlot* plot_;
    double dpi_;
    QSize pedido_;
    Margens margens_;
    Margens alargadas_;  // margens_ as the last layout grew them
    bool margensFixas_ = false;
    int colunas_ = 1;
    std::vector<double> razoes_{1.0};
    std::vector<std::unique_ptr<Eixos>> paineis_;  // by column
    std::vector<int> ordem_;                        // columns in creation order
};

}  // namespace plot
