/*
 * Converts one typed field with numeros::converterDecimal and, when that fails, stops through
 * numeros::falhar with the field name and the quoted text.
 */
#include "materiais/util/calculos/leitura.hpp"

#include <string>

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"

namespace materiais {

double numero(std::string_view texto, std::string_view campo)
{
    const auto valor = numeros::converterDecimal(texto);
    if (!valor)
        numeros::falhar(std::string(campo) + " não é um número: '" + std::string(texto) + "'");
    return *valor;
}

}  // namespace materiais
