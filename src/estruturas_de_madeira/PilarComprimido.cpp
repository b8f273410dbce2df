/*
 * Builds the compressed-column page on top of PaginaVerificacao. The picture, the value rows and
 * four verification boxes are made by the overrides here, and each builder stores its label
 * pointers in this object's fields. calcular later dereferences all of those pointers into a
 * RotulosPilar and runs the column check over them.
 */
#include "estruturas_de_madeira/PilarComprimido.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "estruturas_de_madeira/LabelValor.hpp"
#include "estruturas_de_madeira/LabelVeredito.hpp"
#include "estruturas_de_madeira/PecasResultado.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesPilares.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/widgets/rotulos.hpp"

namespace estruturas_de_madeira {

namespace PilarComprimido {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaVerificacao(TNotebook1,
                        {.indice = 0,
                         .titulo = QStringLiteral("   Pilar   "),
                         .cabecalho = QStringLiteral("Verificação de pilares comprimidos segundo a NBR 7190/2022"),
                         .legendaNg = QStringLiteral("Carga permanente Ng (KN)"),
                         .legendaNq = QStringLiteral("Carga variável Nq (KN)")})
{
    // This is called from the derived constructor's body, so any virtual calls it makes reach this
    // class's overrides rather than the base versions.
    mostrarResultados();
}

// The picture at the left, the value labels beside it.
QWidget* Criar::criarImagemEValores(QWidget* pai)
{
    QWidget* frame_carac_geometricas_res = quadroBranco(pai, "frame_carac_geometricas_res");
    auto* carac = semFolga<QHBoxLayout>(frame_carac_geometricas_res);
    // Altura fixes the picture's height at the default 250 px; its width follows the proportion.
    auto* labe_carc_geom =
        figuraDaPagina(frame_carac_geometricas_res, QStringLiteral("Pilar.png"), LadoFixo::Altura);
    // 20 px go before the picture and 20 px between the picture and the value column.
    carac->addSpacing(20);
    carac->addWidget(labe_carc_geom, 0, Qt::AlignVCenter);
    carac->addSpacing(20);
    carac->addWidget(criarValores(frame_carac_geometricas_res), 0, Qt::AlignVCenter);
    return frame_carac_geometricas_res;
}

QWidget* Criar::criarValores(QWidget* pai)
{
    // Eight rows, grid rows 2 to 9. Each entry gives the caption, the object name and the field
    // that receives the value label.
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

void Criar::disporVerificacoes(QWidget* frame_result_verific, QGridLayout* grade)
{
    // The second criterion has 10 px above it, so it does not run into the first verdict.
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

    // A 2×2 grid with verifications 1 and 2 in column 0 and 3 and 4 in column 1. The margins are
    // left, top, right and bottom; box 3 sits without a holder.
    grade->addWidget(comMargens(frame_veri_1, frame_result_verific, {10, 0, 10, 0}), 0, 0);
    grade->addWidget(comMargens(frame_veri_2, frame_result_verific, {10, 10, 10, 0}), 1, 0);
    grade->addWidget(frame_veri_3, 0, 1);
    grade->addWidget(comMargens(frame_veri_4, frame_result_verific, {0, 10, 0, 0}), 1, 1);
    // The boxes keep their natural size at the top left; the spare space stays empty.
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(2, 1);
}

void Criar::calcular(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                     const DadosDaMadeira& madeira)
{
    // Every label pointer is dereferenced here, so this must not run before the page is built. The
    // initialiser follows RotulosPilar's member order.
    const VerificacoesPilares::RotulosPilar rotulos{
        *text_rs_h, *text_rs_c, *text_rs_l, *text_rs_as, *text_rs_esbeltez, *text_rs_fc0d,
        *text_rs_σNcd, *text_rs_kc, *text_resultado_v1_cr1, *text_resultado_v1_cr2,
        *text_resultado_v2_cr1, *text_resultado_v3_cr1, *text_resultado_v4_cr1};
    // The check runs through numeros::executar under the name "calcular"; the check itself writes
    // the values and verdicts into the labels.
    numeros::executar("calcular", [&] { VerificacoesPilares::verificarPilar(geometria, carga, madeira, rotulos); });
}

}  // namespace PilarComprimido

void creatViewPilarComprimido(QTabWidget* TNotebook1)
{
    // No pointer is kept here; the page is only reachable through the widgets it built.
    new PilarComprimido::Criar(TNotebook1);
}

}  // namespace estruturas_de_madeira
