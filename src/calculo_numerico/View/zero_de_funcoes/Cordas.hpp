#pragma once
#include "calculo_numerico/View/zero_de_funcoes/PaginaZero.hpp"

#include <string_view>

class QTabWidget;

namespace calculo_numerico {

namespace Cordas {

// The "Cordas" page (tab 2).
class Criar : public zero_de_funcoes::PaginaZero {
public:
    explicit Criar(QTabWidget* TNotebook1);
};

// Hands the page's texts to the method and shows what it gives; a failure leaves
// the result area as it was and opens no plot window.
void calcular(std::string_view funcao, std::string_view limite_inferior,
              std::string_view limite_superior, std::string_view n_iteracoes,
              std::string_view tolerancia, widgets::AreaTexto* text_resultados);

}  // namespace Cordas

// Adds the page to the notebook as tab 2.
void creatViewCordas(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
