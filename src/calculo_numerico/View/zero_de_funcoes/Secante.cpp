/*
 * Builds the secant page as tab 4 from the shared root-finder layout, and sends its "Calcular"
 * press to secante under the handler name "secante".
 */
#include "calculo_numerico/View/zero_de_funcoes/Secante.hpp"

#include "calculo_numerico/Calculos/secante.hpp"

namespace calculo_numerico {

namespace Secante {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {4, QStringLiteral(" Secante "),
                              QStringLiteral("Zero da função pelo método da secante."),
                              Secante::calcular})
{
}

// The page's lower- and upper-limit entries arrive here as x0_ and x1_, the secant method's two
// starting points.
void calcular(std::string_view funcao, std::string_view x0_, std::string_view x1_,
              std::string_view n_iteracoes, std::string_view tolerancia,
              widgets::AreaTexto* text_resultados)
{
    zero_de_funcoes::executarMetodo("secante", text_resultados, [&] {
        return secante(funcao, x0_, x1_, n_iteracoes, tolerancia);
    });
}

}  // namespace Secante

void creatViewSecante(QTabWidget* TNotebook1) { new Secante::Criar(TNotebook1); }

}  // namespace calculo_numerico
