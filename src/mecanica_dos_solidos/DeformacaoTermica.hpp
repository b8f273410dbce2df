#pragma once
// The "Deformação térmica" page (tab 5 of the solid-mechanics notebook): two bars end
// to end between rigid walls, heated or cooled. "Calcular" opens a plot window and
// animates the bars over 100 temperature steps, one frame every 0.1 s; the page itself
// is never written to.
#include "shell/pagina/Criar.hpp"

#include <QObject>
#include <string>
#include <vector>

class QLabel;
class QTabWidget;

namespace plot {
class Eixos;
class JanelaGrafico;
}  // namespace plot

namespace mecanica_dos_solidos::DeformacaoTermica {

class Criar : public QObject {
public:
    // Builds the page in the tab made by creatViewDeforTermica.
    explicit Criar(QWidget* frame_principal);

    QFont defaultFont;
    QWidget* frame_principal = nullptr;
    widgets::MolduraRotulo* tela_dados = nullptr;
    QWidget* frame_dados = nullptr;  // holds the grid of captions and entries
    QLabel* ti = nullptr;
    widgets::Entrada* entry_ti = nullptr;
    QLabel* tf = nullptr;
    widgets::Entrada* entry_tf = nullptr;
    QLabel* folga = nullptr;
    widgets::Entrada* entry_folga = nullptr;
    QLabel* label_obs = nullptr;
    QLabel* label_comprimentos = nullptr;
    widgets::Entrada* entry_comprimentos = nullptr;
    QLabel* label_area = nullptr;
    widgets::Entrada* entry_area = nullptr;
    QLabel* modulo_E = nullptr;
    widgets::Entrada* entry_modulo_E = nullptr;
    QLabel* coef = nullptr;
    widgets::Entrada* entry_coef = nullptr;
    widgets::Botao* botao_calcular = nullptr;
    widgets::AreaTexto* text_resultados = nullptr;  // never written to

private:
    void getdados();
};

inline constexpr int intervaloQuadroMs = 100;

// Reads, computes and opens the animated plot window; returns it, or nullptr when the
// press ended on a failure (then no window opens and one line goes to standard error).
plot::JanelaGrafico* calcular(const std::string& ti, const std::string& tf, const std::string& comprimentos,
                              const std::string& areas, const std::string& modulos_E, const std::string& coefs,
                              const std::string& folga);
plot::JanelaGrafico* deformTerm(const std::string& ti, const std::string& tf, const std::string& comprimentos,
                                const std::string& areas, const std::string& modulos_E, const std::string& coefs,
                                const std::string& folga);

// Draws one frame on cleared axes. Throws numeros::Falha when there are fewer than
// `nbars` lengths, areas or elongations.
void plota_estrutura(int nbars, const std::vector<double>& A, const std::vector<double>& L,
                     const std::vector<double>& delta, double g, double deltaT, double R, plot::Eixos& ax);

}  // namespace mecanica_dos_solidos::DeformacaoTermica

namespace mecanica_dos_solidos {

// Adds the thermal-deformation tab, titled "Deformação térmica", as tab 5, and returns
// its frame for DeformacaoTermica::Criar to build the page in.
QWidget* creatViewDeforTermica(QTabWidget* TNotebook1);

}  // namespace mecanica_dos_solidos
