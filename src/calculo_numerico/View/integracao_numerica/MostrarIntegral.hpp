#pragma once
// How both integration pages show a result: the table on standard output, then the
// text in the result area and on standard output. A failure anywhere before leaves
// the area and the output untouched and reports one line on standard error.
#include "calculo_numerico/Calculos/integracao_comum.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/widgets/texto.hpp"

#include <iostream>
#include <string_view>

namespace calculo_numerico {

template <class Regra>
void mostrarIntegral(std::string_view nome, widgets::AreaTexto* text_resultados, Regra&& regra)
{
    numeros::executar(nome, [&] {
        const ResultadoIntegracao r = regra();
        std::cout << r.tabela;
        text_resultados->escrever(QString::fromStdString(r.texto));
        std::cout << r.texto << std::endl;
    });
}

}  // namespace calculo_numerico
