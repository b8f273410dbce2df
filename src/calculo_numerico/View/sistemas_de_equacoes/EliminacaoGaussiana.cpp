/*
 * Builds tab 5 on the shared linear-system page without the sweep count, and connects its button
 * to getdados. getdados reads both areas through conteudoArea and hands them to calcular. calcular
 * converts and solves inside numeros::executar under the name "eliminacaoGaussiana", which the
 * error reports carry after their prefix.
 */
#include "calculo_numerico/View/sistemas_de_equacoes/EliminacaoGaussiana.hpp"

#include "calculo_numerico/Calculos/eliminacaoGaussiana.hpp"
#include "shell/numeros/falha.hpp"

#include <iostream>

namespace calculo_numerico::EliminacaoGaussiana {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaSistema(TNotebook1,
                    {.indice = 5,
                     .titulo = QStringLiteral(" Eliminação gaussiana "),
                     .cabecalho = QStringLiteral(
                         "Resolução de sistemas de equações pelo método da eliminação gaussiana."),
                     .comIteracoes = false})
{
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

void Criar::getdados()
{
    calcular(conteudoArea(entradas.entry_matriz_coefs),
             conteudoArea(entradas.entry_matriz_constantes), text_resultados);
}

void calcular(const std::string& matriz_coeficientes, const std::string& matriz_constantes,
              widgets::AreaTexto* text_resultados)
{
    // Nothing is written until both conversions and the solve have returned. A failure in any of
    // them therefore reaches numeros::executar before the result area or standard output is
    // touched.
    numeros::executar("eliminacaoGaussiana", [&] {
        const std::string texto = eliminacaoGaussiana(converterCoeficientes(matriz_coeficientes),
                                                      converterConstantes(matriz_constantes));
        text_resultados->escrever(QString::fromStdString(texto));
        // The text, a line break and endl's break: the "\n\n" that the tests expect after the
        // result.
        std::cout << texto << '\n' << std::endl;
    });
}

}  // namespace calculo_numerico::EliminacaoGaussiana

namespace calculo_numerico {

void creatViewElimGaussiana(QTabWidget* TNotebook1)
{
    new EliminacaoGaussiana::Criar(TNotebook1);
}

}  // namespace calculo_numerico
