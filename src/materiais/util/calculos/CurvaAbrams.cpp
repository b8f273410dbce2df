/*
 * Turns a target strength fcj into a water/cement ratio by Abrams' law, fcj = k1 / k2^(a/c). It
 * solves this as a/c = (log k1 − log fcj) / log k2, using the pair of constants kept for each
 * cement class.
 */
#include "materiais/util/calculos/CurvaAbrams.hpp"

#include <string>

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

namespace materiais {

// Keys are the class in MPa, and each instance fills its own map.
CurvaAbrams::CurvaAbrams()
{
    coeficientes.emplace(26, ObjectConstantes(102.752, 14.656));
    coeficientes.emplace(29, ObjectConstantes(115.147, 15.254));
    coeficientes.emplace(32, ObjectConstantes(123.6097, 14.971));
    coeficientes.emplace(35, ObjectConstantes(135.491, 15.38));
    coeficientes.emplace(38, ObjectConstantes(149.4405, 15.881));
    coeficientes.emplace(41, ObjectConstantes(155.954, 15.258));
    coeficientes.emplace(44, ObjectConstantes(165.008, 15.056));
}

double CurvaAbrams::fator_a_c(double fcj, std::string_view resistenciaCimento) const
{
    const auto classe = numeros::converterInteiro(resistenciaCimento);
    if (!classe)
        numeros::falhar("classe do cimento não é um número inteiro: '" + std::string(resistenciaCimento) + "'");
    const auto k = coeficientes.find(*classe);
    if (k == coeficientes.end())
        numeros::falhar("classe do cimento desconhecida: " + numeros::inteiro(*classe));
    const ObjectConstantes& c = k->second;
    // Example: class 32 with fcj 31.6 gives (2.0921 − 1.4997) / 1.1752 ≈ 0.504.
    return (numeros::logaritmo10(c.k1) - numeros::logaritmo10(fcj)) / numeros::logaritmo10(c.k2);
}

}  // namespace materiais
