/*
 * Writes doubles and whole numbers as text that ignores the C locale. fixo and inteiro format with
 * {fmt}, then alinhar pads the result on the left. curto takes the shortest scientific digits from
 * to_chars and lays them out itself. Both double writers send inf and NaN to naoFinito first.
 */
#include "shell/numeros/texto.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace numeros {

namespace {

std::string naoFinito(double valor)
{
    if (std::isnan(valor))
        return "nan";
    // Any NaN reads as nan whatever its sign bit; only infinities keep a sign.
    return valor < 0 ? "-inf" : "inf";
}

std::string alinhar(std::string texto, int largura)
{
    // Only pads: text already largura wide or wider comes back unchanged, and so does any text
    // when largura is 0.
    if (static_cast<int>(texto.size()) < largura)
        texto.insert(0, static_cast<std::size_t>(largura) - texto.size(), ' ');
    return texto;
}

}  // namespace

std::string fixo(double valor, int casas)
{
    if (!std::isfinite(valor))
        return naoFinito(valor);
    // {fmt} formats the exact binary value with ties to even and keeps the sign of -0.0.
    return fmt::format("{:.{}f}", valor, casas);
}

std::string fixo(double valor, int casas, int largura)
{
    return alinhar(fixo(valor, casas), largura);
}

std::string inteiro(long long valor, int largura)
{
    return alinhar(fmt::format("{}", valor), largura);
}

std::string curto(double valor)
{
    if (!std::isfinite(valor))
        return naoFinito(valor);

    // to_chars in scientific form gives the shortest round-trip digits; the layout
    // (positional or exponent) is the program's own.
    char buf[64];
    auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific);
    (void)erro;
    std::string sci(buf, fim);

    std::string sinal;
    if (!sci.empty() && sci[0] == '-') {
        sinal = "-";
        sci.erase(0, 1);
    }
    const auto posE = sci.find('e');
    std::string digitos = sci.substr(0, posE);
    const int expoente = std::atoi(sci.c_str() + posE + 1);
    if (auto ponto = digitos.find('.'); ponto != std::string::npos)
        digitos.erase(ponto, 1);

    // Exponent form keeps at least two exponent digits: 1e16 gives "1e+16" and 0.00001 gives
    // "1e-05".
    if (expoente < -4 || expoente > 15) {
        std::string mantissa = digitos.substr(0, 1);
        if (digitos.size() > 1)
            mantissa += "." + digitos.substr(1);
        const int absExp = std::abs(expoente);
        return sinal + mantissa + "e" + (expoente < 0 ? "-" : "+") + (absExp < 10 ? "0" : "") +
               std::to_string(absExp);
    }

    const int n = static_cast<int>(digitos.size());
    // 0.0001234 arrives as digits "1234" with exponent -4, so the result is "0.", then three
    // zeros, then the digits.
    if (expoente < 0)
        return sinal + "0." + std::string(static_cast<std::size_t>(-expoente - 1), '0') + digitos;
    // 7400 arrives as "74" with exponent 3, so two zeros are added and ".0" marks a whole value.
    if (expoente + 1 >= n)
        return sinal + digitos + std::string(static_cast<std::size_t>(expoente + 1 - n), '0') + ".0";
    return sinal + digitos.substr(0, static_cast<std::size_t>(expoente + 1)) + "." +
           digitos.substr(static_cast<std::size_t>(expoente + 1));
}

}  // namespace numeros
