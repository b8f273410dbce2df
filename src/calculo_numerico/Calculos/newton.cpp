/*
 * Newton's iteration with the symbolic derivative of f. Each row is written both to the result
 * text and to the trace stream, and the plot is drawn around the final estimate only when it met
 * the tolerance.
 */
#include "calculo_numerico/Calculos/newton.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

#include <cmath>
#include <ostream>
#include <string>

namespace calculo_numerico {

namespace {

constexpr std::string_view cabecalho = "Interação    Xi       f(Xi)    Tolerância";

std::string linhaNewton(long long i, double xi, double fxi)
{
    using numeros::fixo;
    return numeros::inteiro(i, 3) + "    " + fixo(xi, 4, 11) + " " + fixo(fxi, 4, 11) + " " +
           fixo(std::fabs(fxi), 4, 11) + "\n";
}

}  // namespace

ResultadoRaiz newton(std::string_view funcao, std::string_view limite_inferior,
                     std::string_view /*limite_superior*/, std::string_view n_iteracoes,
                     std::string_view tolerancia, std::ostream& saida)
{
    // The header reaches the trace before any input is read, so a failed reading leaves only the
    // header there.
    saida << cabecalho << '\n';
    const Expressao f = lerFuncao(funcao);
    const Expressao derivada = derivarFuncao(f);
    double x = lerNumero(limite_inferior);
    const long long n = lerInteiro(n_iteracoes);
    const double tol = lerNumero(tolerancia);

    std::string texto = std::string(cabecalho) + "\n";
    bool convergiu = false;
    for (long long i = 1; i <= n; ++i) {
        // Example: f = x**2 − 2 from x = 1 gives 1 − (−1)/2 = 1.5, and the row then shows f(1.5) =
        // 0.25.
        const double xi = x - numeros::dividir(avaliarFuncao(f, x), avaliarFuncao(derivada, x));
        const double fxi = avaliarFuncao(f, xi);
        const std::string linha = linhaNewton(i, xi, fxi);
        texto += linha;
        saida << linha;
        x = xi;
        if (std::fabs(fxi) < tol) {
            convergiu = true;
            break;
        }
    }
    if (!convergiu) {
        const std::string fecho =
            "A solução não foi obtida em " + numeros::inteiro(n) + " iterações.\n";
        texto += fecho;
        saida << fecho;
        // With n below 1 the loop never runs, and this closing line follows the header directly.
        return ResultadoRaiz{std::move(texto), std::nullopt};
    }
    return ResultadoRaiz{std::move(texto), graficoRaiz(f, x - 3, x + 3, x)};
}

}  // namespace calculo_numerico
