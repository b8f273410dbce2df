/*
 * False position: reads the same inputs as bisection, without echoing them, and hands the interval
 * loop the chord's x-intercept as its point rule.
 */
#include "calculo_numerico/Calculos/cordas.hpp"

#include "calculo_numerico/Calculos/intervalo.hpp"
#include "shell/numeros/falha.hpp"

namespace calculo_numerico {

namespace {

double pontoDaCorda(double a, double b, double fa, double fb)
{
    // Zero of the line through (a, fa) and (b, fb): a = 0, b = 2, fa = −1, fb = 3 gives (0 + 2) /
    // 4 = 0.5.
    return numeros::dividir(a * fb - b * fa, fb - fa);
}

}  // namespace

ResultadoRaiz cordas(std::string_view funcao, std::string_view limite_inferior,
                     std::string_view limite_superior, std::string_view n_iteracoes,
                     std::string_view tolerancia, std::ostream& saida)
{
    intervalo::Entrada entrada{lerFuncao(funcao), 0, 0, 0, 0};
    entrada.a = lerNumero(limite_inferior);
    entrada.b = lerNumero(limite_superior);
    entrada.n = lerInteiro(n_iteracoes);
    entrada.tolerancia = lerNumero(tolerancia);
    return intervalo::iterar(
        entrada, {pontoDaCorda, "Erro: A Função tem o mesmo sinal nos pontos a e b!", 6}, saida);
}

}  // namespace calculo_numerico
