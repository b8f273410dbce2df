/*
 * Breaks a number of at least 2**-10 into a mantissa in (1, 2) and a power of two. It then derives
 * the biased exponent for 32 or 64 bits and the binary digits of the exponent and the fraction.
 * The result is formatted twice: as the returned text and, in a more compact layout, on the trace
 * stream. calcularRepresentacao makes every check before any digit is computed, so digitosDaFracao
 * only sees mantissas that are not powers of two.
 */
#include "calculo_numerico/Calculos/representacao_numerica_computador.hpp"

#include "calculo_numerico/Calculos/expressao.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace calculo_numerico {

namespace {

constexpr int menorExpoente = -10;
// Every finite double is below 2**1024: the search for the exponent ends there.
constexpr int maiorExpoente = 1024;
// A double's fraction has 52 binary digits; the loop never needs more.
constexpr int maximoDigitosFracao = 52;

std::string lista(const std::vector<int>& digitos)
{
    std::string texto = "[";
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0)
            texto += ", ";
        texto += static_cast<char>('0' + digitos[i]);
    }
    return texto + "]";
}

std::string cabecalhoPolarizado(int bits)
{
    return "Expoente Polarizado para " + std::to_string(bits) + " bits:";
}

// Collects the remainders of repeated halving and reverses them; p = 130 gives [1, 0, 0, 0, 0, 0,
// 1, 0]. Here p is at least 117, since the exponent is at least −10.
std::vector<int> digitosDoExpoente(int p)
{
    std::vector<int> restos{p % 2};
    int q = p / 2;
    restos.push_back(q % 2);
    while (q > 1) {
        q /= 2;
        restos.push_back(q % 2);
    }
    std::reverse(restos.begin(), restos.end());
    return restos;
}

std::vector<int> digitosDaFracao(double y)
{
    // For a mantissa in (1, 2) this is just y − 1. Each doubling shifts out one binary digit, and
    // the loop ends when f reaches exactly 1, so the last digit is always 1. Example y = 1.25: f =
    // 0.5 gives 0, then f = 1 gives 1, so the digits are [0, 1].
    double f = (y - 1) - std::floor(y - 1);
    std::vector<int> digitos;
    while (f != 1) {
        // Only a fraction of zero (a power of two) could run past 52 digits; it is
        // refused before, and the bound keeps the loop finite whatever comes in.
        if (static_cast<int>(digitos.size()) >= maximoDigitosFracao + 1)
            numeros::falhar("fração sem fim");
        f = 2 * f;
        digitos.push_back(static_cast<int>(std::floor(f)));
        if (f > 1)
            f = f - 1;
    }
    return digitos;
}

}  // namespace

Representacao calcularRepresentacao(double x, long long bits)
{
    if (!std::isfinite(x))
        numeros::falhar("número não finito");
    if (!(x >= std::ldexp(1.0, menorExpoente)))
        numeros::falhar("número abaixo de 2**-10");

    Representacao r;
    bool achou = false;
    // Exponents rise, so y falls, and the first y in [1, 2] wins. For x = 5 that is e = 2 with y =
    // 1.25; for x = 4 it is e = 1 with y = 2, which is refused below as a power of two.
    for (int e = menorExpoente; e <= maiorExpoente && !achou; ++e) {
        const double y = std::ldexp(x, -e);
        if (y >= 1 && y <= 2) {
            r.mantissa = y;
            r.expoente = e;
            achou = true;
        }
    }
    if (!achou)
        numeros::falhar("mantissa não encontrada");
    if (r.mantissa == 1 || r.mantissa == 2)
        numeros::falhar("potência exata de dois");

    const double M = r.mantissa - 1;
    // These bounds are 0.97·M and 1.03·M; for x = 5, M = 0.25 gives (0.2425, 0.2575).
    r.inferior = -M * (0.03 - 1);
    r.superior = M * (0.03 + 1);

    if (bits == 32) {
        // The 8-bit biased exponent of a single holds 254 at most for a finite number.
        if (r.expoente > 127)
            numeros::falhar("número grande demais para 32 bits: expoente normalizado " +
                            numeros::inteiro(r.expoente) + " (o máximo é 127)");
        r.expoentePolarizado = r.expoente + 127;
    } else if (bits == 64)
        r.expoentePolarizado = r.expoente + 1023;
    else
        numeros::falhar("número de bits diferente de 32 e 64");
    r.bits = static_cast<int>(bits);

    r.digitosExpoente = digitosDoExpoente(r.expoentePolarizado);
    r.digitosFracao = digitosDaFracao(r.mantissa);
    return r;
}

std::string textoRepresentacao(const Representacao& r)
{
    return "Mantissa:\n" + numeros::curto(r.mantissa) + "\n\n" +
           "Expoente Normalizado:\n" + numeros::inteiro(r.expoente) + "\n\n" +
           "Intervalo de confiança:\n(" + numeros::curto(r.inferior) + ", " +
           numeros::curto(r.superior) + ")\n\n" +
           cabecalhoPolarizado(r.bits) + "\n" + numeros::inteiro(r.expoentePolarizado) + "\n\n" +
           "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n" + lista(r.digitosExpoente) + "\n\n" +
           "BINÁRIO: MANTISSA (em ordem):\n" + lista(r.digitosFracao);
}

std::string representacaoBinaria(std::string_view numeroEntrada, std::string_view bits_,
                                 std::ostream& saida)
{
    const double x = lerNumero(numeroEntrada);
    const long long bits = lerInteiro(bits_);
    const Representacao r = calcularRepresentacao(x, bits);
    const std::string texto = textoRepresentacao(r);
    // Unlike the returned text, the trace has no blank lines and puts the interval ends on
    // separate lines. Both are built only after every reading and check has passed.
    saida << "Mantissa:\n"
          << numeros::curto(r.mantissa) << '\n'
          << "Expoente Normalizado:\n"
          << numeros::inteiro(r.expoente) << '\n'
          << "Intervalo de confiança:\n"
          << numeros::curto(r.inferior) << '\n'
          << numeros::curto(r.superior) << '\n'
          << cabecalhoPolarizado(r.bits) << '\n'
          << numeros::inteiro(r.expoentePolarizado) << '\n'
          << "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n"
          << lista(r.digitosExpoente) << '\n'
          << "BINÁRIO: MANTISSA (em ordem):\n"
          << lista(r.digitosFracao) << '\n';
    return texto;
}

}  // namespace calculo_numerico
