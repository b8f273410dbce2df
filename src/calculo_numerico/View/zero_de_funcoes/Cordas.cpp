/*
 * Builds the chord-method page as tab 2 from the shared root-finder layout, and sends its
 * "Calcular" press to cordas under the handler name "cordas".
 */
#include "calculo_numerico/View/zero_de_funcoes/Cordas.hpp"

#include "calculo_numerico/Calculos/cordas.hpp"

namespace calculo_numerico {

namespace Cordas {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {2, QStringLiteral(" Cordas "),
                              QStringLiteral("Zero da função pelo método das cordas."),
                              Cordas::calcular})
{
}

// The five texts reach cordas unparsed, so a number that cannot be read, such as "0,5", fails
// inside executarMetodo and leaves the previous result in place.
void calcular(std::string_view funcao, std::string_view limite_inferior,
              std::string_view limite_superior, std::string_view n_iteracoes,
              std::string_view tolerancia, widgets::AreaTexto* text_resultados)
{
    zero_de_funcoes::executarMetodo("cordas", text_resultados, [&] {
        return cordas(funcao, limite_inferior, limite_superior, n_iteracoes, tolerancia);
    });
}

}  // namespace Cordas

void creatViewCordas(QTabWidget* TNotebook1) { new Cordas::Criar(TNotebook1); }

}  // namespace calculo_numerico
