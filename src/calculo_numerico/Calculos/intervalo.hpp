#pragma once
// The loop that bisection and false position share: both keep a bracket [a, b] with
// a sign change and differ only in where the new point falls and in two trace lines.
#include "calculo_numerico/Calculos/raizes.hpp"

#include <iosfwd>
#include <string_view>

namespace calculo_numerico::intervalo {

inline constexpr std::string_view cabecalho =
    "Iteração    a           b          (ci)        f(ci)       Tolerância";
inline constexpr std::string_view mesmoSinal =
    "Erro: A função tem o mesmo sinal nos pontos a e b!";

struct Variante {
    double (*novoPonto)(double a, double b, double fa, double fb);
    std::string_view mesmoSinalNaSaida;  // the trace's own wording of the same-sign error
    int casasRaizExataNaSaida;           // decimals of the exact root in the trace
};

struct Entrada {
    Expressao f;
    double a, b;
    long long n;
    double tolerancia;
};

ResultadoRaiz iterar(const Entrada& entrada, const Variante& variante, std::ostream& saida);

}  // namespace calculo_numerico::intervalo
