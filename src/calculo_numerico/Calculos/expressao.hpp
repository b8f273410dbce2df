#pragma once
// The one language of typed functions of x, number lists and matrices. A typed text
// is parsed by this grammar and evaluated by this code; it is never run as program code.
#include "shell/numeros/falha.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

// The text is not in the language, or its value is not of the shape the caller needs.
struct Rejeicao : numeros::Falha {
    using numeros::Falha::Falha;
};

// Evaluation failed where IEEE arithmetic would go on: zero divisor, 0 ** negative,
// negative ** non-whole, overflow from finite operands, argument out of its domain.
struct FalhaAvaliacao : numeros::Falha {
    using numeros::Falha::Falha;
};

struct No;  // the compiled expression, defined by the evaluator

// A function of x, read once and evaluated many times. Cheap to copy.
class Expressao {
public:
    explicit Expressao(std::shared_ptr<const No> raiz);
    const No& raiz() const { return *raiz_; }

private:
    std::shared_ptr<const No> raiz_;
};

Expressao lerFuncao(std::string_view texto);               // throws Rejeicao
double avaliarFuncao(const Expressao& f, double x);         // throws FalhaAvaliacao
Expressao derivarFuncao(const Expressao& f);                // d/dx; never fails

// Lists and matrices throw Rejeicao, or FalhaAvaliacao when the text is well formed and
// of the right shape but the expression of one of its numbers cannot be evaluated
// ("[1/0]"). The whole text is read before any number is evaluated.
std::vector<double> lerLista(std::string_view texto);
std::vector<std::vector<double>> lerMatriz(std::string_view texto);
double lerNumero(std::string_view texto);                              // throws Rejeicao
long long lerInteiro(std::string_view texto);                          // throws Rejeicao

// Removes line breaks; then, on texts longer than two characters, replaces every
// `antigo` strictly between the first and the last character by `novo`.
std::string substituir_caractere(std::string_view texto, char antigo, std::string_view novo);

}  // namespace calculo_numerico
