#include "materiais/util/calculos/arredondamento.hpp"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <string>

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

namespace materiais {

namespace mp = boost::multiprecision;

double arredondar(double valor, int casas)
{
    if (!std::isfinite(valor))
        return valor;
    // fixo of a finite double is always a plain decimal text.
    return *numeros::converterDecimal(numeros::fixo(valor, casas));
}

namespace {

// ±coef × 10^exp.
struct Decimal {
    bool negativo = false;
    mp::cpp_int coef;
    long long exp = 0;
};

// Beyond these decimal positions a term cannot change a sum rounded to three
// decimals with 1.65 × sd (whose exact value has at most 1076 decimals), nor keep
// the sum inside the range of a double; they keep the big integers small whatever
// the user types.
constexpr long long posicaoMaxima = 400;
constexpr long long posicaoMinima = -1200;

bool branco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// fck as an exact decimal; `infinito` tells that its magnitude exceeds any
// double. Only called on a text that reads as a plain decimal.
Decimal lerDecimal(std::string_view t, bool& infinito)
{
    while (!t.empty() && branco(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && branco(t.back()))
        t.remove_suffix(1);
    Decimal d;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        d.negativo = t[i++] == '-';
    std::string digitos;
    long long casas = 0;
    bool depoisDoPonto = false;
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        if (t[i] == '.') {
            depoisDoPonto = true;
            continue;
        }
        if (digitos.empty() && t[i] == '0') {
            if (depoisDoPonto)
                ++casas;  // leading zeros after the point still shift the value
            continue;
        }
        digitos += t[i];
        if (depoisDoPonto)
            ++casas;
    }
    long long exp10 = 0;
    if (i < t.size()) {
        ++i;
        bool negativo = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            negativo = t[i++] == '-';
        for (; i < t.size(); ++i)
            if (exp10 < 1000000000000LL)  // saturates far outside any double
                exp10 = exp10 * 10 + (t[i] - '0');
        if (negativo)
            exp10 = -exp10;
    }
    d.exp = exp10 - casas;
    while (!digitos.empty() && digitos.back() == '0') {
        digitos.pop_back();
        ++d.exp;
    }
    infinito = false;
    if (digitos.empty())
        return Decimal{};  // zero
    const long long primeira = d.exp + static_cast<long long>(digitos.size()) - 1;
    if (primeira > posicaoMaxima) {
        infinito = true;
        return d;
    }
    if (d.exp < posicaoMinima) {
        // Digits below posicaoMinima only decide on which side of a rounding tie the
        // sum lies: one non-zero digit right under the cut says the same.
        const long long manter = static_cast<long long>(digitos.size()) + d.exp - posicaoMinima;
        digitos = (manter > 0 ? digitos.substr(0, static_cast<std::size_t>(manter)) : std::string()) + "1";
        d.exp = posicaoMinima - 1;
    }
    d.coef = mp::cpp_int(digitos);
    return d;
}

// 1.65 × sd exactly: sd = m × 2^b with a whole m.
Decimal umVirgulaSessentaECincoVezes(double sd)
{
    Decimal d;
    if (sd == 0)
        return d;
    d.negativo = sd < 0;
    int b = 0;
    const double f = std::frexp(std::fabs(sd), &b);
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    b -= 53;
    mp::cpp_int coef = m;
    long long exp = 0;
    if (b >= 0) {
        coef <<= b;
    } else {
        coef *= mp::pow(mp::cpp_int(5), static_cast<unsigned>(-b));
        exp = b;
    }
    d.coef = coef * 165;
    d.exp = exp - 2;
    return d;
}

mp::cpp_int potencia10(long long n)
{
    return mp::pow(mp::cpp_int(10), static_cast<unsigned>(n));
}

}  // namespace

double somaDecimalFcj(std::string_view fck, double sd)
{
    if (!numeros::converterDecimal(fck))
        numeros::falhar("fck não é um número: '" + std::string(fck) + "'");
    if (!std::isfinite(sd))
        numeros::falhar("desvio padrão não finito");
    bool infinito = false;
    const Decimal a = lerDecimal(fck, infinito);
    if (infinito)
        return a.negativo ? -HUGE_VAL : HUGE_VAL;
    const Decimal b = umVirgulaSessentaECincoVezes(sd);

    const long long e = std::min(a.exp, b.exp);
    mp::cpp_int soma = a.coef * potencia10(a.exp - e);
    if (a.negativo)
        soma = -soma;
    mp::cpp_int parcela = b.coef * potencia10(b.exp - e);
    soma += b.negativo ? mp::cpp_int(-parcela) : parcela;

    // Whole number of thousandths, rounded half to even.
    const bool negativo = soma < 0;
    mp::cpp_int milesimos = mp::abs(soma);
    if (e >= -3) {
        milesimos *= potencia10(e + 3);
    } else {
        const mp::cpp_int divisor = potencia10(-3 - e);
        mp::cpp_int resto = milesimos % divisor;
        milesimos /= divisor;
        const mp::cpp_int dobro = resto * 2;
        if (dobro > divisor || (dobro == divisor && (milesimos & 1) != 0))
            ++milesimos;
    }
    std::string digitos = milesimos.str();
    if (digitos.size() < 4)
        digitos.insert(0, 4 - digitos.size(), '0');
    digitos.insert(digitos.size() - 3, ".");
    // A sum that rounds to zero from below keeps its sign, as a negative zero.
    return *numeros::converterDecimal((negativo ? "-" : "") + digitos);
}

}  // namespace materiais
