#include "estruturas_de_madeira/PilarComprimido.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "estruturas_de_madeira/GruposDeEntrada.hpp"
#include "estruturas_de_madeira/PecasResultado.hpp"
#include "estruturas_de_madeira/LabelValor.hpp"
#include "estruturas_de_madeira/LabelVeredito.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesPilares.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/estilo.hpp"
#include "shell/widgets/rotulos.hpp"

namespace estruturas_de_madeira {

namespace PilarComprimido {

Criar::Criar(QTabWidget* TNotebook1)
{
    pagina::Esqueleto s = pagina::criarEsqueleto(
        TNotebook1, {.indice = 0,
                     .titulo = QStringLiteral("   Pilar   "),
                     .cabecalho = QStringLiteral("Verificação de pilares comprimidos segundo a NBR 7190/2022"),
                     .espacadores = true,
                     .resultadoBranco = true,
                     .linhasTexto = 0});
    frame_principal = s.frame_principal;
    setParent(frame_principal);  // the page object lives as long as its tab

    frame1 = new EntradasMadeira(s.conteudo, QStringLiteral("Carga permanente Ng (KN)"),
                                 QStringLiteral("Carga variável Nq (KN)"));
    s.grade->setContentsMargins(20, 0, 20, 0);
    s.grade->addWidget(frame1, 0, 0);

    connect(s.botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });

    ocuparResultados(s, criarResultados(s.frame_resultados));
}

QWidget* Criar::criarResultados(QWidget* pai)
{
    auto* linha = new QWidget(pai);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* frame_carac_geometricas_res = new QWidget(linha);
    frame_carac_geometricas_res->setObjectName(QStringLiteral("frame_carac_geometricas_res"));
    pintarFundo(frame_carac_geometricas_res, Qt::white);
    auto* carac = new QHBoxLayout(frame_carac_geometricas_res);
    carac->setContentsMargins(0, 0, 0, 0);
    carac->setSpacing(0);
    auto* labe_carc_geom = new widgets::RotuloImagem(frame_carac_geometricas_res);
    labe_carc_geom->setObjectName(QStringLiteral("labe_carc_geom"));
    pintarFundo(labe_carc_geom, Qt::white);
    mostrarFigura(labe_carc_geom, QStringLiteral("Pilar.png"), LadoFixo::Altura);
    carac->addSpacing(20);
    carac->addWidget(labe_carc_geom, 0, Qt::AlignVCenter);
    carac->addSpacing(20);
    carac->addWidget(criarValores(frame_carac_geometricas_res), 0, Qt::AlignVCenter);

    auto* separador = new QFrame(linha);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);

    layout->addSpacing(20);
    layout->addWidget(frame_carac_geometricas_res);
    layout->addSpacing(20);
    layout->addWidget(separador);
    layout->addWidget(criarVerificacoes(linha), 1);
    return linha;
}

QWidget* Criar::criarValores(QWidget* pai)
{
    QWidget* frame_reslt_carc_geom =
        quadroDeValores(pai, "frame_reslt_carc_geom", 10,
                        {{"H (cm):", "text_rs_h", &text_rs_h},
                         {"C (cm):", "text_rs_c", &text_rs_c},
                         {"L (cm):", "text_rs_l", &text_rs_l},
                         {"As (cm²):", "text_rs_as", &text_rs_as},
                         {"λmax:", "text_rs_esbeltez", &text_rs_esbeltez},
                         {"fc0d (KN/cm²):", "text_rs_fc0d", &text_rs_fc0d},
                         {"σNcd (KN/cm²):", "text_rs_σNcd", &text_rs_σNcd},
                         {"Kc:", "text_rs_kc", &text_rs_kc}});
    // Only H sets a width (10 characters); the column takes it for every value.
    definirLargura(text_rs_h, 10);
    return frame_reslt_carc_geom;
}

QWidget* Criar::criarVerificacoes(QWidget* pai)
{
    auto* frame_result_verific = new QWidget(pai);
    frame_result_verific->setObjectName(QStringLiteral("frame_result_verific"));
    pintarFundo(frame_result_verific, estilo::_bgcolor);  // the default background, not the results' white
    auto* grade = new QGridLayout(frame_result_verific);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);

    QFrame* frame_veri_1 = caixaVerificacao(
        frame_result_verific, "frame_veri_1", QStringLiteral("VERIFICAÇÃO 1: Dimensões da seção"),
        {{QStringLiteral("Critério 1: O menor lado da seção deve ser maior que 5cm."), &text_resultado_v1_cr1,
          "text_resultado_v1_cr1", 0},
         {QStringLiteral("Critério 2: A área da seção de ser maior que 50cm²."), &text_resultado_v1_cr2,
          "text_resultado_v1_cr2", 10}});
    QFrame* frame_veri_2 =
        caixaVerificacao(frame_result_verific, "frame_veri_2", QStringLiteral("VERIFICAÇÃO 2: Esbeltez"),
                         {{QStringLiteral("Critério 1: A maior esbeltez λmax deve ser menor que 140."),
                           &text_resultado_v2_cr1, "text_resultado_v2_cr1", 0}});
    QFrame* frame_veri_3 = caixaVerificacao(
        frame_result_verific, "frame_veri_3", QStringLiteral("VERIFICAÇÃO 3: Resistência à compressão."),
        {{QStringLiteral("Critério 1: A tensão resistente fc0d de ve ser maior que a solicitante σNcd."),
          &text_resultado_v3_cr1, "text_resultado_v3_cr1", 0}});
    QFrame* frame_veri_4 = caixaVerificacao(
        frame_result_verific, "frame_veri_4", QStringLiteral("VERIFICAÇÃO 4: Estabilidade."),
        {{QStringLiteral("Critério 1: A resitencia à flambagem Kc.fc0d deve ser maior que a tensão \n"
                         " solicitante σNcd."),
          &text_resultado_v4_cr1, "text_resultado_v4_cr1", 0}});

    grade->addWidget(comMargens(frame_veri_1, frame_result_verific, {10, 0, 10, 0}), 0, 0);
    grade->addWidget(comMargens(frame_veri_2, frame_result_verific, {10, 10, 10, 0}), 1, 0);
    grade->addWidget(frame_veri_3, 0, 1);
    grade->addWidget(comMargens(frame_veri_4, frame_result_verific, {0, 10, 0, 0}), 1, 1);
    // The boxes keep their natural size at the top left; the spare space stays empty.
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(2, 1);
    return frame_result_verific;
}

void Criar::getdados()
{
    calcular(frame1->frame_carc_geometricas->dados(), frame1->frame_carregamento->dados(),
             frame1->frame_madeira->dados());
}

void Criar::calcular(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                               const DadosDaMadeira& madeira)
{
    const VerificacoesPilares::RotulosPilar rotulos{
        *text_rs_h, *text_rs_c, *text_rs_l, *text_rs_as, *text_rs_esbeltez, *text_rs_fc0d,
        *text_rs_σNcd, *text_rs_kc, *text_resultado_v1_cr1, *text_resultado_v1_cr2,
        *text_resultado_v2_cr1, *text_resultado_v3_cr1, *text_resultado_v4_cr1};
    numeros::executar("calcular", [&] { VerificacoesPilares::verificarPilar(geometria, carga, madeira, rotulos); });
}

}  // namespace PilarComprimido

void creatViewPilarComprimido(QTabWidget* TNotebook1)
{
    new PilarComprimido::Criar(TNotebook1);
}

}  // namespace estruturas_de_madeira
