/*
 * Runs the secant method on a typed function and returns the iteration table together with an
 * optional plot. The text inputs are parsed and f is evaluated at both estimates before anything
 * is printed, so a bad input throws with no output. Each row is written to `saida` and appended to
 * the returned text at the same moment. The loop stops on an exact zero, on |f(xi)| below the
 * tolerance, or on the last allowed iteration.
 */
#include "calculo_numerico/Calculos/secante.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

#include <cmath>
#include <ostream>
#include <string>

namespace calculo_numerico {

namespace {

constexpr std::string_view cabecalho =
    "interação    x0          x1          (xi)        f(xi)    Tolerância";

}  // namespace

ResultadoRaiz secante(std::string_view funcao, std::string_view x0_, std::string_view x1_,
                      std::string_view n_iteracoes, std::string_view tolerancia,
                      std::ostream& saida)
{
    const Expressao f = lerFuncao(funcao);
    double x0 = lerNumero(x0_);
    double x1 = lerNumero(x1_);
    const long long n = lerInteiro(n_iteracoes);
    const double tol = lerNumero(tolerancia);
    double f0 = avaliarFuncao(f, x0);
    double f1 = avaliarFuncao(f, x1);

    std::string texto = std::string(cabecalho) + "\n";
    saida << cabecalho << '\n';
    bool temLinha = false;
    double xi = 0;
    for (long long i = 1; i <= n; ++i) {
        // This is the secant intersection. For f(x) = x² − 2 with x0 = 1 and x1 = 2, f0 = −1 and
        // f1 = 2, so xi = (2 + 2)/3 ≈ 1.3333. numeros::dividir throws when f1 = f0.
        xi = numeros::dividir(x0 * f1 - x1 * f0, f1 - f0);
        const double fxi = avaliarFuncao(f, xi);
        const std::string linha = linhaIteracao(i, x0, x1, xi, fxi);
        texto += linha;
        saida << linha;
        temLinha = true;
        if (fxi == 0) {
            const std::string fecho =
                "Uma solução exata x=" + numeros::fixo(xi, 6, 11) + " foi obtida\n";
            texto += fecho;
            saida << fecho;
            break;
        }
        // Meeting the tolerance ends the loop quietly: no closing sentence is added.
        if (std::fabs(fxi) < tol)
            break;
        if (i == n) {
            const std::string fecho = "Solução não obtida em " + numeros::inteiro(n) + " iterações";
            texto += fecho;
            saida << fecho << '\n';
            break;
        }
        // The newer estimate and its value shift into the older slots, so each step needs only one
        // new evaluation.
        x0 = x1;
        x1 = xi;
        f0 = f1;
        f1 = fxi;
    }
    // With n ≤ 0 the loop never runs, so there is no root to centre a plot on.
    if (!temLinha)
        return ResultadoRaiz{std::move(texto), std::nullopt};
    return ResultadoRaiz{std::move(texto), graficoRaiz(f, xi - 3, xi + 3, xi)};
}

}  // namespace calculo_numerico
