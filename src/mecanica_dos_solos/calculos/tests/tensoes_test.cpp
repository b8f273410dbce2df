#include "mecanica_dos_solos/calculos/TensoesEfetivas.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace mecanica_dos_solos::tensoes;

Perfil perfil(std::initializer_list<Camada> camadas, std::string sobrecarga = "", std::string agua = "")
{
    Perfil p;
    for (Camada& c : p.camadas)
        c.tipo = kNatural;
    int k = 0;
    for (const Camada& c : camadas)
        p.camadas[k++] = c;
    p.n = k == 0 ? 1 : k;
    p.sobrecarga = std::move(sobrecarga);
    p.agua = std::move(agua);
    return p;
}

std::vector<std::string> rotulos(const Diagrama& d)
{
    std::vector<std::string> r;
    for (int j = 0; j <= d.n; ++j)
        r.push_back(d.rotuloTensao(j));
    return r;
}

TEST(TensoesEfetivas, CamposVaziosDaoPerfilNulo)
{
    const Diagrama d = calcular(perfil({}));
    EXPECT_EQ(d.n, 1);
    EXPECT_EQ(rotulos(d), (std::vector<std::string>{"0.00", "0.00"}));
    EXPECT_EQ(d.z[1], 0.0);
    EXPECT_EQ(d.legenda(1), "Solo 1: γ Natural=0.00 kN/m³");
}

TEST(TensoesEfetivas, CamadaSaturadaPerdeOPesoDaAgua)
{
    Perfil p = perfil({{"2", "18", kNatural}, {"3", "20", kSaturado}}, "10");
    Diagrama d = calcular(p);
    EXPECT_EQ(rotulos(d), (std::vector<std::string>{"10.00", "46.00", "76.00"}));
    EXPECT_EQ(d.z[1], 2.0);
    EXPECT_EQ(d.z[2], 5.0);
    EXPECT_EQ(d.legenda(1), "Solo 1: γ Natural=18.00 kN/m³");
    // The caption keeps the typed weight, not the effective one.
    EXPECT_EQ(d.legenda(2), "Solo 2: γ Saturado=20.00 kN/m³");

    p.agua = "9.81";
    d = calcular(p);
    EXPECT_EQ(d.rotuloTensao(2), "76.57");
    EXPECT_EQ(d.legenda(2), "Solo 2: γ Saturado=20.00 kN/m³");
}

TEST(TensoesEfetivas, CamadaSubmersaUsaOPesoDigitado)
{
    const Diagrama d = calcular(perfil({{"2", "9", kSubmerso}}, "", "9.81"));
    EXPECT_EQ(d.rotuloTensao(1), "18.00");
}

// Unreadable fields take their defaults; nothing stops the diagram.
TEST(TensoesEfetivas, PadroesDeCamposIlegiveis)
{
    struct Caso {
        const char* nome;
        Perfil p;
        std::vector<std::string> esperado;
    } casos[] = {
        // Water unreadable: 10, so 3 x (20 - 10).
        {"agua com virgula", perfil({{"3", "20", kSaturado}}, "", "9,81"), {"0.00", "30.00"}},
        // A thickness with a decimal comma counts as 0.
        {"espessura com virgula", perfil({{"2,5", "18", kNatural}}, "5"), {"5.00", "5.00"}},
        // An unreadable weight is 0 even when saturated: no water taken off nothing.
        {"peso vazio saturado", perfil({{"3", "", kSaturado}}), {"0.00", "0.00"}},
        {"sobrecarga texto", perfil({{"1", "17", kNatural}}, "abc"), {"0.00", "17.00"}},
        // Blanks around a number are ignored; exponents are read.
        {"brancos e expoente", perfil({{" 2 ", "1.8e1", kNatural}}, " 1 "), {"1.00", "37.00"}},
        // Negative values are used as read.
        {"espessura negativa", perfil({{"-2", "18", kNatural}}), {"0.00", "-36.00"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(rotulos(calcular(c.p)), c.esperado) << c.nome;

    const Diagrama d = calcular(perfil({{"3", "", kSaturado}}));
    EXPECT_EQ(d.legenda(1), "Solo 1: γ Saturado=0.00 kN/m³");
    EXPECT_EQ(calcular(perfil({{"-2", "1", kNatural}})).z[1], -2.0);
}

// Water weighs 10 kN/m³, 1 tf/m³ or 62.4 lbf/ft³: an empty or unreadable water field
// takes the one of the units chosen; a typed one is used as typed, in any units.
TEST(TensoesEfetivas, AguaPadraoSegueAsUnidades)
{
    struct Caso {
        const char* escolha;
        const char* agua;
        std::vector<std::string> esperado;
    } casos[] = {
        // 2 m of 1.8 natural over 3 m of 2.0 saturated
        {"1", "", {"0.00", "3.60", "-20.40"}},  // kN/m³: the unit weights are not in kN
        {"2", "", {"0.00", "3.60", "6.60"}},
        {"2", "1,0", {"0.00", "3.60", "6.60"}},
        {"2", "0.981", {"0.00", "3.60", "6.66"}},
        {"2", "10", {"0.00", "3.60", "-20.40"}},
        {"3", "", {"0.00", "3.60", "-177.60"}},
    };
    for (const Caso& c : casos) {
        Perfil p = perfil({{"2", "1.8", kNatural}, {"3", "2.0", kSaturado}}, "", c.agua);
        p.unidades = c.escolha;
        EXPECT_EQ(rotulos(calcular(p)), c.esperado) << c.escolha << ", água \"" << c.agua << '"';
    }
    // In lbf and ft: 3 ft of 120 lbf/ft³ saturated leaves 3 × 57.6.
    Perfil p = perfil({{"3", "120", kSaturado}});
    p.unidades = "3";
    EXPECT_EQ(calcular(p).rotuloTensao(1), "172.80");
}

TEST(TensoesEfetivas, UnidadesSoMudamAsLegendas)
{
    for (auto [escolha, texto] : {std::pair{"1", "kN/m³"}, {"2", "tf/m³"}, {"3", "lbf/ft³"}}) {
        Perfil p = perfil({{"2", "18", kNatural}}, "10");
        p.unidades = escolha;
        const Diagrama d = calcular(p);
        EXPECT_EQ(d.rotuloTensao(1), "46.00") << escolha;
        EXPECT_EQ(d.legenda(1), std::string("Solo 1: γ Natural=18.00 ") + texto);
    }
}

// Every row is read and accumulated, drawn or not; layers past n do not change the
// drawn boundaries.
TEST(TensoesEfetivas, LinhasNaoDesenhadasSaoLidasMasNaoMudamODesenho)
{
    Perfil p = perfil({{"1", "10", kNatural}, {"1", "20", kNatural}});
    p.n = 1;
    const Diagrama d = calcular(p);
    EXPECT_EQ(d.n, 1);
    EXPECT_EQ(d.tensao[1], 10.0);
    EXPECT_EQ(d.tensao[2], 30.0);
    EXPECT_EQ(d.z[20], 2.0);
    EXPECT_EQ(d.tensao[20], 30.0);
}

TEST(TensoesEfetivas, VinteCamadas)
{
    Perfil p;
    for (int k = 0; k < kCamadas; ++k)
        p.camadas[k] = {"0.5", std::to_string(k + 1), k % 2 ? kSaturado : kNatural};
    p.n = kCamadas;
    const Diagrama d = calcular(p);
    double esperado = 0;
    for (int k = 1; k <= kCamadas; ++k)
        esperado += 0.5 * (k % 2 == 0 ? k - 10 : k);
    EXPECT_DOUBLE_EQ(d.tensao[20], esperado);
    EXPECT_EQ(d.z[20], 10.0);
    EXPECT_EQ(d.legenda(20), "Solo 20: γ Saturado=20.00 kN/m³");
}

TEST(TensoesEfetivas, ContagemDeCamadas)
{
    std::array<bool, kCamadas + 1> marcadas{};
    EXPECT_EQ(contarCamadas(marcadas), 1);
    marcadas[2] = marcadas[3] = true;
    EXPECT_EQ(contarCamadas(marcadas), 3);
    marcadas[20] = true;
    EXPECT_EQ(contarCamadas(marcadas), 20);
}

TEST(TensoesEfetivas, ValoresNaoFinitosNaoDerrubamOCalculo)
{
    const Diagrama d = calcular(perfil({{"1e400", "18", kNatural}, {"1", "-1e400", kNatural}}));
    EXPECT_EQ(d.rotuloTensao(1), "inf");
    EXPECT_EQ(d.legenda(2), "Solo 2: γ Natural=-inf kN/m³");
}

}  // namespace
