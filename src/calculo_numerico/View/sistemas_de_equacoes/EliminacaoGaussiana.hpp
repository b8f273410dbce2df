#pragma once
// The "Eliminação gaussiana" page (tab 5).
#include "calculo_numerico/View/sistemas_de_equacoes/PaginaSistema.hpp"

#include <string>

class QTabWidget;

namespace calculo_numerico::EliminacaoGaussiana {

class Criar : public PaginaSistema {
public:
    explicit Criar(QTabWidget* TNotebook1);

private:
    void getdados();
};

// Converts the two area texts, solves, and shows the solution; on any failure the
// result area keeps what it had.
void calcular(const std::string& matriz_coeficientes, const std::string& matriz_constantes,
              widgets::AreaTexto* text_resultados);

}  // namespace calculo_numerico::EliminacaoGaussiana

namespace calculo_numerico {

// Adds the "Eliminação gaussiana" page to the notebook as tab 5.
void creatViewElimGaussiana(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
