/*
 * Builds the three-dimensional Mohr's-circle tab and draws its plot. The constructor lays out two
 * frames of three captioned entries each (normal stresses in u[0..2], shear stresses in u[3..5]),
 * a row of three buttons and the Canvas2 plot host, then connects each button to its handler.
 * calcular4 reads all six entries, gets the principal stresses from mohr::principais and swaps the
 * figure held in mohregt for a new one inside Canvas2. It runs inside numeros::executar, so a bad
 * entry stops it before the old plot is touched. The two reset handlers only empty their three
 * entries and leave the plot as it is.
 */
#include "mecanica_dos_solidos/abas/AbaMohrEGT.hpp"

#include "mecanica_dos_solidos/abas/LayoutMohr.hpp"
#include "mecanica_dos_solidos/calculos/CirculoMohr.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"

#include <QLabel>

namespace mecanica_dos_solidos {

namespace {

using widgets::rel;

// Index order σx, σy, σz, τxy, τyz, τzx; construirTrio takes three in a row from `primeiro`, and
// calcular4 passes v[0..5] to principais in this same order, so the three arrays and u must stay
// aligned.
constexpr const char* kLegendas[6] = {"Tensão Normal X",      "Tensão Normal Y",      "Tensão Normal Z",
                                      "Tensao Cisalhante XY", "Tensão Cisalhante YZ", "Tensão Cisalhante ZX"};
constexpr const char* kNomesLegendas[6] = {"t3a", "t3b", "t3c", "t3d", "t3e", "t3f"};
// Each entry's name is also the name mohr::ler is given in calcular4 when it reads that entry's
// value.
constexpr const char* kNomesEntradas[6] = {"u3a", "u3b", "u3c", "u3d", "u3e", "u3f"};

}  // namespace

AbaMohrEGT::AbaMohrEGT(QWidget* aba) : QObject(aba)
{
    // The normal-stress frame fills t and u slots 0..2, the shear frame slots 3..5.
    Labelframe3a = construirTrio(aba, "Labelframe3a", "Tensões Normais", 0, 0);
    // At y 0.119 with a height of 0.12, this frame overlaps the one above by 0.001 of the tab.
    Labelframe3b = construirTrio(aba, "Labelframe3b", "Tensões Cisalhantes", 0.119, 3);

    botaoResetar4 = layout_mohr::botao(aba, "resetar4", "Resetar Tensões Normais", layout_mohr::kCorReset, true);
    widgets::colocar(botaoResetar4, rel(0.075, 0.253, 0.165, {}, {}, 46));
    botaoResetar5 =
        layout_mohr::botao(aba, "resetar5", "Resetar Tensões Cisalhantes", layout_mohr::kCorReset, true);
    widgets::colocar(botaoResetar5, rel(0.4, 0.253, 0.165, {}, {}, 46));
    botaoCalcular4 = layout_mohr::botao(aba, "calcular4", "Calcular", layout_mohr::kCorAcao, true);
    // Unlike the reset buttons, whose width is a share of the tab, Calcular has a fixed width of
    // 214 pixels.
    widgets::colocar(botaoCalcular4, rel(0.74, 0.253, {}, {}, 214, 46));
    Canvas2 = layout_mohr::canvas(aba, "Canvas2");
    // Starts at 0.325 and is 0.675 high, so the plot area reaches exactly to the tab's lower edge.
    widgets::colocar(Canvas2, rel(0, 0.325, 1, 0.675));

    connect(botaoResetar4, &QPushButton::clicked, this, [this] { resetar4(); });
    connect(botaoResetar5, &QPushButton::clicked, this, [this] { resetar5(); });
    connect(botaoCalcular4, &QPushButton::clicked, this, [this] { calcular4(); });
}

// Places the captions and entries from the frame's outer edge (Area::Inteira). The third caption
// is wider (228 px) and each column's entry sits to the right of its caption.
widgets::MolduraRotulo* AbaMohrEGT::construirTrio(QWidget* aba, const char* nome, const char* titulo, double y,
                                                  int primeiro)
{
    auto* lf = layout_mohr::moldura(aba, nome, titulo);
    widgets::colocar(lf, rel(0, y, 1, 0.12));
    const widgets::Area fora = widgets::Area::Inteira;
    const double xLegenda[3] = {0.022, 0.348, 0.658};
    const int largura[3] = {201, 201, 228};
    const int altura[3] = {38, 41, 41};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = layout_mohr::legenda(lf, kNomesLegendas[primeiro + i], kLegendas[primeiro + i]);
        widgets::colocar(l, rel(xLegenda[i], 0.36, {}, {}, largura[i], altura[i], fora));
        t[primeiro + i] = l;
    }
    const double xEntrada[3] = {0.179, 0.504, 0.833};
    for (int i = 0; i < 3; ++i) {
        widgets::Entrada* e = layout_mohr::entrada(lf, kNomesEntradas[primeiro + i]);
        widgets::colocar(e, rel(xEntrada[i], 0.36, 0.15, {}, {}, 35, fora));
        u[primeiro + i] = e;
    }
    return lf;
}

// Button "calcular4": reads, computes, then replaces the plot.
void AbaMohrEGT::calcular4()
{
    numeros::executar("calcular4", [this] {
        double v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = mohr::ler(kNomesEntradas[i], u[i]->text().toStdString());
        // The old figure goes only once there is a new one to show.
        const mohr::Principais s = mohr::principais(v[0], v[1], v[2], v[3], v[4], v[5]);
        // mohregt is a QPointer, so a figure destroyed elsewhere reads as null here instead of
        // dangling.
        plot::retirar(mohregt);
        auto* fig = new plot::Figura(10, 5, 100, Canvas2);
        plot::Eixos& ax = fig->eixos();
        ax.aspectoIgual();
        ax.grade(true, QStringLiteral("pink"));
        // The white discs cover the large one: only the band between the circles shows.
        auto disco = [&](double a, double b, const char* cor) {
            // A disc centred on the σ axis at (a+b)/2 with radius (a−b)/2 passes through σ = a and
            // σ = b. For example, S1 = 100 and S3 = −20 give centre 40 and radius 60.
            ax.circulo((a + b) / 2, 0, (a - b) / 2,
                       {.cor = QString::fromLatin1(cor), .corBorda = QStringLiteral("none"), .contaEscala = false});
        };
        // The large disc is drawn first so that the two white discs drawn after it paint over it.
        // In the reverse order, the pink would hide them.
        disco(s.S1, s.S3, "#ffa3af");
        disco(s.S1, s.S2, "white");
        disco(s.S2, s.S3, "white");
        ax.axhline(0, plot::fmt(QStringLiteral("k")));
        ax.axvline(0, plot::fmt(QStringLiteral("k")));
        const auto rotulos = mohr::rotulos(s);
        // All markers go in first and all texts after them, so no marker is drawn over a label's
        // text.
        for (const mohr::Rotulo& r : rotulos)
            ax.plot({r.p.x}, {r.p.y}, QStringLiteral("oy"));
        for (const mohr::Rotulo& r : rotulos)
            ax.texto(r.p.x, r.p.y, QString::fromStdString(r.texto));
        fig->setObjectName(QStringLiteral("mohregt"));
        // Kept so the next press can remove this figure before drawing its own.
        mohregt = fig;
        plot::barraEm(Canvas2, fig, layout_mohr::kFaixaBarra);
        plot::empacotar(Canvas2, fig);
    });
}

// Clears σx, σy and σz only; the shear entries and the plot stay.
void AbaMohrEGT::resetar4()
{
    for (int i = 0; i < 3; ++i)
        u[i]->clear();
}

// Clears τxy, τyz and τzx only; the normal-stress entries and the plot stay.
void AbaMohrEGT::resetar5()
{
    for (int i = 3; i < 6; ++i)
        u[i]->clear();
}

}  // namespace mecanica_dos_solidos
