/*
 * Builds the plane Mohr's-circle tab: a stress frame (u6..u8), a strain frame (u9..u11), a results
 * frame of fourteen labels and the Canvas1 plot host. calcular2 and calcular3 read their frame's
 * three entries through lerTrio and find the principal plane with mohr::regraTensao or
 * regraDeformacao. They then rewrite the value labels through escrever and replace the plot
 * through desenhar. Both share one figure slot, mohrep, so Canvas1 shows whichever of them ran
 * last. plotardiagrama reads the stress entries and opens a separate window with the stress
 * diagram; it leaves the labels and Canvas1 alone. Each calculating handler runs inside
 * numeros::executar under its own name, and its entries are read first, so a bad entry stops it
 * before any label or plot changes.
 */
#include "mecanica_dos_solidos/abas/AbaMohrEP.hpp"

#include "mecanica_dos_solidos/abas/DesenhoDiagrama.hpp"
#include "mecanica_dos_solidos/abas/LayoutMohr.hpp"
#include "mecanica_dos_solidos/calculos/DiagramaTensoes.hpp"
#include "shell/estilo.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"

#include <QApplication>
#include <QLabel>

namespace mecanica_dos_solidos {

namespace {

using widgets::Area;
using widgets::rel;

// A frame's three numbers in row order, each entry read under its own name; a bad one
// stops the calculation there.
std::array<double, 3> lerTrio(const widgets::Entrada* a, const widgets::Entrada* b, const widgets::Entrada* c)
{
    std::array<double, 3> v{};
    // The entries are read in the order a, b, c, so when two are bad, the first of them in that
    // order is the one reported.
    const widgets::Entrada* campos[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        v[i] = mohr::ler(campos[i]->objectName().toStdString(), campos[i]->text().toStdString());
    return v;
}

// Label names in layout order. Indices 0 and 4 are the headings of the two principal planes, and 8
// is the maximum-shear heading. The other eleven hold values.
constexpr const char* kNomesResultados[14] = {"pp1", "x1", "y1", "c1", "pp2", "x2", "y2",
                                              "c2",  "cm", "pc1", "pc2", "xc", "yc", "tc"};
// Shown until the first calculation. After that, escrever replaces every text here except index
// kCm.
constexpr const char* kTextosIniciais[14] = {"Plano principal de inclinação θP1:",
                                             "Tensão Normal X = 0.00000",
                                             "Tensão Normal Y = 0.00000",
                                             "Tensão de Cisalhamento = 0.00000",
                                             "Plano principal de inclinação θP2:",
                                             "Tensão Normal X = 0.00000",
                                             "Tensão Normal Y = 0.00000",
                                             "Tensão de Cisalhamento = 0.00000",
                                             "Cisalhamento Máximo:",
                                             "Inclinação do Plano 1 = 0.00000°",
                                             "Inclinação do Plano 2 = 0.00000°",
                                             "Tensão Normal X = 0.00000",
                                             "Tensão Normal Y = 0.00000",
                                             "Tensão de Cisalhamento = 0.00000"};
constexpr int kCm = 8;  // "Cisalhamento Máximo:" is a heading and never rewritten

}  // namespace

// The frames are built top to bottom, stresses, strains and then results, with the plot host
// beside the results.
AbaMohrEP::AbaMohrEP(QWidget* aba) : QObject(aba)
{
    construirTensoes(aba);
    construirDeformacoes(aba);
    construirResultados(aba);
}

void AbaMohrEP::construirTensoes(QWidget* aba)
{
    // Spans 0 to 0.157 of the tab; the strain frame below starts at 0.156, so the two overlap by
    // 0.001.
    Labelframe4 = layout_mohr::moldura(aba, "Labelframe4", "Tensões");
    widgets::colocar(Labelframe4, rel(0, 0, 1, 0.157));
    QWidget* lf = Labelframe4;
    const Area fora = Area::Inteira;

    botaoCalcular2 = layout_mohr::botao(lf, "calcular2", "Calcular", layout_mohr::kCorAcao, false);
    widgets::colocar(botaoCalcular2, rel(0.1, 0.6, 0.2, {}, {}, 35, fora));
    botaoPlotardiagrama =
        layout_mohr::botao(lf, "plotardiagrama", "Diagrama de Tensões", layout_mohr::kCorAcao, false);
    widgets::colocar(botaoPlotardiagrama, rel(0.4, 0.6, 0.2, {}, {}, 35, fora));
    t6 = layout_mohr::legenda(lf, "t6", "Tensão Normal X");
    widgets::colocar(t6, rel(0.03, 0.205, 0.12, {}, {}, 41, fora));
    t7 = layout_mohr::legenda(lf, "t7", "Tensão Normal Y");
    widgets::colocar(t7, rel(0.33, 0.205, 0.12, {}, {}, 41, fora));
    t8 = layout_mohr::legenda(lf, "t8", "Tensão de Cisalhamento");
    widgets::colocar(t8, rel(0.66, 0.205, 0.14, {}, {}, 41, fora));
    u6 = layout_mohr::entrada(lf, "u6");
    // σx keeps the toolkit's own selection colours.
    QPalette p = u6->palette();
    // For each of the three colour groups, Highlight and HighlightedText are copied from the
    // application palette, replacing whatever u6's palette held for them.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Highlight, QApplication::palette().color(g, QPalette::Highlight));
        p.setColor(g, QPalette::HighlightedText, QApplication::palette().color(g, QPalette::HighlightedText));
    }
    u6->setPalette(p);
    // u6 is 36 pixels high, one more than u7 and u8.
    widgets::colocar(u6, rel(0.15, 0.24, 0.15, {}, {}, 36, fora));
    u7 = layout_mohr::entrada(lf, "u7");
    widgets::colocar(u7, rel(0.45, 0.24, 0.15, {}, {}, 35, fora));
    u8 = layout_mohr::entrada(lf, "u8");
    widgets::colocar(u8, rel(0.8, 0.24, 0.15, {}, {}, 35, fora));
    botaoResetar2 = layout_mohr::botao(lf, "resetar2", "Resetar Valores", layout_mohr::kCorReset, false);
    widgets::colocar(botaoResetar2, rel(0.7, 0.6, 0.2, {}, {}, 35, fora));

    connect(botaoCalcular2, &QPushButton::clicked, this, [this] { calcular2(); });
    connect(botaoPlotardiagrama, &QPushButton::clicked, this, [this] { plotardiagrama(); });
    connect(botaoResetar2, &QPushButton::clicked, this, [this] { resetar2(); });
}

void AbaMohrEP::construirDeformacoes(QWidget* aba)
{
    Labelframe3 = layout_mohr::moldura(aba, "Labelframe3", "Deformações");
    // Starts 0.001 above the stress frame's lower edge and ends at 0.306, just above the results
    // frame at 0.313.
    widgets::colocar(Labelframe3, rel(0, 0.156, 1, 0.15));
    QWidget* lf = Labelframe3;
    const Area fora = Area::Inteira;

    botaoCalcular3 = layout_mohr::botao(lf, "calcular3", "Calcular", layout_mohr::kCorAcao, false);
    widgets::colocar(botaoCalcular3, rel(0.25, 0.6, 0.2, {}, {}, 35, fora));
    t9 = layout_mohr::legenda(lf, "t9", "Deformação em X");
    widgets::colocar(t9, rel(0.03, 0.205, 0.12, {}, {}, 41, fora));
    t10 = layout_mohr::legenda(lf, "t10", "Deformação em Y");
    widgets::colocar(t10, rel(0.33, 0.205, 0.12, {}, {}, 41, fora));
    t11 = layout_mohr::legenda(lf, "t11", "Deformação por Cisalhamento");
    widgets::colocar(t11, rel(0.62, 0.205, 0.18, {}, {}, 41, fora));
    u9 = layout_mohr::entrada(lf, "u9");
    // The strain entries sit at 0.252 of their frame, a little lower than the stress entries at
    // 0.24.
    widgets::colocar(u9, rel(0.15, 0.252, 0.15, {}, {}, 35, fora));
    u10 = layout_mohr::entrada(lf, "u10");
    widgets::colocar(u10, rel(0.45, 0.252, 0.15, {}, {}, 35, fora));
    u11 = layout_mohr::entrada(lf, "u11");
    widgets::colocar(u11, rel(0.8, 0.252, 0.15, {}, {}, 35, fora));
    botaoResetar3 = layout_mohr::botao(lf, "resetar3", "Resetar Valores", layout_mohr::kCorReset, false);
    widgets::colocar(botaoResetar3, rel(0.55, 0.6, 0.2, {}, {}, 35, fora));

    connect(botaoCalcular3, &QPushButton::clicked, this, [this] { calcular3(); });
    connect(botaoResetar3, &QPushButton::clicked, this, [this] { resetar3(); });
}

void AbaMohrEP::construirResultados(QWidget* aba)
{
    Labelframe2 = layout_mohr::moldura(aba, "Labelframe2", "Resultados");
    // The results take the left 40 % of the tab, from 0.313 down to its lower edge (0.313 + 0.687
    // = 1).
    widgets::colocar(Labelframe2, rel(0, 0.313, 0.4, 0.687));
    // Reaches 0.013 of the tab below its lower edge; that strip is clipped.
    Canvas1 = layout_mohr::canvas(aba, "Canvas1");
    widgets::colocar(Canvas1, rel(0.4, 0.313, 0.6, 0.7));

    // Label k sits at 0.055 + 0.065·k in a strip 0.065 high. The last one, k = 13, spans 0.9 to
    // 0.965 of the frame.
    for (int k = 0; k < 14; ++k) {
        auto* l = new QLabel(QString::fromUtf8(kTextosIniciais[k]), Labelframe2);
        l->setObjectName(QString::fromLatin1(kNomesResultados[k]));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Plane headings in font15; the values in the application default font.
        if (k == 0 || k == 4 || k == kCm)
            l->setFont(estilo::font15());
        widgets::colocar(l, rel(0.026, 0.055 + 0.065 * k, 0.95, 0.065, {}, {}, Area::Inteira));
        resultados[k] = l;
    }
}

// k walks the fourteen labels and i walks the texts, and only kCm is skipped. So textosPlano must
// supply at least thirteen strings: textos[8] goes to label 9 ("pc1") and textos[12] to label 13
// ("tc").
void AbaMohrEP::escrever(const mohr::Plano& p, mohr::Grandeza g)
{
    const auto textos = mohr::textosPlano(p, g);
    for (int k = 0, i = 0; k < 14; ++k)
        if (k != kCm)
            resultados[k]->setText(QString::fromStdString(textos[i++]));
}

// Removes the previous figure, whether it came from stresses or strains, and builds a new one in
// Canvas1.
void AbaMohrEP::desenhar(const mohr::Circulo& c)
{
    plot::retirar(mohrep);
    auto* fig = new plot::Figura(10, 7, 100, Canvas1);
    plot::Eixos& ax = fig->eixos();
    ax.aspectoIgual();
    ax.grade(true, QStringLiteral("pink"));
    ax.axhline(0, plot::fmt(QStringLiteral("k")));
    ax.axvline(0, plot::fmt(QStringLiteral("k")));
    // A green line from point X to point Y.
    ax.plot({c.X.x, c.Y.x}, {c.X.y, c.Y.y}, QStringLiteral("g"));
    std::vector<double> xs, ys;
    // The contour points are split into two coordinate lists and drawn as one red line.
    for (const mohr::Ponto& q : mohr::contorno(c.centro, c.raio)) {
        xs.push_back(q.x);
        ys.push_back(q.y);
    }
    ax.plot(xs, ys, QStringLiteral("r"));
    auto marcador = [&](mohr::Ponto q, const char* formato) {
        ax.plot({q.x}, {q.y}, QString::fromLatin1(formato));
    };
    marcador(c.X, "og");
    marcador(c.Y, "og");
    // The centre (centro, 0) is marked in magenta.
    marcador({c.centro, 0}, "om");
    marcador(c.P1, "oy");
    marcador(c.P2, "oy");
    // The circle's top and bottom points, (centro, ±raio), are marked like P1 and P2.
    marcador({c.centro, c.raio}, "oy");
    marcador({c.centro, -c.raio}, "oy");
    fig->setObjectName(QStringLiteral("mohrep"));
    // Kept so the next call to desenhar removes this figure first.
    mohrep = fig;
    // The newest toolbar lies over the older ones, across the canvas's top strip.
    plot::barraEm(Canvas1, fig, layout_mohr::kFaixaBarra);
    plot::empacotar(Canvas1, fig);
}

void AbaMohrEP::calcular2()
{
    numeros::executar("calcular2", [this] {
        const auto [sx, sy, txy] = lerTrio(u6, u7, u8);
        const mohr::Plano p = mohr::regraTensao(sx, sy, txy);
        // Grandeza::Tensao picks the stress wording in textosPlano. The labels are written before
        // the plot, so a failure in circuloTensao or desenhar leaves new labels beside the old
        // plot.
        escrever(p, mohr::Grandeza::Tensao);
        desenhar(mohr::circuloTensao(sx, sy, txy, p));
    });
}

void AbaMohrEP::calcular3()
{
    numeros::executar("calcular3", [this] {
        const auto [ex, ey, gxy] = lerTrio(u9, u10, u11);
        const mohr::Plano p = mohr::regraDeformacao(ex, ey, gxy);
        // The same path as calcular2 with strain inputs; the plot it draws replaces any stress
        // plot in Canvas1.
        escrever(p, mohr::Grandeza::Deformacao);
        desenhar(mohr::circuloDeformacao(ex, ey, gxy, p));
    });
}

void AbaMohrEP::plotardiagrama()
{
    numeros::executar("plotardiagrama", [this] {
        // Reads the same entries as calcular2 but leaves the result labels and Canvas1 alone.
        const auto [sx, sy, txy] = lerTrio(u6, u7, u8);
        auto janela = plot::JanelaGrafico::criar();
        desenharDiagrama(janela->figura().eixos(), diagrama::montar(sx, sy, txy));
        // mostrar runs last, so a failure in montar or desenharDiagrama opens no window.
        plot::JanelaGrafico::mostrar(std::move(janela));
    });
}

void AbaMohrEP::resetar2()
{
    // Empties only the stress entries; the result labels and the plot stay as they are.
    u6->clear();
    u7->clear();
    u8->clear();
}

void AbaMohrEP::resetar3()
{
    // Empties only the strain entries; the result labels and the plot stay as they are.
    u9->clear();
    u10->clear();
    u11->clear();
}

}  // namespace mecanica_dos_solidos
