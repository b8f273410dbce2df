/*
 * Runs the bracketing loop that bisection and false position share. The Variante picks each new
 * point, and every row goes both into the returned text and to the trace stream. The bracket
 * shrinks to the half where f changes sign until f(c) is zero, drops below the tolerance, or the
 * iterations run out. The plot then covers the last row's bracket.
 */
#include "calculo_numerico/Calculos/intervalo.hpp"

#include "shell/numeros/texto.hpp"

#include <cmath>
#include <ostream>
#include <string>

namespace calculo_numerico::intervalo {

ResultadoRaiz iterar(const Entrada& entrada, const Variante& variante, std::ostream& saida)
{
    const Expressao& f = entrada.f;
    double a = entrada.a;
    double b = entrada.b;
    double fa = avaliarFuncao(f, a);
    double fb = avaliarFuncao(f, b);
    double c = 0;
    // The plot spans the bracket of the last row; before any row, the typed limits.
    double inicioGrafico = a;
    double fimGrafico = b;

    std::string texto;
    // Only a strictly positive product is refused, so a zero endpoint still enters the loop. On
    // refusal c stays 0, and the marker sits at 0 over the typed limits.
    if (fa * fb > 0) {
        texto = std::string(mesmoSinal);
        saida << variante.mesmoSinalNaSaida << '\n';
    } else {
        texto = std::string(cabecalho) + "\n";
        saida << cabecalho << '\n';
        for (long long i = 1; i <= entrada.n; ++i) {
            c = variante.novoPonto(a, b, fa, fb);
            const double fc = avaliarFuncao(f, c);
            const std::string linha = linhaIteracao(i, a, b, c, fc);
            texto += linha;
            saida << linha;
            inicioGrafico = a;
            fimGrafico = b;
            if (fc == 0) {
                texto += "Uma solução exata x=" + numeros::fixo(c, 4, 11) + " foi obtida";
                saida << "Uma solução exata x="
                      << numeros::fixo(c, variante.casasRaizExataNaSaida, 11) << " foi obtida\n";
                break;
            }
            if (std::fabs(fc) < entrada.tolerancia)
                break;
            // This is checked after the tolerance test, so meeting the tolerance on the last
            // iteration gives no failure line.
            if (i == entrada.n) {
                const std::string fecho =
                    "Solução não obtida em " + numeros::inteiro(entrada.n) + " iterações";
                texto += fecho;
                saida << fecho << '\n';
                break;
            }
            // A negative product puts the sign change in [a, c]; otherwise it lies in [c, b].
            if (fa * fc < 0) {
                b = c;
                fb = fc;
            } else {
                a = c;
                fa = fc;
            }
        }
    }
    return ResultadoRaiz{std::move(texto), graficoRaiz(f, inicioGrafico, fimGrafico, c)};
}

}  // namespace calculo_numerico::intervalo
