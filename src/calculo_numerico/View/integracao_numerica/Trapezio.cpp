/*
 * Builds the trapezoid page by giving PaginaIntegracao its tab index 8, its title and header, and
 * the two rule functions with the names they report under: trapezioDiscreto for typed points and
 * trapezioRepetido for a function. creatViewTrapezio only allocates the page and keeps no pointer
 * to it.
 */
#include "calculo_numerico/View/integracao_numerica/Trapezio.hpp"

#include "calculo_numerico/Calculos/trapezioRepetido.hpp"

namespace calculo_numerico::Trapezio {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaIntegracao(TNotebook1, {.indice = 8,
                                    .titulo = QStringLiteral(" Trapézio "),
                                    .cabecalho = QStringLiteral("Integração numérica pela regra do Trapézio."),
                                    .nomeDiscreto = "trapezioDiscreto",
                                    .discreto = trapezioDiscreto,
                                    .nomeRepetido = "trapezioRepetido",
                                    .repetido = trapezioRepetido})
{
}

}  // namespace calculo_numerico::Trapezio

namespace calculo_numerico {

void creatViewTrapezio(QTabWidget* TNotebook1)
{
    new Trapezio::Criar(TNotebook1);
}

}  // namespace calculo_numerico
