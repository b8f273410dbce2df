/*
 * Bisection root search: echoes the input texts to the trace, reads the function, bounds,
 * iteration count and tolerance, and hands the interval loop the midpoint as its point rule.
 */
#include "calculo_numerico/Calculos/bissecao.hpp"

#include "calculo_numerico/Calculos/intervalo.hpp"

#include <ostream>

namespace calculo_numerico {

namespace {

// Same four-argument shape as the chord rule so both fit the shared loop; the function values are
// ignored.
double pontoMedio(double a, double b, double, double)
{
    return (a + b) / 2;
}

}  // namespace

ResultadoRaiz bissecao(std::string_view funcao, std::string_view limite_inferior,
                       std::string_view limite_superior, std::string_view n_iteracoes,
                       std::string_view tolerancia, std::string_view nomeResultados,
                       std::ostream& saida)
{
    // Echoed before any reading, so a text that fails to parse still shows in the trace.
    saida << "Dados de entrada:\n"
          << funcao << '\n'
          << limite_inferior << '\n'
          << limite_superior << '\n'
          << n_iteracoes << '\n'
          << tolerancia << '\n'
          << nomeResultados << '\n';
    intervalo::Entrada entrada{lerFuncao(funcao), 0, 0, 0, 0};
    entrada.a = lerNumero(limite_inferior);
    entrada.b = lerNumero(limite_superior);
    entrada.n = lerInteiro(n_iteracoes);
    entrada.tolerancia = lerNumero(tolerancia);
    return intervalo::iterar(entrada, {pontoMedio, intervalo::mesmoSinal, 4}, saida);
}

}  // namespace calculo_numerico
