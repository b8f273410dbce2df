#pragma once
#include "calculo_numerico/View/zero_de_funcoes/PaginaZero.hpp"

#include <string_view>

class QTabWidget;

namespace calculo_numerico {

namespace Secante {

// The "Secante" page (tab 4).
class Criar : public zero_de_funcoes::PaginaZero {
public:
    explicit Criar(QTabWidget* TNotebook1);
};

// Hands the page's texts to the method and shows what it gives; a failure leaves
// the result area as it was and opens no plot window.
void calcular(std::string_view funcao, std::string_view x0_, std::string_view x1_,
              std::string_view n_iteracoes, std::string_view tolerancia,
              widgets::AreaTexto* text_resultados);

}  // namespace Secante

// Adds the page to the notebook as tab 4.
void creatViewSecante(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
