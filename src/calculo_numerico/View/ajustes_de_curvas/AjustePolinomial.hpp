#pragma once
// The "Ajuste polinomial" page (tab 7): its only output is a plot window with the
// points, the fitted curve and its equation (and a trace on standard output).
#include "calculo_numerico/View/PaginaCalculo.hpp"
#include "shell/pagina/Criar.hpp"

#include <string>

class QLabel;
class QTabWidget;

namespace plot {
class JanelaGrafico;
}

namespace calculo_numerico::AjustePolinomial {

class Criar : public PaginaCalculo {
public:
    explicit Criar(QTabWidget* TNotebook1);

    QWidget* frame1 = nullptr;
    QLabel* label_obs = nullptr;
    QLabel* label_cx = nullptr;
    widgets::Entrada* entry_cx = nullptr;
    QLabel* label_cy = nullptr;
    widgets::Entrada* entry_cy = nullptr;
    QLabel* label_grau = nullptr;
    widgets::Entrada* entry_grau = nullptr;

private:
    void getdados();
};

// Fits and opens a new plot window; returns it, or nullptr when the fit failed (then
// nothing opens).
plot::JanelaGrafico* calcular(const std::string& coordenadasX, const std::string& coordenadasY,
                              const std::string& grauPolinomio);

}  // namespace calculo_numerico::AjustePolinomial

namespace calculo_numerico {

// Adds the "Ajuste polinomial" page to the notebook as tab 7.
void creatViewAjustePolinomial(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
