/*
 * Builds tab 6 on the shared linear-system page with the sweep count, and wires its button to
 * getdados. getdados passes both area texts and the raw count text to calcular. calcular runs
 * gaussJacobi inside numeros::executar under the name "gaussJacobi", so any failure in conversion
 * or iteration stops before anything is written.
 */
#include "calculo_numerico/View/sistemas_de_equacoes/GaussJacobi.hpp"

#include "calculo_numerico/Calculos/Aula5_Gauss_Jacobi.hpp"
#include "shell/numeros/falha.hpp"

#include <iostream>

namespace calculo_numerico::GaussJacobi {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaSistema(TNotebook1,
                    {.indice = 6,
                     .titulo = QStringLiteral(" Gauss Jacobi "),
                     .cabecalho = QStringLiteral(
                         "Resolução de sistemas de equações pelo método de Gauss Jacobi."),
                     .comIteracoes = true})
{
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

void Criar::getdados()
{
    // The count goes on as plain text. The tests show that "2.5" and an empty count are refused
    // further on, leaving the result as it was.
    calcular(conteudoArea(entradas.entry_matriz_coefs),
             conteudoArea(entradas.entry_matriz_constantes),
             entradas.entry_itercoes->text().toStdString(), text_resultados);
}

void calcular(const std::string& matriz_coeficientes, const std::string& matriz_constantes,
              const std::string& nIteracoes, widgets::AreaTexto* text_resultados)
{
    numeros::executar("gaussJacobi", [&] {
        const std::string texto = gaussJacobi(converterCoeficientes(matriz_coeficientes),
                                              converterConstantes(matriz_constantes), nIteracoes);
        // Standard output gets the text and a break before the area is filled, and one more break
        // after it. That makes the same "\n\n" ending the elimination page writes.
        std::cout << texto << std::endl;
        text_resultados->escrever(QString::fromStdString(texto));
        std::cout << std::endl;
    });
}

}  // namespace calculo_numerico::GaussJacobi

namespace calculo_numerico {

void creatViewGaussJacobi(QTabWidget* TNotebook1)
{
    new GaussJacobi::Criar(TNotebook1);
}

}  // namespace calculo_numerico
