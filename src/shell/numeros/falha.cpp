/*
 * Each checked operation tests its operands before calling <cmath> and throws Falha through falhar
 * with a reason; reportar writes the one line that executar prints when a handler stops.
 */
#include "shell/numeros/falha.hpp"

#include <iostream>

namespace numeros {

void falhar(const std::string& motivo)
{
    throw Falha(motivo);
}

double dividir(double a, double b)
{
    if (b == 0.0)
        falhar("divisão por zero");
    return a / b;
}

double raiz(double x)
{
    // Written as !(x >= 0.0) so that NaN, which fails every comparison, stops too.
    if (!(x >= 0.0))
        falhar("raiz quadrada de número negativo");
    return std::sqrt(x);
}

double logaritmo(double x)
{
    if (!(x > 0.0))
        falhar("logaritmo de número não positivo");
    return std::log(x);
}

double logaritmo10(double x)
{
    if (!(x > 0.0))
        falhar("logaritmo de número não positivo");
    return std::log10(x);
}

double potencia(double base, double exp)
{
    if (base == 0.0 && exp < 0.0)
        falhar("zero elevado a potência negativa");
    // An infinite exponent is let through to pow, which gives zero or infinity; pow(-8, 1.0/3)
    // would be NaN.
    if (base < 0.0 && std::isfinite(exp) && exp != std::floor(exp))
        falhar("base negativa com expoente fracionário");
    const double r = std::pow(base, exp);
    // Only an overflow from finite operands stops: pow(10, 400) fails, pow(inf, 2) returns inf.
    if (std::isfinite(base) && std::isfinite(exp) && !std::isfinite(r))
        falhar("resultado fora do intervalo");
    return r;
}

double finito(double x)
{
    if (!std::isfinite(x))
        falhar("resultado fora do intervalo");
    return x;
}

void reportar(std::string_view onde, std::string_view motivo)
{
    std::cerr << "Quarvel: " << onde << ": " << motivo << std::endl;
}

}  // namespace numeros
