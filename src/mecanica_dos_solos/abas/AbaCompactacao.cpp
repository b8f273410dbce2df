/*
 * Builds the compaction tab: a left frame a quarter wide with five rows of moisture and
 * dry-density entries, reset and calculate buttons and two read-outs, and a framed white canvas
 * over the remaining three quarters. calcular13 reads the ten entries in row order, fits a
 * parabola through the points with the compactacao calculations, plots the points, the fitted
 * curve and its vertex, embeds the figure in Canvas5 and writes the vertex coordinates to the
 * read-outs. The QPointer curvac carries the embedded figure from one calculation to the next so
 * each run removes the previous plot.
 */
#include "mecanica_dos_solos/abas/AbaCompactacao.hpp"

#include "shell/widgets/posicao.hpp"
#include "mecanica_dos_solos/abas/Pecas.hpp"
#include "shell/estilo.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QLabel>

#include <memory>

namespace mecanica_dos_solos {

namespace {

// Relative x, y, width and height inside the parent's border.
using widgets::rel;

// Without a font the label keeps the one it inherits from its parent.
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto, std::optional<QFont> fonte = {})
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    if (fonte)
        l->setFont(*fonte);
    return l;
}

// Keeps row order, so index k of the moisture texts pairs with index k of the density texts.
std::array<std::string, AbaCompactacao::kPontos> textos(const std::array<widgets::Entrada*, AbaCompactacao::kPontos>& e)
{
    std::array<std::string, AbaCompactacao::kPontos> t;
    for (int k = 0; k < AbaCompactacao::kPontos; ++k)
        t[k] = e[k]->text().toStdString();
    return t;
}

// Circle markers without a line.
plot::Linha circulos(const QString& cor, double tamanho)
{
    plot::Linha l;
    l.cor = cor;
    l.tamanhoMarcador = tamanho;
    return plot::fmt(QStringLiteral("o"), l);
}

}  // namespace

AbaCompactacao::AbaCompactacao(QWidget* aba) : QObject(aba)
{
    // Untitled grooved frame, border 2, across the left quarter of the tab.
    Frame23 = new widgets::MolduraRotulo(QString(), aba);
    Frame23->setObjectName(QStringLiteral("Frame23"));
    Frame23->setRelevo(widgets::MolduraRotulo::Relevo::Sulco);
    Frame23->setLarguraBorda(2);
    widgets::colocar(Frame23, rel(0, 0, 0.25, 1));
    QWidget* f = Frame23;

    Label31 = rotulo(f, QStringLiteral("Label31"), QStringLiteral("Pontos"), estilo::font12());
    widgets::colocar(Label31, rel(0.02, 0, 0.96, 0.1));
    Label32 = rotulo(f, QStringLiteral("Label32"), QStringLiteral("Teor de Umidade"));
    widgets::colocar(Label32, rel(0.2, 0.1, 0.4, 0.05));
    Label33 = rotulo(f, QStringLiteral("Label33"), QStringLiteral("Massa Específica\nAparente Seca"));
    widgets::colocar(Label33, rel(0.6, 0.1, 0.4, 0.05));

    // Created pairwise, so Tab walks each row, moisture then density.
    for (int k = 0; k < kPontos; ++k) {
        // Rows start at 0.15 and step 0.075: row 5 sits at 0.45 and ends at 0.50, above the
        // buttons at 0.56.
        const double y = 0.15 + 0.075 * k;
        teor[k] = new widgets::Entrada(f);
        teor[k]->setObjectName(QStringLiteral("teor%1").arg(k + 1));
        widgets::colocar(teor[k], rel(0.18, y, 0.4, 0.05));
        meas[k] = new widgets::Entrada(f);
        meas[k]->setObjectName(QStringLiteral("meas%1").arg(k + 1));
        widgets::colocar(meas[k], rel(0.58, y, 0.4, 0.05));
    }
    selecaoPadrao(teor[0]);

    for (int k = 0; k < kPontos; ++k) {
        // Row numbers 1 to 5 take objectNames Label34 to Label38 from 34 + k.
        numeroLinha[k] = rotulo(f, QStringLiteral("Label%1").arg(34 + k), QString::number(k + 1), estilo::font13());
        widgets::colocar(numeroLinha[k], rel(0.02, 0.15 + 0.075 * k, 0.15, 0.05));
    }

    botaoResetar8 = botao(f, QStringLiteral("resetar8"), QStringLiteral("Resetar"), Qt::white);
    widgets::colocar(botaoResetar8, rel(0.125, 0.56, 0.3, 0.0625));
    connect(botaoResetar8, &QPushButton::clicked, this, [this] { resetar8(); });
    botaoCalcular13 = botao(f, QStringLiteral("calcular13"), QStringLiteral("Calcular"), QColor(0xa0, 0xe8, 0xaa));
    widgets::colocar(botaoCalcular13, rel(0.575, 0.56, 0.3, 0.0625));
    connect(botaoCalcular13, &QPushButton::clicked, this, [this] { calcular13(); });

    Label64 = rotulo(f, QStringLiteral("Label64"), QStringLiteral("Resultados"), estilo::font12());
    widgets::colocar(Label64, rel(0.02, 0.65, 0.96, 0.075));
    Label65 = rotulo(f, QStringLiteral("Label65"), QStringLiteral("Teor de Umidade Ótimo"));
    widgets::colocar(Label65, rel(0.02, 0.735, 0.96, 0.04));
    Label66 = rotulo(f, QStringLiteral("Label66"), QStringLiteral("Massa Específica A. S. Máxima"));
    widgets::colocar(Label66, rel(0.02, 0.86, 0.96, 0.04));
    Label67 = new widgets::Mostrador(estilo::font17(), f);
    Label67->setObjectName(QStringLiteral("Label67"));
    widgets::colocar(Label67, rel(0.3, 0.775, 0.4, 0.075));
    Label39 = new widgets::Mostrador(estilo::font17(), f);
    Label39->setObjectName(QStringLiteral("Label39"));
    widgets::colocar(Label39, rel(0.3, 0.9, 0.4, 0.075));

    // Ridged white frame over the right three quarters; calcular13 packs the figure into it.
    Canvas5 = new widgets::MolduraRotulo(QString(), aba);
    Canvas5->setObjectName(QStringLiteral("Canvas5"));
    Canvas5->setRelevo(widgets::MolduraRotulo::Relevo::Crista);
    Canvas5->setLarguraBorda(2);
    Canvas5->setFundo(Qt::white);
    widgets::colocar(Canvas5, rel(0.25, 0, 0.75, 1));
}

void AbaCompactacao::calcular13()
{
    namespace c = compactacao;
    numeros::executar("calcular13", [this] {
        // A bad entry stops here, before anything on screen changes.
        const c::Pontos pontos = c::lerPontos(textos(teor), textos(meas));
        // The old plot goes now: a fit that fails below leaves the canvas empty.
        plot::retirar(curvac);

        // Owned here until it is embedded: a failure discards it unseen.
        auto figura = std::make_unique<plot::Figura>(20, 15, 100);
        figura->setObjectName(QStringLiteral("curvac"));
        plot::Eixos& ax = figura->eixos();
        ax.grade(true, QStringLiteral("cadetblue"));
        // Copies the fixed-size point arrays into vectors for the plot call.
        const std::vector<double> w(pontos.w.begin(), pontos.w.end());
        const std::vector<double> rho(pontos.rho.begin(), pontos.rho.end());
        ax.plot(w, rho, circulos(QStringLiteral("peru"), 9));
        const plot::Texto rotulo{.familia = QStringLiteral("Times New Roman"), .tamanho = 17};
        ax.rotuloX(QStringLiteral("Teor de Umidade (%)"), rotulo);
        ax.rotuloY(QStringLiteral("Massa Específica Aparente Seca (g/cm³)"), rotulo);

        // Samples moisture values from the measured ones and evaluates the fitted parabola at each
        // to draw a smooth curve.
        const std::vector<double> x = c::amostragem(pontos.w);
        const c::Parabola parabola = c::ajustar(pontos);
        std::vector<double> y;
        y.reserve(x.size());
        for (double xi : x)
            y.push_back(parabola(xi));
        plot::Linha curva;
        curva.cor = QStringLiteral("dimgrey");
        ax.plot(x, y, curva);

        const c::Vertice v = c::vertice(parabola);
        // Fixes the y axis to start at zero and passes no upper bound.
        ax.limitesY(0, {});
        // The vertex is drawn gold at size 10, one size larger than the data points, so it stands
        // out when it coincides with one.
        ax.plot({v.w_opt}, {v.rho_max}, circulos(QStringLiteral("gold"), 10));

        // Ownership passes to the Qt tree here; curvac is what the next run's plot::retirar
        // removes.
        curvac = figura.release();
        plot::empacotar(Canvas5, curvac);
        plot::barraEm(Canvas5, curvac, rel(0, 0, 1, 0.05));

        // Written last, so a failure anywhere above leaves the previous optimum on show.
        Label67->setText(QString::fromStdString(c::textoLeitura(v.w_opt)));
        Label39->setText(QString::fromStdString(c::textoLeitura(v.rho_max)));
    });
}

// Empties only the ten entries; the read-outs and the plot stay until the next successful
// calculation.
void AbaCompactacao::resetar8()
{
    for (widgets::Entrada* e : teor)
        e->clear();
    for (widgets::Entrada* e : meas)
        e->clear();
}

}  // namespace mecanica_dos_solos
