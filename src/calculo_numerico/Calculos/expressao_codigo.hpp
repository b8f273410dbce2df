#pragma once
// The inside of an Expressao. A function text is compiled once into straight-line code:
// each instruction reads only instructions before it, and the value of the expression
// is that of the last one. Evaluation and derivation are then plain loops, so neither
// the length of a sum nor the depth of a formula can exhaust the stack, and a
// subexpression that the derivative uses several times is stored (and evaluated) once.
#include "calculo_numerico/Calculos/expressao.hpp"

#include <cstdint>
#include <vector>

namespace calculo_numerico {

enum class Op : std::uint8_t {
    Numero,
    Variavel,
    Negativo,
    Soma,
    Diferenca,
    Produto,
    Quociente,
    Potencia,  // "**" and pow(u, v)
    Sqrt,
    Exp,
    Log,
    LogBase,  // log(u, v)
    Log10,
    Log2,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Atan2,
    Sinh,
    Cosh,
    Tanh,
    Asinh,
    Acosh,
    Atanh,
    Degrees,
    Radians,
    Abs,
    Hypot,
};

int aridade(Op op);

struct Instrucao {
    Op op = Op::Numero;
    bool temX = false;  // whether the value depends on x
    std::uint32_t a = 0, b = 0;  // operands: indexes of earlier instructions
    double valor = 0;            // of a Numero
};

struct No {
    std::vector<Instrucao> codigo;  // never empty
};

// Appends instructions to a code and returns the index of each new one.
class Montador {
public:
    std::vector<Instrucao> codigo;

    std::uint32_t numero(double v);
    std::uint32_t variavel();
    std::uint32_t unario(Op op, std::uint32_t a);
    std::uint32_t binario(Op op, std::uint32_t a, std::uint32_t b);
    std::uint32_t operacao(Op op, std::uint32_t a, std::uint32_t b);  // by the arity of op
};

// Runs the code with x bound to the given value; throws FalhaAvaliacao.
double executar(const std::vector<Instrucao>& codigo, double x);

}  // namespace calculo_numerico
