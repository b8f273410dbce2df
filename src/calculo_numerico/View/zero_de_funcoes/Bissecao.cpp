/*
 * Builds the bisection page as tab 1 from the shared root-finder layout, and sends its "Calcular"
 * press to the bisection method under the handler name "bissecao".
 */
#include "calculo_numerico/View/zero_de_funcoes/Bissecao.hpp"

#include "calculo_numerico/Calculos/bissecao.hpp"

namespace calculo_numerico {

namespace Bissecao {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {1, QStringLiteral(" Bisseção "),
                              QStringLiteral("Zero da função pelo método da bisseção."),
                              Bissecao::calcular})
{
}

// Of the four methods, only bisection also gets the result area's dotted object path.
// raizes_pagina_test expects that path on standard output as a line ending in "text_resultados".
void calcular(std::string_view funcao, std::string_view limite_inferior,
              std::string_view limite_superior, std::string_view n_iteracoes,
              std::string_view tolerancia, widgets::AreaTexto* text_resultados)
{
    zero_de_funcoes::executarMetodo("bissecao", text_resultados, [&] {
        return bissecao(funcao, limite_inferior, limite_superior, n_iteracoes, tolerancia,
                        zero_de_funcoes::nomeInterno(text_resultados));
    });
}

}  // namespace Bissecao

// Building the page is all that is needed; its constructor passes index 1 and the notebook to the
// shared skeleton.
void creatViewBissecao(QTabWidget* TNotebook1) { new Bissecao::Criar(TNotebook1); }

}  // namespace calculo_numerico
