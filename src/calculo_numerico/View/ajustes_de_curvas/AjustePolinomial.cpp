/*
 * Builds the polynomial-fit page. The constructor takes a tab-7 skeleton, lays a format hint and
 * three labelled entries in a grid inside frame1, and connects the "Calcular" button to getdados.
 * getdados hands the three entry texts to the free function calcular. calcular runs
 * ajustePolinomial inside numeros::executar, prints its trace and opens a plot window with the
 * data points and the fitted curve. Nothing here writes to the result text area; the only outputs
 * are the window and standard output.
 */
#include "calculo_numerico/View/ajustes_de_curvas/AjustePolinomial.hpp"

#include "calculo_numerico/Calculos/ajustePolinomial.hpp"
#include "calculo_numerico/View/nomeados.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/largura.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <iostream>

namespace calculo_numerico::AjustePolinomial {

namespace {

// A grid caption (pagina::legenda) under its object name.
QLabel* legendaNomeada(const char* nome, const QString& texto, QWidget* pai)
{
    auto* l = pagina::legenda(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

}  // namespace

Criar::Criar(QTabWidget* TNotebook1)
{
    // The test finds this page at notebook index 7 and checks its title, so the index, the title
    // and the call order in Toplevel1 must agree.
    auto s = pagina::criarEsqueleto(TNotebook1, {.indice = 7,
                                                 .titulo = QStringLiteral("Ajuste polinomial"),
                                                 .cabecalho = QStringLiteral("Ajuste polinomial."),
                                                 .dados = pagina::DisposicaoDados::Preenche,
                                                 .padDados = 30,
                                                 .linhasTexto = 24});
    adotar(s);

    frame1 = new QWidget(s.conteudo);
    frame1->setObjectName(QStringLiteral("frame1"));
    // frame1 spreads over the input frame in the same grey and its grid, having no
    // weights, sits at its top left: the grid at its natural size there looks the same.
    s.grade->setAlignment(Qt::Alignment());
    // The 20-pixel left margin is what the layout test measures between the content frame and
    // frame1.
    s.grade->setContentsMargins(20, 0, 20, 0);
    // Because of the top-left alignment, frame1 keeps its natural size and the frame's spare room
    // lies below and to the right.
    s.grade->addWidget(frame1, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    auto* g = new QGridLayout(frame1);
    g->setContentsMargins(0, 0, 0, 0);
    // With zero spacing, every gap in this grid comes from widget margins and the 5 x 3 margins of
    // the entry boxes.
    g->setSpacing(0);
    label_obs = pagina::nota(QStringLiteral("OBS: Informe as coordenadas no formato [0, 0, 0, 0]"), frame1);
    label_obs->setObjectName(QStringLiteral("label_obs"));
    label_obs->setContentsMargins(20, 3, 20, 3);
    g->addWidget(label_obs, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    label_cx = legendaNomeada("label_cx", QStringLiteral("Coordenadas X"), frame1);
    entry_cx = entrada("entry_cx", frame1);
    widgets::larguraEmCaracteres(entry_cx, 100);
    pagina::linhaDeEntrada(g, 1, label_cx, entry_cx);

    label_cy = legendaNomeada("label_cy", QStringLiteral("Coordenadas Y"), frame1);
    entry_cy = entrada("entry_cy", frame1);
    pagina::linhaDeEntrada(g, 2, label_cy, entry_cy);

    label_grau = legendaNomeada("label_grau", QStringLiteral("Grau do polinômio"), frame1);
    entry_grau = entrada("entry_grau", frame1);
    // Only the caption is placed by this call (nullptr for the entry); the entry goes into the box
    // built below.
    pagina::linhaDeEntrada(g, 3, label_grau, nullptr);
    // The entry's default width (20 characters), at the west of its cell.
    widgets::larguraEmCaracteres(entry_grau, 20);
    auto* caixaGrau = new QHBoxLayout;
    caixaGrau->setContentsMargins(5, 3, 5, 3);
    caixaGrau->addWidget(entry_grau);
    // The trailing stretch takes the cell's spare width, so the degree entry keeps its set width
    // instead of spreading across the column.
    caixaGrau->addStretch(1);
    g->addLayout(caixaGrau, 3, 1);

    // Each click reads all three entries again; nothing is kept from an earlier click.
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

void Criar::getdados()
{
    calcular(entry_cx->text().toStdString(), entry_cy->text().toStdString(),
             entry_grau->text().toStdString());
}

plot::JanelaGrafico* calcular(const std::string& coordenadasX, const std::string& coordenadasY,
                              const std::string& grauPolinomio)
{
    // Assigned only as the last step of the lambda, so a failure anywhere earlier (parsing,
    // fitting or plotting) leaves nullptr.
    plot::JanelaGrafico* aberta = nullptr;
    numeros::executar("ajustePolinomial", [&] {
        const ResultadoAjuste r = ajustePolinomial(coordenadasX, coordenadasY, grauPolinomio);
        // The trace is printed and flushed before any plotting, so it appears even if building the
        // figure then fails.
        std::cout << r.traco << std::flush;

        auto janela = plot::JanelaGrafico::criar();
        plot::Eixos& ax = janela->figura().eixos();
        ax.plot(r.pontosX, r.pontosY,
                plot::Linha{.cor = "r", .estilo = "", .marcador = "o", .rotulo = "Dados"});
        // For points (0,1), (1,3), (2,5) at degree 1, the test expects this curve to have 100
        // points from x = -3 to x = 5, ending at y = 11.
        ax.plot(r.curvaX, r.curvaY,
                plot::Linha{.cor = "k", .largura = 2, .rotulo = "Ajuste Polinomial"});
        ax.rotuloX(QStringLiteral("x"), {.tamanho = 10});
        ax.rotuloY(QStringLiteral("y"), {.tamanho = 10});
        ax.legenda();
        // Example: for the line through (0,1), (1,3), (2,5) the title reads "Equação da Curva: y =
        // 2.0000*x^1 + 1.0000".
        ax.titulo(QStringLiteral("Equação da Curva: ") + QString::fromStdString(r.equacao),
                  {.tamanho = 10, .ha = "center"});
        // The window is moved into mostrar, and the pointer it returns is what calcular gives
        // back.
        aberta = plot::JanelaGrafico::mostrar(std::move(janela));
    });
    return aberta;
}

}  // namespace calculo_numerico::AjustePolinomial

namespace calculo_numerico {

void creatViewAjustePolinomial(QTabWidget* TNotebook1)
{
    // The returned pointer is not kept; afterwards the page is reached through the notebook it was
    // added to, as the test does with widget(7).
    new AjustePolinomial::Criar(TNotebook1);
}

}  // namespace calculo_numerico
