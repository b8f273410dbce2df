#pragma once
// The beam-under-fire page: tab 2 of the timber window.
#include <QObject>
#include <string>

class QTabWidget;
class QWidget;

namespace widgets {
class AreaTexto;
class Entrada;
}  // namespace widgets

namespace estruturas_de_madeira {

class GrupoEntradas;

namespace VigaEmIncendio {

// The page object; it lives as long as its tab.
class Criar : public QObject {
public:
    // Builds the page in the notebook, which must hold exactly two tabs.
    explicit Criar(QTabWidget* TNotebook1);

    // "Calcular": hands the eleven texts and the text area to calcular.
    void getdados();
    // Writes the report into the text area and opens the section's plot window; when
    // that window closes, the report is written again over any edit made meanwhile.
    void calcular(const std::string& acaoPermanente, const std::string& acaoVariavel,
                  const std::string& resCaracteristica, const std::string& taxaBasica,
                  const std::string& taxaUnidimensional, const std::string& massaEspecifica,
                  const std::string& tempo, const std::string& altura, const std::string& largura,
                  const std::string& comprimento, const std::string& kmod, widgets::AreaTexto* texto);

    QWidget* frame_principal = nullptr;
    QWidget* frame1 = nullptr;
    GrupoEntradas* frame_carc_geometricas = nullptr;
    GrupoEntradas* frame_carregamento = nullptr;
    GrupoEntradas* frame_demais_dados = nullptr;

    widgets::Entrada* entry_largura = nullptr;
    widgets::Entrada* entry_comprimento = nullptr;
    widgets::Entrada* entry_altura = nullptr;
    widgets::Entrada* entry_acao_permanente = nullptr;
    widgets::Entrada* entry_acao_variavel = nullptr;
    widgets::Entrada* entry_res_caracteristica = nullptr;
    widgets::Entrada* entry_kmod = nullptr;
    widgets::Entrada* entry_taxa_basica_de_carbonizacao = nullptr;
    widgets::Entrada* entry_taxa_unidimensional_de_carbonizacao = nullptr;
    widgets::Entrada* entry_massa_especifica = nullptr;
    widgets::Entrada* entry_tempo_in = nullptr;
    widgets::AreaTexto* text_resultados = nullptr;

private:
    // Counts the reports written, so that closing the window of an older press does
    // not bring its report back over a newer one.
    unsigned relatorios = 0;
};

}  // namespace VigaEmIncendio

// Adds the "Viga em incêndio" page to the notebook as tab 2.
void creatViewVigaFlexaoSimplesIncendio(QTabWidget* TNotebook1);

}  // namespace estruturas_de_madeira
