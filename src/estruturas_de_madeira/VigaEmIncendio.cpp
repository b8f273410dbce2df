/*
 * Builds the beam-under-fire page on a skeleton from pagina::criarEsqueleto and attaches itself to
 * that skeleton's main frame. Three input groups feed eleven entries. "Calcular" calls getdados,
 * which passes their texts to calcular. calcular runs the fire check, writes the report into the
 * skeleton's text area and draws the section in its own plot window. The relatorios counter,
 * shared between presses, decides whether closing a window writes its report back.
 */
#include "estruturas_de_madeira/VigaEmIncendio.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "estruturas_de_madeira/GruposDeEntrada.hpp"
#include "estruturas_de_madeira/PecasResultado.hpp"
#include "estruturas_de_madeira/util/calculos/VigaFlexaoSimplesIncendio.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/rotulos.hpp"
#include "shell/widgets/texto.hpp"

namespace estruturas_de_madeira {

namespace {

namespace I = VigaFlexaoSimplesIncendio;

QString q(const std::string& t)
{
    return QString::fromStdString(t);
}

void escreverRelatorio(widgets::AreaTexto* texto, const std::string& relatorio)
{
    // The area is emptied first, so it holds only this report rather than appending to the
    // previous one.
    texto->apagar();
    texto->inserir(q(relatorio));
}

// The full section in grey, what is left of it in brown, and the charring depth
// marked in red at the right side.
void desenharSecao(plot::Eixos& ax, const I::DesenhoSecao& s)
{
    plot::Preenchimento secao;
    secao.cor = QStringLiteral("0.3");
    secao.corBorda = QStringLiteral("none");
    // Starts as a copy of the section style, keeping the borderless setting, and changes only the
    // colour.
    plot::Preenchimento residual = secao;
    residual.cor = QStringLiteral("#996633");  // (0.6, 0.4, 0.2)
    plot::Linha cota;
    cota.cor = QStringLiteral("red");
    cota.largura = 2;
    plot::Texto profundidade;
    profundidade.tamanho = 16;
    profundidade.cor = QStringLiteral("red");
    profundidade.ha = QStringLiteral("left");
    profundidade.negrito = true;

    // The aspect is kept equal so b and h, both in mm, are drawn to the same scale.
    ax.aspectoIgual();
    ax.grade(true);
    ax.retangulo(0, 0, s.b, s.h, secao);
    // The residual section is drawn only when one remains, placed d in from the section's
    // lower-left corner; for example d = 30 starts it at (30, 30).
    if (s.temResidual)
        ax.retangulo(s.d, s.d, s.larguraResidual, s.alturaResidual, residual);
    // Each marking segment is drawn as a two-point line.
    for (const I::Segmento& c : s.cota)
        ax.plot({c.x0, c.x1}, {c.y0, c.y1}, cota);
    ax.texto(s.xTexto, s.yTexto, q(s.textoProfundidade), profundidade);
    ax.titulo(q(s.titulo));
    ax.rotuloX(QStringLiteral("b (mm)"));
    ax.rotuloY(QStringLiteral("h (mm)"));
    ax.limitesX(s.xmin, s.xmax);
    ax.limitesY(s.ymin, s.ymax);
}

}  // namespace

namespace VigaEmIncendio {

Criar::Criar(QTabWidget* TNotebook1)
{
    // Index 2 means the notebook must already hold tabs 0 and 1.
    pagina::Esqueleto s = pagina::criarEsqueleto(
        TNotebook1,
        {.indice = 2,
         .titulo = QStringLiteral("   Viga em incêndio   "),
         .cabecalho = QStringLiteral(
             "Dimensonamento de vigas sob flexão simples em situação de incendio segundo o Eurocódigo 5"),
         .espacadores = true,
         .resultadoBranco = true,
         .linhasTexto = 24});
    frame_principal = s.frame_principal;
    setParent(frame_principal);  // the page object lives as long as its tab

    frame1 = new QWidget(s.conteudo);
    frame1->setObjectName(QStringLiteral("frame1"));
    // The same geometry group as the column and beam pages.
    auto* geometria = new GrupoCarcGeometricas(frame1);
    // The group's entries are copied into this object's fields so getdados can read them directly.
    frame_carc_geometricas = geometria;
    entry_largura = geometria->entry_largura;
    entry_comprimento = geometria->entry_comprimento;
    entry_altura = geometria->entry_altura;

    frame_carregamento = new GrupoEntradas(frame1, "frame_carregamento",
                                           QStringLiteral("Dados sobre os carregamentos"));
    // The load rows start at 1, while the other data group starts at row 0.
    entry_acao_permanente =
        frame_carregamento->entrada(1, QStringLiteral("Carga permanente Ng (KN/m)"), "entry_acao_permanente");
    entry_acao_variavel =
        frame_carregamento->entrada(2, QStringLiteral("Carga variável Nq (KN/m)"), "entry_acao_variavel");
    entry_res_caracteristica = frame_carregamento->entrada(
        3, QStringLiteral("Resistência Caracteristica (KN/m²)"), "entry_res_caracteristica");
    entry_kmod = frame_carregamento->entrada(4, QStringLiteral("Coeficiente de modificação Kmod"), "entry_kmod");

    frame_demais_dados = new GrupoEntradas(frame1, "frame_demais_dados", QStringLiteral("Demais dados"));
    entry_taxa_basica_de_carbonizacao =
        frame_demais_dados->entrada(0, QStringLiteral("Taxa básica de carbonização \nvirtual (mm/min)"),
                                    "entry_taxa_basica_de_carbonizacao");
    entry_taxa_unidimensional_de_carbonizacao =
        frame_demais_dados->entrada(1, QStringLiteral("Taxa de carbonização \nunidimensional (mm/min)"),
                                    "entry_taxa_unidimensional_de_carbonizacao");
    entry_massa_especifica =
        frame_demais_dados->entrada(2, QStringLiteral("Massa específica (Kg/m³)"), "entry_massa_especifica");
    entry_tempo_in = frame_demais_dados->entrada(3, QStringLiteral("Tempo de incêndio (min)"), "entry_tempo_in");

    disporGrupos(frame1, frame_carc_geometricas, frame_carregamento, frame_demais_dados);
    s.grade->setContentsMargins(20, 0, 20, 0);
    s.grade->addWidget(frame1, 0, 0);

    // With this as the context object, the connection ends when the page object is destroyed.
    connect(s.botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });

    // Results: the picture at the left, the report at the top of the space to its right.
    text_resultados = s.text_resultados;
    // The skeleton's text area is taken out of its layout and later reparented into linha, so it
    // sits beside the picture.
    s.layout_resultados->removeWidget(text_resultados);
    auto* linha = new QWidget(s.frame_resultados);
    auto* layout = semFolga<QHBoxLayout>(linha);

    QWidget* frame_carac_e_tensoes_e_imagem = quadroBranco(linha, "frame_carac_e_tensoes_e_imagem");
    // The picture's column gets 20 px margins at the left and right and no spacing.
    auto* coluna = semFolga<QVBoxLayout>(frame_carac_e_tensoes_e_imagem, {20, 0, 20, 0});
    auto* labe_carc_geom =
        figuraDaPagina(frame_carac_e_tensoes_e_imagem, QStringLiteral("Viga.png"), LadoFixo::Largura);
    coluna->addWidget(labe_carc_geom, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The stretch keeps the picture at the top of its column.
    coluna->addStretch(1);

    layout->addSpacing(20);
    layout->addWidget(frame_carac_e_tensoes_e_imagem);
    layout->addSpacing(20);
    text_resultados->setParent(linha);
    // Stretch 1 gives the report the spare width; it is shown top-aligned and centred.
    layout->addWidget(text_resultados, 1, Qt::AlignHCenter | Qt::AlignTop);
    // Replaces the skeleton's trailing spacer with this row, so the row gets the height.
    ocuparResultados(s, linha);
}

void Criar::getdados()
{
    // The argument order follows calcular's parameters. Height comes before width and length here,
    // unlike the order in which the entries were taken. The texts are passed as UTF-8 strings.
    calcular(entry_acao_permanente->text().toStdString(), entry_acao_variavel->text().toStdString(),
             entry_res_caracteristica->text().toStdString(),
             entry_taxa_basica_de_carbonizacao->text().toStdString(),
             entry_taxa_unidimensional_de_carbonizacao->text().toStdString(),
             entry_massa_especifica->text().toStdString(), entry_tempo_in->text().toStdString(),
             entry_altura->text().toStdString(), entry_largura->text().toStdString(),
             entry_comprimento->text().toStdString(), entry_kmod->text().toStdString(), text_resultados);
}

void Criar::calcular(const std::string& acaoPermanente, const std::string& acaoVariavel,
                     const std::string& resCaracteristica, const std::string& taxaBasica,
                     const std::string& taxaUnidimensional, const std::string& massaEspecifica,
                     const std::string& tempo, const std::string& altura, const std::string& largura,
                     const std::string& comprimento, const std::string& kmod, widgets::AreaTexto* texto)
{
    numeros::executar("VerificacaoVigasIncendio", [&] {
        // The brace list follows the input struct's member order, the same order as calcular's
        // parameters.
        const I::ResultadoIncendio r = I::VerificacaoVigasIncendio(
            {acaoPermanente, acaoVariavel, resCaracteristica, taxaBasica, taxaUnidimensional, massaEspecifica,
             tempo, altura, largura, comprimento, kmod});

        // The window is made and its figure drawn before mostrar takes ownership of it.
        auto janela = plot::JanelaGrafico::criar();
        escreverRelatorio(texto, r.relatorio);
        // este records the count after this report. Example: press 1 sets este = 1 and press 2
        // sets relatorios = 2. Closing window 1 then compares 1 with 2 and writes nothing; closing
        // window 2 rewrites report 2.
        const unsigned este = ++relatorios;
        desenharSecao(janela->figura().eixos(), r.desenho);
        plot::JanelaGrafico* aberta = plot::JanelaGrafico::mostrar(std::move(janela));
        // The report is captured by value because r is gone when the window closes. The handler is
        // bound to this page object.
        aberta->aoFechar(this, [this, este, texto, relatorio = r.relatorio] {
            if (este == relatorios)
                escreverRelatorio(texto, relatorio);
        });
    });
}

}  // namespace VigaEmIncendio

void creatViewVigaFlexaoSimplesIncendio(QTabWidget* TNotebook1)
{
    // The pointer is not kept, because the constructor sets the page's parent to frame_principal.
    new VigaEmIncendio::Criar(TNotebook1);
}

}  // namespace estruturas_de_madeira
