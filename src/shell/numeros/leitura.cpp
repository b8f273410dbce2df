/*
 * Typed text becomes a number without the process locale: aparar strips ASCII blanks, formaDecimal
 * or a digit loop checks the whole shape, and only then does from_chars convert. The sign is taken
 * off before from_chars and put back at the end. A decimal text too large or too small for a
 * double becomes a signed infinity or zero, judged from its digits and exponent.
 */
#include "shell/numeros/leitura.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace numeros {

namespace {

bool branco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view aparar(std::string_view t)
{
    while (!t.empty() && branco(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && branco(t.back()))
        t.remove_suffix(1);
    return t;
}

bool digito(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the whole text against sign? digits [. digits] [(e|E) sign? digits].
bool formaDecimal(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t antes = 0, depois = 0;
    while (i < t.size() && digito(t[i])) {
        ++i;
        ++antes;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && digito(t[i])) {
            ++i;
            ++depois;
        }
    }
    // Digits are needed on at least one side of the point: ".5" and "5." pass, "." and "e3" fail.
    if (antes + depois == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exp = 0;
        while (i < t.size() && digito(t[i])) {
            ++i;
            ++exp;
        }
        // An exponent marker needs digits, so "1e" and "1e+" fail.
        if (exp == 0)
            return false;
    }
    return i == t.size();
}

}  // namespace

std::optional<double> converterDecimal(std::string_view texto)
{
    std::string_view t = aparar(texto);
    if (!formaDecimal(t))
        return std::nullopt;
    // from_chars does not accept a leading '+', so both signs are removed here and the negation is
    // done afterwards.
    const bool negativo = t.front() == '-';
    if (t.front() == '+' || t.front() == '-')
        t.remove_prefix(1);
    double valor = 0;
    // from_chars rounds correctly and, for out-of-range texts, reports result_out_of_range
    // without setting a value: those read as the infinity or zero that the text denotes.
    auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
    if (fim != t.data() + t.size())
        return std::nullopt;
    if (erro == std::errc::result_out_of_range) {
        // Decide overflow versus underflow by the decimal exponent of the text.
        std::size_t posE = t.find_first_of("eE");
        long long exp10 = 0;
        std::string_view mant = t.substr(0, posE);
        if (posE != std::string_view::npos) {
            std::string_view e = t.substr(posE + 1);
            bool neg = !e.empty() && e.front() == '-';
            if (!e.empty() && (e.front() == '+' || e.front() == '-'))
                e.remove_prefix(1);
            for (char c : e) {
                exp10 = exp10 * 10 + (c - '0');
                // The loop stops accumulating once the exponent passes 100000, so a very long
                // exponent cannot overflow exp10.
                if (exp10 > 100000)
                    break;
            }
            if (neg)
                exp10 = -exp10;
        }
        // Position of the first non-zero digit relative to the point.
        std::size_t ponto = mant.find('.');
        std::size_t inteiros = ponto == std::string_view::npos ? mant.size() : ponto;
        long long magnitude = 0;
        bool achou = false;
        for (std::size_t i = 0; i < mant.size(); ++i) {
            if (mant[i] == '.' || mant[i] == '0')
                continue;
            // The power of ten of the first non-zero digit: "1234.5" gives 4 - 0 - 1 = 3, and
            // "0.005" gives 1 - 4 - 0 = -3.
            magnitude = static_cast<long long>(inteiros) - static_cast<long long>(i) - (i > inteiros ? 0 : 1);
            achou = true;
            break;
        }
        if (!achou)
            valor = 0.0;
        else
            valor = (magnitude + exp10 > 0) ? HUGE_VAL : 0.0;
    }
    return negativo ? -valor : valor;
}

std::optional<long long> converterInteiro(std::string_view texto)
{
    std::string_view t = aparar(texto);
    bool negativo = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty())
        return std::nullopt;
    // Every character after the sign must be a digit, so "1.0" or "12a" is refused rather than
    // read in part.
    for (char c : t)
        if (!digito(c))
            return std::nullopt;
    unsigned long long valor = 0;
    auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
    if (erro != std::errc() || fim != t.data() + t.size())
        return std::nullopt;
    constexpr unsigned long long limite = 9223372036854775807ULL;
    // A negative value may go one past the positive limit, so that -9223372036854775808 is still
    // accepted.
    if (valor > limite + (negativo ? 1 : 0))
        return std::nullopt;
    // The smallest long long is built as -limite - 1, because 2^63 cannot be cast to long long and
    // then negated.
    if (negativo)
        return valor == limite + 1 ? (-static_cast<long long>(limite) - 1) : -static_cast<long long>(valor);
    return static_cast<long long>(valor);
}

}  // namespace numeros
