#include "calculo_numerico/Calculos/expressao.hpp"

namespace calculo_numerico {

// Works on bytes: `antigo` is an ASCII character, which never occurs inside a
// multi-byte UTF-8 character, so the first and last bytes stand for the first and
// last characters wherever it matters.
std::string substituir_caractere(std::string_view texto, char antigo, std::string_view novo)
{
    std::string linha;
    linha.reserve(texto.size());
    for (char c : texto)
        if (c != '\n' && c != '\r')
            linha.push_back(c);
    if (linha.size() <= 2)
        return linha;
    std::string r;
    r.reserve(linha.size() + novo.size() * 8);
    r.push_back(linha.front());
    for (std::size_t k = 1; k + 1 < linha.size(); ++k) {
        if (linha[k] == antigo)
            r.append(novo);
        else
            r.push_back(linha[k]);
    }
    r.push_back(linha.back());
    return r;
}

}  // namespace calculo_numerico
