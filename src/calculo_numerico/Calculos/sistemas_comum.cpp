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

double& elemento(Matriz& m, std::size_t i, std::size_t j)
{
    if (i >= m.size() || j >= m[i].size())
        numeros::falhar("índice fora do intervalo: [" + std::to_string(i) + "][" + std::to_string(j)
                        + "]");
    return m[i][j];
}

double elemento(const std::vector<double>& v, std::size_t i)
{
    if (i >= v.size())
        numeros::falhar("índice fora do intervalo: [" + std::to_string(i) + "]");
    return v[i];
}

}  // namespace calculo_numerico
