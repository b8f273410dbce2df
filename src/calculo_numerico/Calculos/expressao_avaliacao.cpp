/*
 * Evaluates compiled expression code: executar walks the instructions in order, keeping each value
 * in a per-thread buffer, and sends division, powers and the named functions through checks that
 * throw FalhaAvaliacao where IEEE arithmetic would give an infinity or not-a-number. Montador
 * builds that code, appending one instruction at a time and marking from its operands whether it
 * depends on x.
 */
#include "calculo_numerico/Calculos/expressao_codigo.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace calculo_numerico {

namespace {

[[noreturn]] void falhar(const std::string& motivo)
{
    throw FalhaAvaliacao(motivo);
}

double quociente(double u, double v)
{
    // Only an exactly zero divisor fails (−0.0 too); a tiny divisor can still give an infinity.
    if (v == 0.0)
        falhar("divisão por zero");
    return u / v;
}

double potencia(double base, double expoente)
{
    if (base == 0.0 && expoente < 0.0)
        falhar("zero elevado a potência negativa");
    // A not-a-number exponent is no whole number either.
    if (base < 0.0 && !std::isinf(expoente) && expoente != std::floor(expoente))
        falhar("base negativa com expoente fracionário");
    const double r = std::pow(base, expoente);
    // Overflow from finite operands fails, as 10 ** 400; an infinite or not-a-number operand
    // passes its result on.
    if (std::isfinite(base) && std::isfinite(expoente) && !std::isfinite(r))
        falhar("potência fora do intervalo");
    return r;
}

const char* nome(Op op)
{
    switch (op) {
    case Op::Sqrt: return "sqrt";
    case Op::Exp: return "exp";
    case Op::Log: return "log";
    // Both log forms report the same name.
    case Op::LogBase: return "log";
    case Op::Log10: return "log10";
    case Op::Log2: return "log2";
    case Op::Sin: return "sin";
    case Op::Cos: return "cos";
    case Op::Tan: return "tan";
    case Op::Asin: return "asin";
    case Op::Acos: return "acos";
    case Op::Atan: return "atan";
    case Op::Atan2: return "atan2";
    case Op::Sinh: return "sinh";
    case Op::Cosh: return "cosh";
    case Op::Tanh: return "tanh";
    case Op::Asinh: return "asinh";
    case Op::Acosh: return "acosh";
    case Op::Atanh: return "atanh";
    case Op::Degrees: return "degrees";
    case Op::Radians: return "radians";
    case Op::Abs: return "abs";
    case Op::Hypot: return "hypot";
    default: return "?";
    }
}

// A function of the table: its arguments must be finite and inside its domain, and a
// result that is not finite can only have come from an overflow.
double funcao(Op op, double u, double v)
{
    // Non-finite arguments are refused first, since most functions have no domain test below; v is
    // checked only for two-argument functions.
    if (!std::isfinite(u) || (aridade(op) == 2 && !std::isfinite(v)))
        falhar(std::string("argumento não finito em ") + nome(op));
    bool dentro = true;
    switch (op) {
    case Op::Sqrt: dentro = u >= 0.0; break;
    case Op::Log:
    case Op::Log10:
    case Op::Log2: dentro = u > 0.0; break;
    // The base v must be positive and not 1, so that ln v is defined and not zero.
    case Op::LogBase: dentro = u > 0.0 && v > 0.0 && v != 1.0; break;
    case Op::Asin:
    case Op::Acos: dentro = std::fabs(u) <= 1.0; break;
    case Op::Acosh: dentro = u >= 1.0; break;
    case Op::Atanh: dentro = std::fabs(u) < 1.0; break;
    default: break;
    }
    if (!dentro)
        falhar(std::string("argumento fora do domínio de ") + nome(op));
    double r = 0;
    switch (op) {
    case Op::Sqrt: r = std::sqrt(u); break;
    case Op::Exp: r = std::exp(u); break;
    case Op::Log: r = std::log(u); break;
    case Op::LogBase: r = std::log(u) / std::log(v); break;
    case Op::Log10: r = std::log10(u); break;
    case Op::Log2: r = std::log2(u); break;
    case Op::Sin: r = std::sin(u); break;
    case Op::Cos: r = std::cos(u); break;
    case Op::Tan: r = std::tan(u); break;
    case Op::Asin: r = std::asin(u); break;
    case Op::Acos: r = std::acos(u); break;
    case Op::Atan: r = std::atan(u); break;
    case Op::Atan2: r = std::atan2(u, v); break;
    case Op::Sinh: r = std::sinh(u); break;
    case Op::Cosh: r = std::cosh(u); break;
    case Op::Tanh: r = std::tanh(u); break;
    case Op::Asinh: r = std::asinh(u); break;
    case Op::Acosh: r = std::acosh(u); break;
    case Op::Atanh: r = std::atanh(u); break;
    case Op::Degrees: r = u / (std::numbers::pi / 180.0); break;
    case Op::Radians: r = u * (std::numbers::pi / 180.0); break;
    case Op::Abs: r = std::fabs(u); break;
    case Op::Hypot: r = std::hypot(u, v); break;
    default: break;
    }
    // Arguments are finite and in domain here, so a non-finite result means overflow, as
    // exp(1000).
    if (!std::isfinite(r))
        falhar(std::string("resultado fora do intervalo em ") + nome(op));
    return r;
}

}  // namespace

// Numero and Variavel read no operand, the listed operators two, and Negativo with every other
// named function one.
int aridade(Op op)
{
    switch (op) {
    case Op::Numero:
    case Op::Variavel: return 0;
    case Op::Soma:
    case Op::Diferenca:
    case Op::Produto:
    case Op::Quociente:
    case Op::Potencia:
    case Op::LogBase:
    case Op::Atan2:
    case Op::Hypot: return 2;
    default: return 1;
    }
}

std::uint32_t Montador::numero(double v)
{
    Instrucao i;
    i.op = Op::Numero;
    i.valor = v;
    codigo.push_back(i);
    // The index of the new instruction, which later instructions use as an operand.
    return static_cast<std::uint32_t>(codigo.size() - 1);
}

std::uint32_t Montador::variavel()
{
    Instrucao i;
    i.op = Op::Variavel;
    i.temX = true;
    codigo.push_back(i);
    return static_cast<std::uint32_t>(codigo.size() - 1);
}

std::uint32_t Montador::unario(Op op, std::uint32_t a)
{
    Instrucao i;
    i.op = op;
    i.a = a;
    // The operand must already be in the code; derivation reads this flag to choose its power
    // rule.
    i.temX = codigo[a].temX;
    codigo.push_back(i);
    return static_cast<std::uint32_t>(codigo.size() - 1);
}

std::uint32_t Montador::binario(Op op, std::uint32_t a, std::uint32_t b)
{
    Instrucao i;
    i.op = op;
    i.a = a;
    i.b = b;
    i.temX = codigo[a].temX || codigo[b].temX;
    codigo.push_back(i);
    return static_cast<std::uint32_t>(codigo.size() - 1);
}

std::uint32_t Montador::operacao(Op op, std::uint32_t a, std::uint32_t b)
{
    // For a one-argument op, b is ignored.
    return aridade(op) == 2 ? binario(op, a, b) : unario(op, a);
}

double executar(const std::vector<Instrucao>& codigo, double x)
{
    // One buffer per thread: plots evaluate the same function at many points.
    thread_local std::vector<double> valores;
    // Resized each call, so the buffer fits any code; operands index earlier slots, already filled
    // in this pass.
    valores.resize(codigo.size());
    for (std::size_t k = 0; k < codigo.size(); ++k) {
        const Instrucao& i = codigo[k];
        // Operands are read only as far as the arity needs; the unused ones stay 0.
        const double u = aridade(i.op) >= 1 ? valores[i.a] : 0.0;
        const double v = aridade(i.op) == 2 ? valores[i.b] : 0.0;
        double r = 0;
        switch (i.op) {
        case Op::Numero: r = i.valor; break;
        case Op::Variavel: r = x; break;
        case Op::Negativo: r = -u; break;
        // Sums, differences and products overflow to infinities that flow on.
        case Op::Soma: r = u + v; break;
        case Op::Diferenca: r = u - v; break;
        case Op::Produto: r = u * v; break;
        case Op::Quociente: r = quociente(u, v); break;
        case Op::Potencia: r = potencia(u, v); break;
        default: r = funcao(i.op, u, v); break;
        }
        valores[k] = r;
    }
    // The code is never empty, so back() is the value of the last instruction, the whole
    // expression.
    return valores.back();
}

Expressao::Expressao(std::shared_ptr<const No> raiz)
    : raiz_(std::move(raiz))
{
}

// A failing step throws out of the loop, so no partial value is returned.
double avaliarFuncao(const Expressao& f, double x)
{
    return executar(f.raiz().codigo, x);
}

}  // namespace calculo_numerico
