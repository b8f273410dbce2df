// Pasted and generated texts: deep nesting is rejected instead of exhausting the stack,
// and long texts read into code whose size grows with the text, not faster.
#include "calculo_numerico/Calculos/expressao.hpp"
#include "calculo_numerico/Calculos/expressao_codigo.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace calculo_numerico;

namespace {

std::string repetir(std::string_view s, std::size_t n)
{
    std::string r;
    r.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        r += s;
    return r;
}

std::size_t tamanho(const Expressao& f)
{
    return f.raiz().codigo.size();
}

TEST(Aninhamento, ProfundoDemaisEhRejeitado)
{
    constexpr std::size_t n = 100000;
    EXPECT_THROW(lerFuncao(repetir("(", n) + "x" + repetir(")", n)), Rejeicao);
    EXPECT_THROW(lerFuncao(repetir("(", n)), Rejeicao);
    EXPECT_THROW(lerFuncao(repetir("sin(", n) + "x" + repetir(")", n)), Rejeicao);
    EXPECT_THROW(lerFuncao(repetir("x**", n) + "x"), Rejeicao);
    EXPECT_THROW(lerFuncao(repetir("2**-", n) + "x"), Rejeicao);
    EXPECT_THROW(lerLista(repetir("[", n) + repetir("]", n)), Rejeicao);
    EXPECT_THROW(lerMatriz(repetir("[", n)), Rejeicao);
    EXPECT_THROW(lerLista("[" + repetir("(", n) + "1" + repetir(")", n) + "]"), Rejeicao);
}

TEST(Aninhamento, OQueUmaFormulaUsaEhAceito)
{
    constexpr std::size_t n = 100;
    const Expressao f = lerFuncao(repetir("sin(", n) + "x" + repetir(")", n));
    EXPECT_DOUBLE_EQ(avaliarFuncao(derivarFuncao(f), 0.0), 1.0);
    EXPECT_DOUBLE_EQ(avaliarFuncao(lerFuncao(repetir("(", n) + "x+1" + repetir(")", n)), 1.0), 2.0);
    EXPECT_EQ(lerMatriz("[" + repetir("[1],", n) + "]").size(), n);
    // Signs are read in a loop, not nested: any number of them is fine.
    EXPECT_DOUBLE_EQ(avaliarFuncao(lerFuncao(repetir("-", 100000) + "x"), 2.0), 2.0);
    EXPECT_DOUBLE_EQ(avaliarFuncao(lerFuncao(repetir("-", 100001) + "x"), 2.0), -2.0);
}

TEST(TextoLongo, SomaDeCemQuilobytes)
{
    constexpr std::size_t n = 25000;  // "x + " is 4 bytes
    const std::string texto = repetir("x + ", n) + "x";
    const Expressao f = lerFuncao(texto);
    EXPECT_DOUBLE_EQ(avaliarFuncao(f, 1.0), n + 1.0);
    const Expressao d = derivarFuncao(f);
    EXPECT_DOUBLE_EQ(avaliarFuncao(d, 3.0), n + 1.0);
    EXPECT_LE(tamanho(f), 2 * n + 1);
    EXPECT_LE(tamanho(d), 3 * tamanho(f));
}

TEST(TextoLongo, DerivadaDeProdutoLongoCresceLinearmente)
{
    // The product rule repeats each factor in the derivative; written out as a tree the
    // derivative of a chain of n factors has n² nodes. Shared, it stays linear.
    auto derivadaDe = [](std::size_t n) { return derivarFuncao(lerFuncao(repetir("x*", n) + "x")); };
    const Expressao d1 = derivadaDe(10000);
    const Expressao d2 = derivadaDe(20000);
    EXPECT_DOUBLE_EQ(avaliarFuncao(d2, 1.0), 20001.0);
    EXPECT_LE(tamanho(d2), 2 * tamanho(d1) + 16);
    EXPECT_LE(tamanho(d2), 10 * 20001u);
}

TEST(TextoLongo, ListaEMatrizDeCemQuilobytes)
{
    constexpr std::size_t n = 20000;
    std::string lista = "[";
    for (std::size_t i = 0; i < n; ++i)
        lista += std::to_string(i % 1000) + ", ";
    lista += "]";
    ASSERT_GE(lista.size(), 90000u);
    const auto valores = lerLista(lista);
    ASSERT_EQ(valores.size(), n);
    EXPECT_EQ(valores[1234], 234.0);
    EXPECT_EQ(lerLista(lista.substr(1, lista.size() - 2)), valores);

    const std::string linhas = repetir("[1.5, -2, 3e2, 4],", 6000);
    const auto m = lerMatriz(linhas);
    ASSERT_EQ(m.size(), 6000u);
    EXPECT_EQ(m.back(), (std::vector<double>{1.5, -2, 300, 4}));
}

TEST(TextoLongo, NumeroDeMuitosDigitos)
{
    EXPECT_DOUBLE_EQ(lerNumero("0." + repetir("3", 100000)), 1.0 / 3);
    EXPECT_DOUBLE_EQ(avaliarFuncao(lerFuncao(repetir("1", 400) + "e-399"), 0.0), 1.111111111111111);
    EXPECT_THROW(lerInteiro(repetir("9", 100000)), Rejeicao);
}

}  // namespace
