/*
 * Turns a typed record text into a double through numeros::converterDecimal, and stops the
 * calculation with a message that names the field and quotes the text when it is not a number.
 */
#include "estruturas_de_madeira/util/calculos/Conversao.hpp"

#include <string>

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"

namespace estruturas_de_madeira {

double converter(std::string_view texto, std::string_view campo)
{
    const auto valor = numeros::converterDecimal(texto);
    if (!valor)
        numeros::falhar(std::string(campo) + " não é um número: \"" + std::string(texto) + "\"");
    return *valor;
}

}  // namespace estruturas_de_madeira
