/*
 * Tests the binary-representation calculation through its text result, its trace stream and its
 * `Representacao` fields. Each case is traced by hand: a positive number is written as mantissa ×
 * 2^exponent, the exponent is biased by 127 or 1023, and the biased exponent and the fraction of
 * the mantissa are turned into binary digit lists. Refused inputs must throw `numeros::Falha`
 * before anything reaches the stream.
 */
#include "calculo_numerico/Calculos/representacao_numerica_computador.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/tests/motivo.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace calculo_numerico {
namespace {

// Returns only the result text; the trace goes into a local stream that is thrown away.
std::string texto(std::string_view numero, std::string_view bits)
{
    std::ostringstream descarte;
    return representacaoBinaria(numero, bits, descarte);
}

TEST(RepresentacaoBinaria, TresEm32BitsTextoInteiro)
{
    // 3 = 1.5 · 2^1, biased 1 + 127 = 128, which is 10000000; the fraction 0.5 is binary 0.1,
    // hence [1]; the interval is 0.5 · 0.97 and 0.5 · 1.03.
    EXPECT_EQ(texto("3", "32"),
              "Mantissa:\n1.5\n\n"
              "Expoente Normalizado:\n1\n\n"
              "Intervalo de confiança:\n(0.485, 0.515)\n\n"
              "Expoente Polarizado para 32 bits:\n128\n\n"
              "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 0, 0, 0, 0, 0, 0, 0]\n\n"
              "BINÁRIO: MANTISSA (em ordem):\n[1]");
}

TEST(RepresentacaoBinaria, RastroNaSaidaPadrao)
{
    std::ostringstream saida;
    // Blanks around the number are accepted and give the same values as "3".
    representacaoBinaria(" 3 ", "32", saida);
    // The trace differs from the returned text: no blank lines between sections, the interval
    // limits on separate lines, and a final newline.
    EXPECT_EQ(saida.str(),
              "Mantissa:\n1.5\nExpoente Normalizado:\n1\nIntervalo de confiança:\n0.485\n0.515\n"
              "Expoente Polarizado para 32 bits:\n128\n"
              "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 0, 0, 0, 0, 0, 0, 0]\n"
              "BINÁRIO: MANTISSA (em ordem):\n[1]\n");
}

TEST(RepresentacaoBinaria, ExemplosResolvidos)
{
    // 1.5 = 1.5 · 2^0, so 0 + 127 = 127; its seven ones show that the digit list keeps no leading
    // zeros, unlike 128's eight digits.
    const Representacao umEMeio = calcularRepresentacao(1.5, 32);
    EXPECT_EQ(umEMeio.expoente, 0);
    EXPECT_EQ(umEMeio.expoentePolarizado, 127);
    EXPECT_EQ(umEMeio.digitosExpoente, std::vector<int>(7, 1));

    // 1.625 = 1.101 in binary, so the fraction digits are 1, 0, 1.
    EXPECT_EQ(calcularRepresentacao(1.625, 64).digitosFracao, (std::vector<int>{1, 0, 1}));

    // 0.1 = 1.6 · 2^-4, biased 1023 − 4 = 1019; the interval is 0.6 · (1 ∓ 0.03).
    const std::string decimo = texto("0.1", "64");
    EXPECT_EQ(decimo.substr(0, decimo.find("BINÁRIO: MANTISSA")),
              "Mantissa:\n1.6\n\n"
              "Expoente Normalizado:\n-4\n\n"
              "Intervalo de confiança:\n(0.5820000000000001, 0.6180000000000001)\n\n"
              "Expoente Polarizado para 64 bits:\n1019\n\n"
              "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 1, 1, 1, 1, 1, 1, 0, 1, 1]\n\n");
    // The fraction 0.6 has no finite binary expansion; its digit list has 51 entries and ends in
    // 1.
    const Representacao r = calcularRepresentacao(0.1, 64);
    ASSERT_EQ(r.digitosFracao.size(), 51u);
    EXPECT_EQ(r.digitosFracao.back(), 1);
    EXPECT_TRUE(decimo.ends_with("0, 0, 1, 1, 0, 1]")) << decimo;

    // 0.001 = 1.024 · 2^-10, biased 127 − 10 = 117; the mantissa is compared for exact equality.
    const Representacao milesimo = calcularRepresentacao(0.001, 32);
    EXPECT_EQ(milesimo.mantissa, 1.024);
    EXPECT_EQ(milesimo.expoente, -10);
    EXPECT_EQ(milesimo.expoentePolarizado, 117);
}

// The interval is computed as M * (0.03 -+ 1): its last digit shows.
TEST(RepresentacaoBinaria, IntervaloComoEscrito)
{
    // 0.3 = 1.2 · 2^-2, so the interval is built from the fraction 0.2.
    const std::string t = texto("0.3", "32");
    EXPECT_NE(t.find("(0.19399999999999995, 0.20599999999999996)"), std::string::npos) << t;
    // The count of fraction digits does not follow the chosen width: 0.3 at 32 bits gives 52.
    EXPECT_EQ(calcularRepresentacao(0.3, 32).digitosFracao.size(), 52u);
}

// The largest exponent each machine holds: 1023 in 64 bits (every finite double),
// 127 in 32 bits, biased to 254, the largest a finite single has.
TEST(RepresentacaoBinaria, MaiorExpoenteDeCadaMaquina)
{
    // 1e308 lies between 2^1023 and 2^1024, so its exponent is 1023 and 1023 + 1023 = 2046.
    const Representacao r = calcularRepresentacao(1e308, 64);
    EXPECT_EQ(r.expoente, 1023);
    EXPECT_EQ(r.expoentePolarizado, 2046);
    EXPECT_EQ(calcularRepresentacao(1.7976931348623157e308, 64).expoentePolarizado, 2046);

    // 3e38 is just below 2^128, giving exponent 127 and 127 + 127 = 254, which is 11111110.
    const std::string t = texto("3e38", "32");
    EXPECT_NE(t.find("Expoente Normalizado:\n127\n\nIntervalo"), std::string::npos) << t;
    EXPECT_NE(t.find("Expoente Polarizado para 32 bits:\n254\n\n"
                     "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 1, 1, 1, 1, 1, 1, 0]\n"),
              std::string::npos)
        << t;

    // 1e40 lies between 2^132 and 2^133; the failure text names 132 and the limit of 127.
    EXPECT_EQ(casos::motivo([] { calcularRepresentacao(1e40, 32); }),
              "número grande demais para 32 bits: expoente normalizado 132 (o máximo é 127)");
}

// Numbers outside what the page handles end the calculation (no endless loop) with a
// failure, before anything is written.
TEST(RepresentacaoBinaria, EntradasRecusadasTerminamSemEscrever)
{
    // The refusals cover unreadable text, a missing or unknown width, zero and negatives, values
    // below 2^-10, exact powers of two (1, 2, 4, 0.5, 1024, 2^-10), infinity from 1e400, and
    // exponents too large for 32 bits.
    const char* const numeros[][2] = {
        {"abc", "32"},   {"2,5", "32"},     {"3", ""},        {"3", "16"},
        {"0", "32"},     {"-3", "64"},      {"-0.0", "64"},   {"0.0001", "32"},
        {"1e-300", "64"}, {"4", "32"},      {"1", "64"},      {"2", "32"},
        {"0.5", "64"},   {"0.0009765625", "32"}, {"1e400", "64"}, {"1024", "32"},
        // beyond a single's exponent, with 32 bits only
        {"1e40", "32"},  {"3.5e38", "32"},  {"1.7976931348623157e308", "32"},
    };
    for (const auto& caso : numeros) {
        std::ostringstream saida;
        EXPECT_THROW(representacaoBinaria(caso[0], caso[1], saida), numeros::Falha)
            << caso[0] << " " << caso[1];
        // The stream is checked after each throw, so no partial trace may be written before the
        // failure.
        EXPECT_EQ(saida.str(), "") << caso[0];
    }
}

}  // namespace
}  // namespace calculo_numerico
