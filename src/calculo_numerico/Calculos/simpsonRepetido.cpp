/*
 * Composite Simpson integration, either over tabulated values with whole-number limits or over a
 * typed function. Both paths end in regraSimpson. The discrete path derives the step h from the
 * limits and the number of values, and rebuilds evenly spaced abscissas for the table.
 */
#include "calculo_numerico/Calculos/simpsonRepetido.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

namespace calculo_numerico {

namespace {

constexpr std::string_view metodo = "de Simpson Repetido";

}  // namespace

double regraSimpson(double h, const std::vector<double>& F)
{
    // An empty F makes this subtraction wrap to the largest size_t. That value is odd, so the
    // parity check refuses it as well.
    const std::size_t ultimo = F.size() - 1;
    if (ultimo % 2 != 0)
        numeros::falhar("a regra de Simpson precisa de um número par de intervalos (dados: " +
                        numeros::inteiro(static_cast<long long>(ultimo)) + ")");
    double S = 0.0;
    for (std::size_t i = 1; i < ultimo; ++i)
        S += (i % 2 == 1 ? 4 : 2) * F[i];
    // Example: F = {1, 4, 9} with h = 1 gives S = 16 and I = 26/3. That is exact for x² over [1,
    // 3].
    return h * (F[0] + F[ultimo] + S) / 3;
}

ResultadoIntegracao simpsonDiscreto(std::string_view coordenadasX, std::string_view coordenadasY,
                                    std::string_view limiteSuperior,
                                    std::string_view limiteInferior)
{
    const std::vector<double> X = lerLista(coordenadasX);
    const std::vector<double> Y = lerLista(coordenadasY);
    // The limits arrive upper first, but a is read from the lower one, so a ≤ b is not enforced.
    const long long a = lerInteiro(limiteInferior);
    const long long b = lerInteiro(limiteSuperior);
    const std::vector<double> F = valoresTabelados(X, Y);
    // The whole-number difference is formed exactly before it becomes a double.
    const double h = static_cast<double>(static_cast<__int128>(b) - a)
                     / static_cast<double>(F.size() - 1);
    return resultadoIntegracao(
        metodo, regraSimpson(h, F), cabecalhoDiscreto,
        abscissas(static_cast<double>(a), static_cast<double>(b), F.size()), F);
}

ResultadoIntegracao simpsonRepetido(std::string_view funcao, std::string_view limiteSuperior,
                                    std::string_view limiteInferior,
                                    std::string_view subintervalos)
{
    // The rule is handed over as a function, so the function path shares the same parity refusal.
    return integrarFuncao(regraSimpson, metodo, funcao, limiteSuperior, limiteInferior,
                          subintervalos);
}

}  // namespace calculo_numerico
