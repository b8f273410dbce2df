#pragma once
// The "Trapézio" page (tab 8): the composite rule over typed points or over a function.
#include "calculo_numerico/View/integracao_numerica/PaginaIntegracao.hpp"

namespace calculo_numerico::Trapezio {

class Criar : public PaginaIntegracao {
public:
    explicit Criar(QTabWidget* TNotebook1);
};

}  // namespace calculo_numerico::Trapezio

namespace calculo_numerico {

// Adds the "Trapézio" page to the notebook as tab 8.
void creatViewTrapezio(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
