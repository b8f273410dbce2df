/*
 * Builds the thermal-deformation tab and draws its animated result. creatViewDeforTermica adds
 * only the tab page, from a shared Variante. Criar fills it later, taking the skeleton's widgets,
 * adding a grid of labelled inputs and connecting "Calcular" to getdados. getdados passes the raw
 * entry texts through calcular to deformTerm. deformTerm computes every frame once, opens a 12×6
 * plot window with frame 0 already drawn, and then animates the remaining frames. plota_estrutura
 * redraws the bars, walls, title and force label for one frame.
 */
#include "mecanica_dos_solidos/DeformacaoTermica.hpp"

#include "calculo_numerico/Calculos/deform_term.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/largura.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <memory>

namespace mecanica_dos_solidos::DeformacaoTermica {

namespace {

QLabel* rotulo(const char* nome, const QString& texto, QWidget* pai)
{
    auto* l = pagina::legenda(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    // The two lines of a caption are centred on each other; the caption sits west.
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}

widgets::Entrada* entrada(const char* nome, QWidget* pai)
{
    auto* e = new widgets::Entrada(pai);
    e->setObjectName(QString::fromLatin1(nome));
    pagina::configureEntry(e);
    return e;
}

// A 20-character entry at the west of its cell.
void entradaCurta(QGridLayout* g, int linha, QLabel* legenda, widgets::Entrada* e)
{
    // Passing nullptr places only the caption. The entry then goes into its own box with a
    // trailing stretch, so it keeps its 20-character width at the west of column 1 instead of
    // filling the cell.
    pagina::linhaDeEntrada(g, linha, legenda, nullptr);
    widgets::larguraEmCaracteres(e, 20);
    auto* caixa = new QHBoxLayout;
    caixa->setContentsMargins(5, 3, 5, 3);
    caixa->addWidget(e);
    caixa->addStretch(1);
    g->addLayout(caixa, linha, 1);
}

// fromStdString reads the bytes as UTF-8.
QString texto(const std::string& s) { return QString::fromStdString(s); }

const pagina::Variante& variante()
{
    // One static value shared by creatViewDeforTermica and Criar, so the tab and its skeleton
    // agree. Index 5 matches the tab's position after the five solid-mechanics tabs.
    static const pagina::Variante v{
        .indice = 5,
        .titulo = QStringLiteral("Deformação térmica"),
        .cabecalho = QStringLiteral("Comportamento físico das barras sob deformações térmicas"),
        .dados = pagina::DisposicaoDados::Preenche,
        .padDados = 30,
        .linhasTexto = 24};
    return v;
}

}  // namespace

Criar::Criar(QWidget* frame_principal)
{
    auto s = pagina::criarEsqueleto(frame_principal, variante());
    // With the skeleton frame as parent, this object is deleted with the page.
    setParent(s.frame_principal);
    defaultFont = s.defaultFont;
    frame_principal = s.frame_principal;
    tela_dados = s.tela_dados;
    botao_calcular = s.botao_calcular;
    text_resultados = s.text_resultados;

    frame_dados = new QWidget(s.conteudo);
    frame_dados->setObjectName(QStringLiteral("frame_dados"));
    // The frame spreads over the input frame in the same grey and its grid, having no
    // weights, sits at its top left: the grid at its natural size there looks the same.
    s.grade->setAlignment(Qt::Alignment());
    s.grade->setContentsMargins(20, 0, 20, 0);
    s.grade->addWidget(frame_dados, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    auto* g = new QGridLayout(frame_dados);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);

    ti = rotulo("ti", QStringLiteral("Temperatura inicial (C°)"), frame_dados);
    entry_ti = entrada("entry_ti", frame_dados);
    entradaCurta(g, 1, ti, entry_ti);

    tf = rotulo("tf", QStringLiteral("Temperatura final (C°)"), frame_dados);
    entry_tf = entrada("entry_tf", frame_dados);
    entradaCurta(g, 2, tf, entry_tf);

    folga = rotulo("folga", QStringLiteral("Folga (m)"), frame_dados);
    entry_folga = entrada("entry_folga", frame_dados);
    entradaCurta(g, 3, folga, entry_folga);

    label_obs = pagina::nota(QStringLiteral("OBS: Informe os seguintes dados no formato [0, 0, 0, 0]"), frame_dados);
    label_obs->setObjectName(QStringLiteral("label_obs"));
    pagina::linhaDeEntrada(g, 4, label_obs, nullptr);

    label_comprimentos =
        rotulo("label_comprimentos", QStringLiteral("Comprimentos das barras (m) \n(ex :[0.3, 0.3]):"), frame_dados);
    entry_comprimentos = entrada("entry_comprimentos", frame_dados);
    // The list inputs take a 100-character field, against the 20 of the scalar inputs above.
    widgets::larguraEmCaracteres(entry_comprimentos, 100);
    pagina::linhaDeEntrada(g, 5, label_comprimentos, entry_comprimentos);

    label_area = rotulo("label_area", QStringLiteral("Áreas das seções transversais (m²) \n(ex :[0.5, 0.8]):"),
                        frame_dados);
    entry_area = entrada("entry_area", frame_dados);
    pagina::linhaDeEntrada(g, 6, label_area, entry_area);

    modulo_E = rotulo("modulo_E", QStringLiteral("Módulos de elasticidade das barras (Pa) \n(ex :[200, 200]):"),
                      frame_dados);
    entry_modulo_E = entrada("entry_modulo_E", frame_dados);
    pagina::linhaDeEntrada(g, 7, modulo_E, entry_modulo_E);

    coef = rotulo("coef",
                  QStringLiteral("Coeficientes de expansão térmica linear (/c°) \n(ex :[12e-9, 12e-9]):"),
                  frame_dados);
    entry_coef = entrada("entry_coef", frame_dados);
    pagina::linhaDeEntrada(g, 8, coef, entry_coef);

    // Using `this` as the context drops the connection when the page object goes.
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

void Criar::getdados()
{
    // The arguments go in calcular's order, with folga last, not in the order of the form.
    calcular(entry_ti->text().toStdString(), entry_tf->text().toStdString(),
             entry_comprimentos->text().toStdString(), entry_area->text().toStdString(),
             entry_modulo_E->text().toStdString(), entry_coef->text().toStdString(),
             entry_folga->text().toStdString());
}

plot::JanelaGrafico* calcular(const std::string& ti, const std::string& tf, const std::string& comprimentos,
                              const std::string& areas, const std::string& modulos_E, const std::string& coefs,
                              const std::string& folga)
{
    return deformTerm(ti, tf, comprimentos, areas, modulos_E, coefs, folga);
}

plot::JanelaGrafico* deformTerm(const std::string& ti, const std::string& tf, const std::string& comprimentos,
                                const std::string& areas, const std::string& modulos_E, const std::string& coefs,
                                const std::string& folga)
{
    using calculo_numerico::nbars;
    // Stays null unless the work below gets as far as mostrar.
    plot::JanelaGrafico* aberta = nullptr;
    numeros::executar("deformTerm", [&] {
        // The results are shared and const so the animation callback can keep them alive after
        // this function returns and after the page is gone.
        auto r = std::make_shared<const calculo_numerico::DeformTerm>(
            calculo_numerico::deformTerm(ti, tf, comprimentos, areas, modulos_E, coefs, folga));

        // The first frame is drawn before the window shows: a drawing that cannot be
        // made discards the window unseen.
        auto janela = plot::JanelaGrafico::criar(12, 6);
        // A raw pointer into the window's own figure. The frames use it only while that window's
        // timer runs.
        plot::Eixos* ax = &janela->figura().eixos();
        // Frame 0 is drawn here, so the callback's index i maps to frame i + 1; for example, i = 0
        // draws quadros[1].
        const auto& q0 = r->quadros[0];
        plota_estrutura(nbars, r->A, r->L, q0.delta, r->g, q0.deltaT, q0.R, *ax);
        aberta = plot::JanelaGrafico::mostrar(std::move(janela));

        // The frames run from the window's timer and stop when it closes; they hold
        // the results, not the page, which may be gone by then.
        aberta->animar(calculo_numerico::passosTemperatura, intervaloQuadroMs, [r, ax](int i) {
            const auto& q = r->quadros[static_cast<std::size_t>(i) + 1];
            // Each frame's drawing runs in its own executar, separate from the one that opened the
            // window.
            numeros::executar("plota_estrutura",
                              [&] { plota_estrutura(nbars, r->A, r->L, q.delta, r->g, q.deltaT, q.R, *ax); });
        });
    });
    return aberta;
}

void plota_estrutura(int nbars, const std::vector<double>& A, const std::vector<double>& L,
                     const std::vector<double>& delta, double g, double deltaT, double R, plot::Eixos& ax)
{
    const calculo_numerico::QuadroEstrutura q = calculo_numerico::geometria(nbars, A, L, delta, g, deltaT, R);
    // Clearing first makes each frame a full redraw rather than drawing over the previous one.
    ax.limpar();

    for (std::size_t i = 0; i < q.barras.size(); ++i) {
        const auto& b = q.barras[i];
        // Lighter for the first bar, a shade darker for the next.
        const QString cor = plot::mapaCores(QStringLiteral("bone"), 2.0 / (3 + static_cast<double>(i))).name();
        // Each bar is centred vertically on y = 0, from −altura/2 to +altura/2.
        ax.retangulo(b.x0, -b.altura / 2, b.largura, b.altura, {.cor = cor, .corBorda = cor, .larguraBorda = 1});
    }

    const plot::Linha parede{.cor = QStringLiteral("k"), .largura = 4};
    // Walls of height hw at x = 0 and x = W, joined by a floor at y = −hw/2.
    ax.plot({0, 0}, {-q.hw / 2, q.hw / 2}, parede);
    ax.plot({q.W, q.W}, {-q.hw / 2, q.hw / 2}, parede);
    ax.plot({0, q.W}, {-q.hw / 2, -q.hw / 2}, parede);

    // ΔT is shown to two decimals. R is divided by 1000 and shown to one decimal, so R = 12345
    // gives "12.3kN".
    ax.titulo(QStringLiteral("$\\Delta T$ = ") + texto(numeros::fixo(deltaT, 2)) + QStringLiteral("°C"));
    ax.texto(1.02 * q.W, q.hw / 16, texto(numeros::fixo(R / 1000, 1)) + QStringLiteral("kN"),
             {.cor = QStringLiteral("blue"), .ha = QStringLiteral("left")});
    ax.texto(1.03 * q.W, -0.1 * q.hw, QStringLiteral("←"),
             {.tamanho = 30, .cor = QStringLiteral("blue"), .ha = QStringLiteral("center"),
              .va = QStringLiteral("center")});

    // The margins scale with the structure: W = 0.6 gives x from −0.15 to 0.75. There is more room
    // above (0.8·hw) than below (0.6·hw) for the title and the labels.
    ax.limitesX(-0.25 * q.W, 1.25 * q.W);
    ax.limitesY(-0.6 * q.hw, 0.8 * q.hw);
}

}  // namespace mecanica_dos_solidos::DeformacaoTermica

namespace mecanica_dos_solidos {

QWidget* creatViewDeforTermica(QTabWidget* TNotebook1)
{
    // Only the empty page is added here. Its contents come from Criar when the tab is first
    // selected.
    return pagina::criarAba(TNotebook1, DeformacaoTermica::variante());
}

}  // namespace mecanica_dos_solidos
