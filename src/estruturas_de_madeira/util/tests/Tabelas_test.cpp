/*
 * Tests the strength-class and modification-factor lookups of Tabelas. It checks the values read
 * for named classes and that the class list keeps its order and has unique names. It also checks
 * the exact texts of the two wood-type groups and the Falha reasons given when a text misses a
 * key. Every lookup is by exact text, so most cases differ from a valid key by only a space, a
 * letter's case or a symbol.
 */
#include "estruturas_de_madeira/util/calculos/Tabelas.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/motivo.hpp"

namespace {

namespace T = estruturas_de_madeira::Tabelas;

// Read from the list rather than retyped, so the Kmod cases use the real five-line key.
const std::string grupo0 = std::string(T::listTipomadeira[0]);
const std::string grupo1 = "Madeira recomposta.";

TEST(Tabelas, ClassesDeResistencia)
{
    EXPECT_EQ(T::fc0k("C24 - Plantada"), 21);
    EXPECT_EQ(T::ft0k("C24 - Plantada"), 14);
    EXPECT_EQ(T::fvk("C24 - Plantada"), 4);
    EXPECT_EQ(T::Ec0med("C24 - Plantada"), 7400);
    EXPECT_EQ(T::fvk("C16 - Plantada"), 3.2);
    EXPECT_EQ(T::Ec0med("D40 - Nativa"), 10150);
    EXPECT_EQ(T::Ec0med("D50 - Plantada"), 12000);
    EXPECT_EQ(T::Ec0med("D60 - Plantada"), 14000);
    EXPECT_EQ(T::fvk("D60 - Plantada"), 4.5);
    EXPECT_EQ(T::Ec0med("D70 - Plantada"), 16800);
    // Native classes are stored with ft0k equal to zero.
    for (const char* nativa :
         {"D20 - Nativa", "D30 - Nativa", "D40 - Nativa", "D50 - Nativa", "D60 - Nativa"})
        EXPECT_EQ(T::ft0k(nativa), 0) << nativa;
}

TEST(Tabelas, ClassesEmOrdemDaListaENomesUnicos)
{
    // Indices 0, 5, 17 and the last pin the list order; the set then counts distinct names, which
    // must equal the list size for no name to repeat.
    const auto& d = T::dicionario_resistencias_caracteristicas;
    EXPECT_EQ(d.front().nome, "D20 - Nativa");
    EXPECT_EQ(d[5].nome, "C14 - Plantada");
    EXPECT_EQ(d[17].nome, "D18 - Plantada");
    EXPECT_EQ(d.back().nome, "D70 - Plantada");
    std::set<std::string_view> nomes;
    for (const auto& c : d) {
        nomes.insert(c.nome);
        EXPECT_GE(c.Ec0med, 4700) << c.nome;
        EXPECT_LE(c.Ec0med, 16800) << c.nome;
    }
    EXPECT_EQ(nomes.size(), d.size());
}

TEST(Tabelas, PrimeiroGrupoEhUmTextoDeCincoLinhas)
{
    EXPECT_EQ(grupo0,
              "Madeira serrada,\nMadeira roliça,\nMadeira lamelada colada (MLC),\n"
              "Madeira lamelada colada cruzada (MLCC),\nMadeira laminada colada (LVL).");
    EXPECT_EQ(T::listTipomadeira[1], grupo1);
}

TEST(Tabelas, Kmod)
{
    struct Caso {
        const char* classe;
        // Binds to grupo0 or grupo1, which live for the whole program, so the reference outlives
        // the loop.
        const std::string& grupo;
        double kmod;
    };
    for (const Caso& c : {Caso{"Permanente", grupo0, 0.6}, Caso{"Permanente", grupo1, 0.3},
                          Caso{"Longa duração", grupo1, 0.45}, Caso{"Média duração", grupo0, 0.8},
                          Caso{"Curta duração", grupo1, 0.9}, Caso{"Instantânea", grupo0, 1.1}})
        EXPECT_EQ(T::Kmod1(c.classe, c.grupo), c.kmod) << c.classe;
    // Kmod2 depends on both humidity class and group: class 4 gives 0.7 for the first group and
    // 0.9 for the second.
    for (const Caso& c : {Caso{"1 - (Uamb ≤ 65 %)", grupo1, 1},
                          Caso{"2 - (65 % < Uamb ≤ 75 %)", grupo0, 0.9},
                          Caso{"3 - (75 % < Uamb ≤ 85 %)", grupo1, 0.93},
                          Caso{"4 - (Uamb > 85 %)", grupo0, 0.7},
                          Caso{"4 - (Uamb > 85 %)", grupo1, 0.9}})
        EXPECT_EQ(T::Kmod2(c.classe, c.grupo), c.kmod) << c.classe;
}

using casos::motivo;

TEST(Tabelas, SoTextoExatoEhEncontrado)
{
    // A trailing space or a lowercase first letter is enough to miss the key.
    EXPECT_EQ(motivo([] { T::Kmod1("Permanente ", grupo0); }),
              "classe de carregamento não encontrada: \"Permanente \"");
    EXPECT_EQ(motivo([] { T::Kmod1("permanente", grupo0); }),
              "classe de carregamento não encontrada: \"permanente\"");
    // The load class is looked up before the wood type...
    EXPECT_EQ(motivo([] { T::Kmod1("Longa", ""); }),
              "classe de carregamento não encontrada: \"Longa\"");
    // An empty wood type has its own message instead of a not-found one with empty quotes.
    EXPECT_EQ(motivo([] { T::Kmod1("Permanente", ""); }), "nenhum tipo de madeira escolhido");
    // ...and kmod2 looks up the wood type first.
    EXPECT_EQ(motivo([] { T::Kmod2("5", "Madeira serrada,"); }),
              "tipo de madeira não encontrado: \"Madeira serrada,\"");
    // "<=" typed where the key has "≤" does not match.
    EXPECT_EQ(motivo([] { T::Kmod2("1 - (Uamb <= 65 %)", grupo1); }),
              "classe de umidade não encontrada: \"1 - (Uamb <= 65 %)\"");
    EXPECT_EQ(motivo([] { T::fc0k("C24 - plantada"); }),
              "classe de resistência não encontrada: \"C24 - plantada\"");
    // An empty strength class is reported as not found, quoted as empty.
    EXPECT_EQ(motivo([] { T::Ec0med(""); }), "classe de resistência não encontrada: \"\"");
}

}  // namespace
