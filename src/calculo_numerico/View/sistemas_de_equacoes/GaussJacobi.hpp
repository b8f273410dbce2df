#pragma once
// The "Gauss Jacobi" page (tab 6).
#include "calculo_numerico/View/sistemas_de_equacoes/PaginaSistema.hpp"

#include <string>

class QTabWidget;

namespace calculo_numerico::GaussJacobi {

class Criar : public PaginaSistema {
public:
    explicit Criar(QTabWidget* TNotebook1);

private:
    void getdados();
};

// Converts the two area texts, iterates, and shows every sweep; on any failure the
// result area keeps what it had.
void calcular(const std::string& matriz_coeficientes, const std::string& matriz_constantes,
              const std::string& nIteracoes, widgets::AreaTexto* text_resultados);

}  // namespace calculo_numerico::GaussJacobi

namespace calculo_numerico {

// Adds the "Gauss Jacobi" page to the notebook as tab 6.
void creatViewGaussJacobi(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
