// libFuzzer target: any byte string through every reader, the evaluator and the
// derivative. Failures (Rejeicao, FalhaAvaliacao) are the expected way out; a crash, a
// sanitizer report, a hang or a broken invariant below is a fault.
#include "calculo_numerico/Calculos/expressao.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace calculo_numerico;

namespace {

constexpr double pontos[] = {0.0, 1.0, -1.0, 0.5, -2.5, 3.0, 1e-300, 1e300, -1e308, HUGE_VAL, NAN};

bool mesmoValor(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void exigir(bool condicao)
{
    if (!condicao)
        std::abort();
}

void avaliarEmPontos(const Expressao& f)
{
    for (double x : pontos) {
        try {
            const double y = avaliarFuncao(f, x);
            // Same expression, same point: the same value, bit for bit.
            exigir(mesmoValor(y, avaliarFuncao(f, x)));
        } catch (const FalhaAvaliacao&) {
        }
    }
}

void funcao(std::string_view t)
{
    Expressao f = lerFuncao(t);
    avaliarEmPontos(f);
    const Expressao d = derivarFuncao(f);
    avaliarEmPontos(d);
    // A single number reads the same as a number field and as a function.
    try {
        const double n = lerNumero(t);
        try {
            exigir(mesmoValor(n, avaliarFuncao(f, 0.0)));
        } catch (const FalhaAvaliacao&) {
            exigir(false);
        }
    } catch (const Rejeicao&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const std::string_view t(reinterpret_cast<const char*>(dados), tamanho);
    try {
        funcao(t);
    } catch (const numeros::Falha&) {
    }
    try {
        (void)lerLista(t);
    } catch (const numeros::Falha&) {
    }
    try {
        const auto m = lerMatriz(t);
        exigir(!m.empty());
        for (const auto& linha : m)
            exigir(linha.size() == m.front().size());
    } catch (const numeros::Falha&) {
    }
    for (const std::string_view novo : {std::string_view("],"), std::string_view(","), std::string_view("")}) {
        const std::string convertido = substituir_caractere(t, ']', novo);
        try {
            (void)lerMatriz(convertido);
        } catch (const numeros::Falha&) {
        }
        try {
            (void)lerLista(substituir_caractere(convertido, '[', ""));
        } catch (const numeros::Falha&) {
        }
    }
    try {
        (void)lerNumero(t);
    } catch (const numeros::Falha&) {
    }
    try {
        (void)lerInteiro(t);
    } catch (const numeros::Falha&) {
    }
    return 0;
}
