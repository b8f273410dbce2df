#pragma once
// How a calculation stops. C++ arithmetic does not stop by itself on a zero
// divisor, the square root of a negative or an overflow, so calculations use these
// checked operations at the steps where they must stop. The handler that started
// the calculation catches Falha, writes one line on standard error and leaves the
// window as it is at that moment (what was already written stays).
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numeros {

struct Falha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void falhar(const std::string& motivo);

double dividir(double a, double b);        // stops on b == 0
double raiz(double x);                     // stops on x < 0 (and NaN)
double logaritmo(double x);                // natural log; stops on x <= 0
double logaritmo10(double x);              // stops on x <= 0
double potencia(double base, double exp);  // stops where a ** b has no real finite value
double finito(double x);                   // stops on an overflow (inf or nan)

// Writes the one-line report of a handler that stopped.
void reportar(std::string_view onde, std::string_view motivo);

// Runs a handler body; a Falha or any other exception ends it with a report.
// Returns whether the body ran to its end.
template <class F>
bool executar(std::string_view onde, F&& corpo)
{
    try {
        corpo();
        return true;
    } catch (const std::exception& e) {
        reportar(onde, e.what());
    }
    return false;
}

}  // namespace numeros
