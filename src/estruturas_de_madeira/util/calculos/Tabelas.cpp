/*
 * Holds the strength-class table and the two kmod tables, and answers each lookup by finding the
 * typed text's position in a header list and indexing with it. Kmod1 and Kmod2 both resolve the
 * wood-type column through grupo, so an unknown or empty wood type fails the same way in either.
 * The per-property getters all go through classe, a linear scan by exact name. Any miss stops the
 * calculation with a message quoting the text.
 */
#include "estruturas_de_madeira/util/calculos/Tabelas.hpp"

#include <algorithm>
#include <string>

#include "shell/numeros/falha.hpp"

namespace estruturas_de_madeira::Tabelas {

// Positional fields are nome, fc0k, ft0k, fvk and Ec0med. For example, the C24 row gives fc0k 21,
// ft0k 14, fvk 4 and Ec0med 7400 MPa.
const std::array<ResistenciasCaracteristicas, 25> dicionario_resistencias_caracteristicas{{
    {"D20 - Nativa", 20, 0, 4, 7000},
    {"D30 - Nativa", 30, 0, 5, 8400},
    {"D40 - Nativa", 40, 0, 6, 10150},
    {"D50 - Nativa", 50, 0, 7, 11550},
    {"D60 - Nativa", 60, 0, 8, 13650},
    {"C14 - Plantada", 16, 8, 3, 4700},
    {"C16 - Plantada", 17, 10, 3.2, 5400},
    {"C18 - Plantada", 18, 11, 3.4, 6000},
    {"C20 - Plantada", 19, 12, 3.6, 6400},
    {"C22 - Plantada", 20, 13, 3.8, 6700},
    {"C24 - Plantada", 21, 14, 4, 7400},
    {"C27 - Plantada", 22, 16, 4, 7700},
    {"C30 - Plantada", 23, 18, 4, 8000},
    {"C35 - Plantada", 25, 21, 4, 8700},
    {"C40 - Plantada", 26, 24, 4, 9400},
    {"C45 - Plantada", 27, 27, 4, 10000},
    {"C50 - Plantada", 29, 30, 4, 11000},
    {"D18 - Plantada", 18, 11, 3.4, 8000},
    {"D24 - Plantada", 21, 14, 4, 8500},
    {"D30 - Plantada", 23, 18, 4, 9200},
    {"D35 - Plantada", 25, 21, 4, 10000},
    {"D40 - Plantada", 26, 24, 4, 11000},
    {"D50 - Plantada", 29, 30, 4, 12000},
    // 14000 MPa: the value lies between its neighbours' 12000 and 16800 (a table
    // that gave 14 here would make the stability check divide fc0k by 14 MPa).
    {"D60 - Plantada", 32, 36, 4.5, 14000},
    {"D70 - Plantada", 34, 42, 5, 16800},
}};

namespace {

// kmod1[load class][wood-type group]
constexpr double tabelaKmod1[5][2]{{0.6, 0.3}, {0.7, 0.45}, {0.8, 0.65}, {0.9, 0.9}, {1.1, 1.1}};
// kmod2[moisture class][wood-type group]
constexpr double tabelaKmod2[4][2]{{1, 1}, {0.9, 0.95}, {0.8, 0.93}, {0.7, 0.9}};

// Returns the index of the exact match, which is then used as a kmod row. For example, "Média
// duração" gives row 2. oQue only names the list in the failure message.
template <std::size_t N>
std::size_t posicao(const std::array<std::string_view, N>& lista, std::string_view texto,
                    const char* oQue)
{
    const auto it = std::find(lista.begin(), lista.end(), texto);
    if (it == lista.end())
        numeros::falhar(std::string(oQue) + " não encontrada: \"" + std::string(texto) + "\"");
    return static_cast<std::size_t>(it - lista.begin());
}

// Gives the column of both kmod tables. An empty text gets its own message, so an unchosen wood
// type reads as such rather than as an unknown text.
std::size_t grupo(std::string_view tipoDeMadeira)
{
    const auto it = std::find(listTipomadeira.begin(), listTipomadeira.end(), tipoDeMadeira);
    if (it == listTipomadeira.end())
        numeros::falhar(tipoDeMadeira.empty()
                            ? std::string("nenhum tipo de madeira escolhido")
                            : "tipo de madeira não encontrado: \"" + std::string(tipoDeMadeira) + "\"");
    return static_cast<std::size_t>(it - listTipomadeira.begin());
}

// Linear scan by whole name. When nothing matches, falhar stops the calculation, so control never
// reaches the end of the function.
const ResistenciasCaracteristicas& classe(std::string_view nome)
{
    for (const auto& c : dicionario_resistencias_caracteristicas)
        if (c.nome == nome)
            return c;
    numeros::falhar("classe de resistência não encontrada: \"" + std::string(nome) + "\"");
}

}  // namespace

// The load class is resolved before the wood type, so when both are bad the report names the load
// class. For example, Permanente with the second group gives 0.3.
double Kmod1(std::string_view classeCarregamento, std::string_view tipoDeMadeira)
{
    const std::size_t linha = posicao(listClasseCarrg, classeCarregamento, "classe de carregamento");
    return tabelaKmod1[linha][grupo(tipoDeMadeira)];
}

// Here the wood type is resolved first, the reverse of Kmod1. Class 3 with the first group gives
// 0.8.
double Kmod2(std::string_view classeUmidade, std::string_view tipoDeMadeira)
{
    const std::size_t coluna = grupo(tipoDeMadeira);
    return tabelaKmod2[posicao(listClasseUmidade, classeUmidade, "classe de umidade")][coluna];
}

// Each getter repeats the name lookup, so a bad class name fails in whichever getter is called
// first.
double fc0k(std::string_view classeResistencia) { return classe(classeResistencia).fc0k; }
double ft0k(std::string_view classeResistencia) { return classe(classeResistencia).ft0k; }
double fvk(std::string_view classeResistencia) { return classe(classeResistencia).fvk; }
double Ec0med(std::string_view classeResistencia) { return classe(classeResistencia).Ec0med; }

}  // namespace estruturas_de_madeira::Tabelas
