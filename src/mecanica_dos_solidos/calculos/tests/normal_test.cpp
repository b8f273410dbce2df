/*
 * Checks the axial-force calculation. preparar reads the text fields of a Dados into a Barra,
 * using default values for empty or invalid entries; reacoes solves the two end reactions;
 * eixos::textoReacoes formats them; and desenho turns the Barra into drawing shapes. Each error
 * surfaces as numeros::Falha at whichever step first needs the bad value, so a Barra can be
 * prepared without error and fail only at the reactions or at the drawing.
 */
#include "mecanica_dos_solidos/calculos/EsforcoNormal.hpp"

#include "mecanica_dos_solidos/calculos/tests/dados_vazios.hpp"
#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace mecanica_dos_solidos::normal {
namespace {

Dados vazio()
{
    return eixos::dadosVazios<Dados>();
}

// Temperature load type, spelled with the increment sign; any other spelling is treated as an
// unknown type.
const std::string kTemperatura = "\u2206Tempera.";

// A single segment from 0 to 2 with default section values takes a positive force of 100 at 0.5.
// On an even bar the force splits by distance, 100·1.5/2 = 75 to reaction II and 25 to reaction I,
// both negative.
Dados forca100()
{
    Dados d = vazio();
    d.segmentos[0] = {"0", "2", "", "", ""};
    d.cargas[0] = {"Pontual", "0.5", "100", "", "Positivo"};
    return d;
}

// Free elongation is 0.001·10·2 = 0.02. Held at both ends, the bar carries 1000·1·0.02/2 = 10,
// giving one reaction of -10 and the other of +10.
Dados aquecida(const std::string& forcaAntiga)
{
    Dados d = vazio();
    d.segmentos[0] = {"0", "2", "1", "1000", "0.001"};
    d.cargas[0] = {kTemperatura, "", forcaAntiga, "10", "Positivo"};
    return d;
}

// The part from 0 to 1.5 has flexibility 1/2000 + 0.5/1000 = 0.001 and the rest 0.0005. The
// negative force of 30 therefore splits 10 to II and 20 to I, the stiffer side taking more.
Dados duasAreas()
{
    Dados d = vazio();
    d.segmentos[0] = {"0", "1", "2", "1000", ""};
    d.segmentos[1] = {"1", "1", "1", "1000", ""};
    d.cargas[4] = {"Pontual", "1.5", "30", "", "Negativo"};
    return d;
}

TEST(EsforcoNormal, ReacoesDosCasosDeReferencia)
{
    const struct {
        const char* nome;
        Dados dados;
        const char* texto;
    } casos[] = {
        {"força de 100 a 0.5", forca100(), "\nREAÇÃO I:\n-25.0000\n\nREAÇÃO II:\n-75.0000"},
        {"aquecimento", aquecida(""), "\nREAÇÃO I:\n-10.0000\n\nREAÇÃO II:\n10.0000"},
        // A change of temperature adds no force, whatever its disabled entry holds.
        {"aquecimento com força antiga", aquecida("5"), "\nREAÇÃO I:\n-10.0000\n\nREAÇÃO II:\n10.0000"},
        {"duas áreas", duasAreas(), "\nREAÇÃO I:\n20.0000\n\nREAÇÃO II:\n10.0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(eixos::textoReacoes(reacoes(preparar(c.dados))), c.texto) << c.nome;
}

TEST(EsforcoNormal, ValoresPadrao)
{
    Dados d = vazio();
    // "x" and "2,5" are unreadable and the rest are empty, so start falls back to 0, area and
    // modulus to 1 and the coefficient to 0; row 9, left entirely empty, still gets F = 1.
    d.segmentos[0] = {"x", "", "", "2,5", ""};
    const Barra b = preparar(d);
    EXPECT_EQ(b.segmentos[0].s, 0);
    EXPECT_EQ(b.segmentos[0].A, 1);
    EXPECT_EQ(b.segmentos[0].E, 1);
    EXPECT_EQ(b.segmentos[0].alfa, 0);
    EXPECT_EQ(b.segmentos[9].F, 1);
}

TEST(EsforcoNormal, TemperaturaSemCoeficienteNaoAlonga)
{
    Dados d = aquecida("");
    d.segmentos[0].coeficiente = "";
    EXPECT_EQ(preparar(d).cargas[0].delta, 0);
}

TEST(EsforcoNormal, ForcaNoInicioOuAntesNaoAlonga)
{
    Dados d = forca100();
    d.segmentos[0].inicio = "0.5";
    d.cargas[0].sinal = "Negativo";
    const auto n = reacoes(preparar(d));
    EXPECT_EQ(n.I, 0);
    EXPECT_EQ(n.II, 100);
}

TEST(EsforcoNormal, Falhas)
{
    {
        Dados d = forca100();
        d.segmentos[0].modulo = "0";
        EXPECT_THROW(preparar(d), numeros::Falha);  // the force reaches the segment
        d.cargas[0].posicao = "0";
        const Barra b = preparar(d);
        EXPECT_NO_THROW(desenho(b));
        EXPECT_THROW(reacoes(b), numeros::Falha);  // only the flexibility does
    }
    {
        Dados d = forca100();
        for (auto& s : d.segmentos)
            s.area = "-1";
        EXPECT_THROW(preparar(d), numeros::Falha);  // no square root of the largest area
        d.segmentos[3].area = "4";
        const Barra b = preparar(d);
        EXPECT_THROW(desenho(b), numeros::Falha);  // nor of the others
    }
    {
        Dados d = forca100();
        d.cargas[0].sinal = "";
        EXPECT_THROW(desenho(preparar(d)), numeros::Falha);
        d.cargas[0].forca = "0";  // not drawn: the reactions stop instead
        const Barra b = preparar(d);
        EXPECT_NO_THROW(desenho(b));
        EXPECT_THROW(reacoes(b), numeros::Falha);
    }
    {
        Dados d = forca100();
        d.cargas[2].tipo = "\u0394Tempera.";  // Greek capital delta, not the increment sign
        const Barra b = preparar(d);
        EXPECT_NO_THROW(desenho(b));
        EXPECT_THROW(reacoes(b), numeros::Falha);
    }
}

TEST(EsforcoNormal, Desenho)
{
    Dados d = duasAreas();
    d.segmentos[0].area = "4";
    const Barra b = preparar(d);
    EXPECT_DOUBLE_EQ(b.r, 2);
    // Heights scale by m: the first outline runs from x 0 to 1 and is 4·m tall, and empty rows
    // collapse onto x = 0 at height m.
    const double m = 2.0 / 6;
    EXPECT_DOUBLE_EQ(b.m, m);
    const auto f = desenho(b);
    ASSERT_EQ(f.size(), 11u);
    using T = eixos::Forma::Tipo;
    EXPECT_EQ(f[0].tipo, T::Contorno);
    const std::vector<std::array<double, 2>> primeiro{{0, 0}, {1, 0}, {1, 4 * m}, {0, 4 * m}};
    EXPECT_EQ(f[0].pontos, primeiro);
    EXPECT_DOUBLE_EQ(f[1].pontos[0][1], 1 * m);
    EXPECT_DOUBLE_EQ(f[2].pontos[0][1], 1 * m);  // an empty row: area 1, at x = 0
    EXPECT_EQ(f[2].pontos[0][0], 0);
    EXPECT_EQ(f[2].pontos[1][0], 0);
    // A negative force of 30 at 1.5: the arrow points back, its tip at 1.5.
    const auto& seta = f[10];
    EXPECT_EQ(seta.tipo, T::Seta);
    // The arrow starts beyond its tip at 1.5, by the shaft length 2/15 plus the head length 2/40,
    // and its direction of -2/15 points back toward the tip.
    EXPECT_DOUBLE_EQ(seta.pontos[0][0], 1.5 + (2.0 / 15 + 2.0 / 40));
    EXPECT_DOUBLE_EQ(seta.pontos[0][1], 2 * m);
    EXPECT_DOUBLE_EQ(seta.pontos[1][0], -2.0 / 15);
    EXPECT_DOUBLE_EQ(seta.largura, 0.02);
    EXPECT_DOUBLE_EQ(seta.larguraCabeca, 0.04);
    EXPECT_DOUBLE_EQ(seta.comprimentoCabeca, 0.05);
}

}  // namespace
}  // namespace mecanica_dos_solidos::normal
