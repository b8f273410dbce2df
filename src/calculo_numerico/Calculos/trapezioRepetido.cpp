/*
 * Implements the composite trapezoid rule behind two entry points. Tabulated values are integrated
 * with a step taken from the typed limits. A typed function is handed to the shared
 * `integrarFuncao` helper together with this rule. Both entry points report under the same method
 * name.
 */
#include "calculo_numerico/Calculos/trapezioRepetido.hpp"

namespace calculo_numerico {

namespace {

// Method name handed to the shared result builders, so both entry points report under the same
// name.
constexpr std::string_view metodo = "do Trapézio Repetido";

}  // namespace

double regraTrapezio(double h, const std::vector<double>& F)
{
    // N is the number of subintervals. For example, F = {1, 2, 3} and h = 0.5 give 0.5 · (1 + 3) /
    // 2 + 0.5 · 2 = 2.
    const std::size_t N = F.size() - 1;
    double interior = 0.0;
    for (std::size_t i = 1; i < N; ++i)
        interior += F[i];
    return h * (F[0] + F[N]) / 2 + h * interior;
}

ResultadoIntegracao trapezioDiscreto(std::string_view coordenadasX, std::string_view coordenadasY,
                                     std::string_view limiteSuperior,
                                     std::string_view limiteInferior)
{
    const std::vector<double> X = lerLista(coordenadasX);
    const std::vector<double> Y = lerLista(coordenadasY);
    // The lower limit comes from the last parameter, even though it is read before the upper one.
    const double a = lerNumero(limiteInferior);
    const double b = lerNumero(limiteSuperior);
    const std::vector<double> F = valoresTabelados(X, Y);
    // The step comes from the limits and the count of values, not from the spacing of X. For
    // example, a = 0, b = 2 and 5 values give h = 0.5.
    const double h = (b - a) / static_cast<double>(F.size() - 1);
    return resultadoIntegracao(metodo, regraTrapezio(h, F), cabecalhoDiscreto,
                               abscissas(a, b, F.size()), F);
}

ResultadoIntegracao trapezioRepetido(std::string_view funcao, std::string_view limiteSuperior,
                                     std::string_view limiteInferior,
                                     std::string_view subintervalos)
{
    // Passes this rule as the integrand's formula; sampling f and building the result happen in
    // the shared helper.
    return integrarFuncao(regraTrapezio, metodo, funcao, limiteSuperior, limiteInferior,
                          subintervalos);
}

}  // namespace calculo_numerico
