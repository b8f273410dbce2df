#pragma once
// The "Simpson" page (tab 9): the composite rule over typed points or over a function.
#include "calculo_numerico/View/integracao_numerica/PaginaIntegracao.hpp"

namespace calculo_numerico::Simpson {

class Criar : public PaginaIntegracao {
public:
    explicit Criar(QTabWidget* TNotebook1);
};

}  // namespace calculo_numerico::Simpson

namespace calculo_numerico {

// Adds the "Simpson" page to the notebook as tab 9.
void creatViewSimpson(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
