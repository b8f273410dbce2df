/*
 * Builds the Newton page as tab 3 from the shared root-finder layout, and sends its "Calcular"
 * press to newton under the handler name "newton".
 */
#include "calculo_numerico/View/zero_de_funcoes/Newton.hpp"

#include "calculo_numerico/Calculos/newton.hpp"

namespace calculo_numerico {

namespace Newton {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {3, QStringLiteral(" Newton "),
                              QStringLiteral("Zero da função pelo método de newton."),
                              Newton::calcular})
{
}

// The upper-limit text is passed on even though the tests leave it empty for Newton; there the
// plot range is the root ± 3.
void calcular(std::string_view funcao, std::string_view limite_inferior,
              std::string_view limite_superior, std::string_view n_iteracoes,
              std::string_view tolerancia, widgets::AreaTexto* text_resultados)
{
    zero_de_funcoes::executarMetodo("newton", text_resultados, [&] {
        return newton(funcao, limite_inferior, limite_superior, n_iteracoes, tolerancia);
    });
}

}  // namespace Newton

void creatViewNewton(QTabWidget* TNotebook1) { new Newton::Criar(TNotebook1); }

}  // namespace calculo_numerico
