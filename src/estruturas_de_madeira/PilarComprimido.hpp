#pragma once
// The compressed-column page: tab 0 of the timber window.
#include "estruturas_de_madeira/PaginaVerificacao.hpp"

class QTabWidget;

namespace estruturas_de_madeira {

class LabelValor;
class LabelVeredito;

namespace PilarComprimido {

// The page object; it lives as long as its tab.
class Criar : public PaginaVerificacao {
public:
    // Builds the page in the notebook, which must hold no tab yet.
    explicit Criar(QTabWidget* TNotebook1);

    // The column check over this page's labels.
    void calcular(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                  const DadosDaMadeira& madeira) override;

    LabelValor* text_rs_h = nullptr;
    LabelValor* text_rs_c = nullptr;
    LabelValor* text_rs_l = nullptr;
    LabelValor* text_rs_as = nullptr;
    LabelValor* text_rs_esbeltez = nullptr;
    LabelValor* text_rs_fc0d = nullptr;
    LabelValor* text_rs_σNcd = nullptr;
    LabelValor* text_rs_kc = nullptr;
    LabelVeredito* text_resultado_v1_cr1 = nullptr;
    LabelVeredito* text_resultado_v1_cr2 = nullptr;
    LabelVeredito* text_resultado_v2_cr1 = nullptr;
    LabelVeredito* text_resultado_v3_cr1 = nullptr;
    LabelVeredito* text_resultado_v4_cr1 = nullptr;

private:
    QWidget* criarImagemEValores(QWidget* pai) override;
    QWidget* criarValores(QWidget* pai);
    void disporVerificacoes(QWidget* frame_result_verific, QGridLayout* grade) override;
};

}  // namespace PilarComprimido

// Adds the "Pilar" page to the notebook as tab 0.
void creatViewPilarComprimido(QTabWidget* TNotebook1);

}  // namespace estruturas_de_madeira
