/*
 * Builds the beam-in-simple-bending page on top of PaginaVerificacao. It lays out the picture over
 * two side-by-side value frames and two verification boxes, with each builder storing its label
 * pointers in this object's fields. calcular dereferences all fifteen labels into a RotulosViga
 * and runs the beam check over them.
 */
#include "estruturas_de_madeira/VigaFlexaoSimples.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "estruturas_de_madeira/LabelValor.hpp"
#include "estruturas_de_madeira/LabelVeredito.hpp"
#include "estruturas_de_madeira/PecasResultado.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesVigas.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/widgets/rotulos.hpp"

namespace estruturas_de_madeira {

namespace VigaFlexaoSimples {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaVerificacao(
          TNotebook1,
          {.indice = 1,
           .titulo = QStringLiteral("   Viga   "),
           .cabecalho = QStringLiteral("Verificação de vigas sob flexão simples segundo a NBR 7190/2022"),
           .legendaNg = QStringLiteral("Carga permanente Ng (KN/m)"),
           .legendaNq = QStringLiteral("Carga variável Nq (KN/m)")})
{
    // Called in the derived constructor's body, so any virtual calls it makes reach these
    // overrides.
    mostrarResultados();
}

QWidget* Criar::criarImagemEValores(QWidget* pai)
{
    QWidget* frame_carac_e_tensoes_e_imagem = quadroBranco(pai, "frame_carac_e_tensoes_e_imagem");
    auto* coluna = semFolga<QVBoxLayout>(frame_carac_e_tensoes_e_imagem);

    // Largura fixes the picture's width at the default 250 px; its height follows the proportion.
    auto* labe_carc_geom =
        figuraDaPagina(frame_carac_e_tensoes_e_imagem, QStringLiteral("Viga.png"), LadoFixo::Largura);
    // The picture goes in a holder with 20 px at the left and right, centred across the column.
    coluna->addWidget(comMargens(labe_carc_geom, frame_carac_e_tensoes_e_imagem, {20, 0, 20, 0}), 0,
                      Qt::AlignHCenter);

    QWidget* frame_carac_e_tensoes = quadroBranco(frame_carac_e_tensoes_e_imagem, "frame_carac_e_tensoes");
    auto* valores = semFolga<QHBoxLayout>(frame_carac_e_tensoes, {20, 0, 20, 0});
    // Two frames at 8 pt, both top-aligned. The first holds the geometry and fc0d; the second
    // holds the design strengths and stresses. Each frame's rows start at grid row 2.
    valores->addWidget(quadroDeValores(frame_carac_e_tensoes, "frame_reslt_f1", 8,
                                       {{"H (cm):", "text_rs_h", &text_rs_h},
                                        {"C (cm):", "text_rs_c", &text_rs_c},
                                        {"L (cm):", "text_rs_l", &text_rs_l},
                                        {"As (cm²):", "text_rs_as", &text_rs_as},
                                        {"fc0d (KN/cm²):", "text_rs_fc0d", &text_rs_fc0d}}),
                       0, Qt::AlignTop);
    valores->addWidget(quadroDeValores(frame_carac_e_tensoes, "frame_reslt_f2", 8,
                                       {{"ft0d (KN/cm²):", "text_rs_ft0d", &text_rs_ft0d},
                                        {"fvd (KN/cm²):", "text_rs_fvd", &text_rs_fvd},
                                        {"σNcd (KN/cm²):", "text_rs_σNcd", &text_rs_σNcd},
                                        {"σNtd (KN/cm²):", "text_rs_σNtd", &text_rs_σNtd},
                                        {"τd (KN/cm²):", "text_rs_σNcd_τCisalhamento",
                                         &text_rs_σNcd_τCisalhamento}}),
                       0, Qt::AlignTop);
    // The stretch keeps both frames at the left instead of spreading them across the width.
    valores->addStretch(1);
    // Each grid column takes the widest minimum in it. h and fc0d set frame 1's value column to 10
    // characters, and ft0d sets frame 2's.
    for (LabelValor* v : {text_rs_h, text_rs_fc0d, text_rs_ft0d})
        definirLargura(v, 10);
    // Stretch 1 gives the value row the height left under the picture.
    coluna->addWidget(frame_carac_e_tensoes, 1);
    return frame_carac_e_tensoes_e_imagem;
}

void Criar::disporVerificacoes(QWidget* frame_result_verific, QGridLayout* grade)
{
    QFrame* frame_veri_1 = caixaVerificacao(
        frame_result_verific, "frame_veri_1", QStringLiteral("VERIFICAÇÃO 1: Dimensões da seção"),
        {{QStringLiteral("Critério 1: O menor lado da seção deve ser ≥ a 5cm."), &text_resultado_v1_cr1,
          "text_resultado_v1_cr1", 0},
         {QStringLiteral("Critério 2: A área da seção de ser ≥ a 50cm²."), &text_resultado_v1_cr2,
          "text_resultado_v1_cr2", 10}});
    // The three criteria here have no extra space above them.
    QFrame* frame_veri_2 = caixaVerificacao(
        frame_result_verific, "frame_veri_2", QStringLiteral("VERIFICAÇÃO 2: Resistências."),
        {{QStringLiteral("Critério 1 - Compressão: A tensão resistente fc0d deve ser ≥ a solicitante σNcd."),
          &text_resultado_v2_cr1, "text_resultado_v2_cr1", 0},
         {QStringLiteral("Critério 2 - Tração: A tensão resistente ft0d deve ser ≥ a solicitante σNtd."),
          &text_resultado_v2_cr2, "text_resultado_v2_cr2", 0},
         {QStringLiteral("Critério 3 - Cisalhamento: A tensão resistente fvd deve ser ≥ a solicitante τd."),
          &text_resultado_v2_cr3, "text_resultado_v2_cr3", 0}});

    // A single row: box 1 in a holder with 10 px at the left and right, box 2 in column 1.
    grade->addWidget(comMargens(frame_veri_1, frame_result_verific, {10, 0, 10, 0}), 0, 0);
    grade->addWidget(frame_veri_2, 0, 1);
    // The boxes keep their natural size at the top left; the spare space stays empty.
    grade->setRowStretch(1, 1);
    grade->setColumnStretch(2, 1);
}

void Criar::calcular(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                     const DadosDaMadeira& madeira)
{
    // The initialiser follows RotulosViga's member order, which lists L before C, unlike the rows
    // on screen. Every pointer is dereferenced, so the page must be fully built first.
    const VerificacoesVigas::RotulosViga rotulos{
        *text_rs_h, *text_rs_l, *text_rs_c, *text_rs_as, *text_rs_fc0d, *text_rs_ft0d, *text_rs_fvd,
        *text_rs_σNcd, *text_rs_σNtd, *text_rs_σNcd_τCisalhamento, *text_resultado_v1_cr1,
        *text_resultado_v1_cr2, *text_resultado_v2_cr1, *text_resultado_v2_cr2, *text_resultado_v2_cr3};
    // The check runs through numeros::executar under the name "calcular" and writes its values and
    // verdicts into these labels.
    numeros::executar("calcular", [&] { VerificacoesVigas::verificarViga(geometria, carga, madeira, rotulos); });
}

}  // namespace VigaFlexaoSimples

void creatViewVigaFlexaoSimples(QTabWidget* TNotebook1)
{
    // No pointer is kept here; the page is only reachable through the widgets it built.
    new VigaFlexaoSimples::Criar(TNotebook1);
}

}  // namespace estruturas_de_madeira
