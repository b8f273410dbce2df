/*
 * Helpers for the two linear-system solvers. The conversions feed lerMatriz/lerLista, and
 * exigirQuadrada guards the solvers against non-square input.
 */
#include "calculo_numerico/Calculos/sistemas_comum.hpp"

#include "calculo_numerico/Calculos/expressao.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

namespace calculo_numerico {

std::string converterCoeficientes(std::string_view texto)
{
    return substituir_caractere(texto, ']', "],");
}

std::string converterConstantes(std::string_view texto)
{
    // Each pass keeps its first and last bytes. The first pass therefore leaves the final ']' in
    // place, and the second leaves the opening '['.
    const std::string semFecho = substituir_caractere(texto, ']', ",");
    return substituir_caractere(semFecho, '[', "");
}

std::string textoVetor(const std::vector<double>& valores)
{
    std::string texto = "[";
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0)
            texto += ", ";
        texto += numeros::fixo(valores[i], 4);
    }
    texto += "]";
    return texto;
}

void exigirQuadrada(const Matriz& A)
{
    auto contar = [](std::size_t n, const char* nome) {
        return std::to_string(n) + " " + nome + (n == 1 ? "" : "s");
    };
    // Every row is compared with the row count. An empty matrix has no rows to check and passes.
    for (const auto& linha : A)
        if (linha.size() != A.size())
            numeros::falhar("a matriz dos coeficientes deve ser quadrada (dadas: " + contar(A.size(), "linha") +
                            " e " + contar(linha.size(), "coluna") + ")");
}

}  // namespace calculo_numerico
