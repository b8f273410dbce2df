/*
 * Makes the Simpson page by handing PaginaIntegracao a rule record. The record holds tab 9, the
 * page titles, and simpsonDiscreto and simpsonRepetido, each with the name under which its
 * failures are reported.
 */
#include "calculo_numerico/View/integracao_numerica/Simpson.hpp"

#include "calculo_numerico/Calculos/simpsonRepetido.hpp"

namespace calculo_numerico::Simpson {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaIntegracao(TNotebook1, {.indice = 9,
                                    .titulo = QStringLiteral(" Simpson "),
                                    .cabecalho = QStringLiteral("Integração numérica pela regra de Simpson."),
                                    .nomeDiscreto = "simpsonDiscreto",
                                    .discreto = simpsonDiscreto,
                                    .nomeRepetido = "simpsonRepetido",
                                    .repetido = simpsonRepetido})
{
}

}  // namespace calculo_numerico::Simpson

namespace calculo_numerico {

void creatViewSimpson(QTabWidget* TNotebook1)
{
    // The pointer is not kept; the page is reached afterwards through the notebook.
    new Simpson::Criar(TNotebook1);
}

}  // namespace calculo_numerico
