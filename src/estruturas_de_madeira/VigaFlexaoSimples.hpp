#pragma once
// The beam-in-simple-bending page: tab 1 of the timber window.
#include "estruturas_de_madeira/PaginaVerificacao.hpp"

class QTabWidget;

namespace estruturas_de_madeira {

class LabelValor;
class LabelVeredito;

namespace VigaFlexaoSimples {

// The page object; it lives as long as its tab.
class Criar : public PaginaVerificacao {
public:
    // Builds the page in the notebook, which must hold exactly one tab.
    explicit Criar(QTabWidget* TNotebook1);

    // The beam check over this page's labels.
    void calcular(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                  const DadosDaMadeira& madeira) override;

    LabelValor* text_rs_h = nullptr;
    LabelValor* text_rs_l = nullptr;
    LabelValor* text_rs_c = nullptr;
    LabelValor* text_rs_as = nullptr;
    LabelValor* text_rs_fc0d = nullptr;
    LabelValor* text_rs_ft0d = nullptr;
    LabelValor* text_rs_fvd = nullptr;
    LabelValor* text_rs_σNcd = nullptr;
    LabelValor* text_rs_σNtd = nullptr;
    LabelValor* text_rs_σNcd_τCisalhamento = nullptr;
    LabelVeredito* text_resultado_v1_cr1 = nullptr;
    LabelVeredito* text_resultado_v1_cr2 = nullptr;
    LabelVeredito* text_resultado_v2_cr1 = nullptr;
    LabelVeredito* text_resultado_v2_cr2 = nullptr;
    LabelVeredito* text_resultado_v2_cr3 = nullptr;

private:
    // The picture at the top, the two value frames side by side below it.
    QWidget* criarImagemEValores(QWidget* pai) override;
    void disporVerificacoes(QWidget* frame_result_verific, QGridLayout* grade) override;
};

}  // namespace VigaFlexaoSimples

// Adds the "Viga" page to the notebook as tab 1.
void creatViewVigaFlexaoSimples(QTabWidget* TNotebook1);

}  // namespace estruturas_de_madeira
