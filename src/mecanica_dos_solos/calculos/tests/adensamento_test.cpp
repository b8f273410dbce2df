/*
 * Tests the consolidation calculators. They cover reading values, the settlement text chosen by
 * stress history or by void ratio and compressibility, and the coefficient of consolidation. They
 * also cover the time factor with its two-formula degree of consolidation, the time-settlement
 * curve sampled in two parts, and the points marked on it. perfil builds one base profile that the
 * settlement cases change one field at a time, and most checks compare exact output texts.
 */
#include "mecanica_dos_solos/calculos/Adensamento.hpp"

#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace mecanica_dos_solos::adensamento;

// kTexto1 is expected when the stress history is given but the thickness or the initial void ratio
// is zero; kTexto13 is expected when no route has enough data.
const std::string kTexto1 =
    "Não foi possível calcular a partir dos dados informados\n\n"
    "Certifique-se de que informou a espessura,\nbem como o índice de vazios inicial";
const std::string kTexto13 = "Não foi possível calcular a partir dos dados informados";

// σ0 = 100, Δσ = 50, H = 2, e0 = 1, Cc = 0.3, Cr = 0.05 and the σp of each case.
DadosRecalque perfil(double sp, double cr = 0.05)
{
    // tvei is σ0, tvm σp, tvdelta Δσ, ecsa H, recEI e0, recCC Cc and recCR Cr.
    DadosRecalque d;
    d.tvei = 100;
    d.tvm = sp;
    d.tvdelta = 50;
    d.ecsa = 2;
    d.recEI = 1;
    d.recCC = 0.3;
    d.recCR = cr;
    return d;
}

TEST(Adensamento, LerValorDaZeroAoQueNaoConverte)
{
    // Surrounding blanks are accepted, while a comma, letters, two points or inf all read as 0.
    EXPECT_EQ(lerValor(" 2.5 "), 2.5);
    EXPECT_EQ(lerValor("-1e-3"), -0.001);
    for (const char* t : {"", "2,5", "abc", "1.2.3", "inf"})
        EXPECT_EQ(lerValor(t), 0.0) << t;
}

TEST(Adensamento, RecalquePelaHistoriaDeTensoes)
{
    struct Caso {
        DadosRecalque d;
        std::string texto;
    };
    // A negative σ0 gives the same text as +100.
    DadosRecalque negativo = perfil(100);
    negativo.tvei = -100;
    DadosRecalque semCc = perfil(100);
    semCc.recCC = 0;
    DadosRecalque semDeltaNA = perfil(100);
    semDeltaNA.tvdelta = 0;
    DadosRecalque semDeltaPA = perfil(200);
    semDeltaPA.tvdelta = 0;
    DadosRecalque semCcVirgem = perfil(120);
    semCcVirgem.recCC = 0;
    DadosRecalque semH = perfil(200);
    semH.ecsa = 0;
    semH.recEF = 0.8;
    semH.recAV = 0.001;
    DadosRecalque semE0 = perfil(200);
    semE0.recEI = 0;
    // The numbers agree with H/(1+e0)·C·log10 of the stress ratios. perfil(100) gives 0.3 ·
    // log10(1.5) = 0.053, and perfil(200) gives 0.05 · log10(1.5) = 0.009. perfil(120) gives 0.05
    // · log10(1.2) + 0.3 · log10(1.25) = 0.004 + 0.029 = 0.033, and σp = 80 below σ0 reads as
    // still consolidating.
    const Caso casos[] = {
        {perfil(100), "Solo Normalmente Adensado (OCR=1)\n\nRecalque:\n0.053"},
        {negativo, "Solo Normalmente Adensado (OCR=1)\n\nRecalque:\n0.053"},
        {semCc, "Solo Normalmente Adensado\nRecalque não determinado\nDefina o valor de Cc"},
        {semDeltaNA, "Solo Normalmente Adensado\nRecalque não determinado\nDefina o valor do Acréscimo de Tensões"},
        {perfil(200), "Solo Pré-Adensado na Zona de Recompressão (OCR=2.000)\n\nRecalque:\n0.009"},
        {perfil(150), "Solo Pré-Adensado na Zona de Recompressão (OCR=1.500)\n\nRecalque:\n0.009"},
        {perfil(200, 0),
         "Solo Pré-Adensado na Zona de Recompressão (OCR=2.000)\nRecalque não determinado\nDefina o valor de Cr"},
        {semDeltaPA, "Solo Pré-Adensado\nRecalque não determinado\nDefina o valor do Acréscimo de Tensões"},
        {perfil(120), "Solo Pré-Adensado na Zona de Reta Virgem (OCR=1.200)\n\nRecalque:\n0.033"},
        {semCcVirgem,
         "Solo Pré-Adensado na Zona de Reta Virgem (OCR=1.200)\nRecalque não determinado\nDefina o valor de Cc"},
        {perfil(120, 0),
         "Solo Pré-Adensado na Zona de Reta Virgem (OCR=1.200)\nRecalque não determinado\nDefina o valor de Cr"},
        {perfil(80), "Solo em Adensamento\nRecalque não determinado"},
        {semH, kTexto1},
        {semE0, kTexto1},
    };
    // The expected text doubles as the failure message, so the failing case can be identified.
    for (const Caso& c : casos)
        EXPECT_EQ(recalque(c.d), c.texto) << c.texto;
}

TEST(Adensamento, RecalqueSemHistoriaDeTensoes)
{
    DadosRecalque vazios;
    vazios.ecsa = 2;
    vazios.recEI = 1;
    vazios.recEF = 0.8;
    // Void-ratio route: 2 · (1 − 0.8) / (1 + 1) = 0.2. A final ratio of 1.2 gives the same, so
    // only the size of the change counts.
    EXPECT_EQ(recalque(vazios), "Recalque:\n0.200");
    vazios.recEF = 1.2;
    EXPECT_EQ(recalque(vazios), "Recalque:\n0.200");

    DadosRecalque av;
    av.ecsa = 2;
    av.tvdelta = 50;
    av.recEI = 1;
    av.recAV = 0.001;
    // Compressibility route: 0.001 · 50 · 2 / (1 + 1) = 0.05.
    EXPECT_EQ(recalque(av), "Recalque:\n0.050");
    // σ0 alone does not open the stress-history route.
    av.tvei = 100;
    EXPECT_EQ(recalque(av), "Recalque:\n0.050");

    DadosRecalque soSigma0;
    soSigma0.tvei = 100;
    // Neither σ0 alone nor an all-default record opens a route, so both give kTexto13.
    EXPECT_EQ(recalque(soSigma0), kTexto13);
    EXPECT_EQ(recalque(DadosRecalque{}), kTexto13);
}

TEST(Adensamento, CoeficienteDeAdensamento)
{
    // 1e-7 · (1 + 1) / (10 · 0.001) = 2e-5, printed with eight decimals; a zero third or fourth
    // argument throws.
    EXPECT_EQ(textoCoeficiente(coeficienteAdensamento(1, 0.0000001, 10, 0.001)), "0.00002000");
    EXPECT_THROW(coeficienteAdensamento(1, 1e-7, 0, 0.001), numeros::Falha);
    EXPECT_THROW(coeficienteAdensamento(1, 1e-7, 10, 0), numeros::Falha);
}

TEST(Adensamento, FatorTempoEPorcentagem)
{
    // T = 1 · 0.1 / 1² = 0.1, and U = 2√(0.1/π) = 0.3568.
    const Consolidacao a = fatorTempo(1, 0.1, 1);
    EXPECT_EQ(textoFatorOuGrau(a.U), "0.3568");
    EXPECT_EQ(textoFatorOuGrau(a.T), "0.1000");
    const Consolidacao b = fatorTempo(1, 1, 1);  // 2 √(1/π) > 0.6: second formula
    EXPECT_EQ(textoFatorOuGrau(b.U), "0.9313");
    EXPECT_EQ(textoFatorOuGrau(b.T), "1.0000");
    // The switch at U = 0.6 (T = 0.09 π): the two formulas do not quite meet there.
    const double antes = 0.09 * std::numbers::pi * 0.9999, depois = 0.09 * std::numbers::pi * 1.0001;
    // Just below T = 0.09π the square-root formula applies; just above, the logarithmic one gives
    // 0.5965 rather than 0.6.
    EXPECT_DOUBLE_EQ(grauAdensamento(antes), 2 * std::sqrt(antes / std::numbers::pi));
    EXPECT_DOUBLE_EQ(grauAdensamento(depois), 1 - std::pow(10.0, -(depois + 0.0851) / 0.9332));
    EXPECT_NEAR(grauAdensamento(depois), 0.5965, 1e-4);
    EXPECT_EQ(grauAdensamento(0), 0.0);
    // A zero third argument or a negative first argument throws.
    EXPECT_THROW(fatorTempo(1, 1, 0), numeros::Falha);
    EXPECT_THROW(fatorTempo(-1, 1, 1), numeros::Falha);
}

TEST(Adensamento, TempoCorrespondente)
{
    // t = 0.197 · 2² / 0.5 = 1.576, printed with five decimals; a zero first argument throws.
    EXPECT_EQ(textoTempo(tempoCorrespondente(0.5, 0.197, 2)), "1.57600");
    EXPECT_THROW(tempoCorrespondente(0, 0.197, 2), numeros::Falha);
}

TEST(Adensamento, CurvaEmDuasPartes)
{
    // p1 runs over 0.01..60 and p2 over 60..100, so both hold 60. Their times at the join differ,
    // 0.2827 against 0.2862, because the two formulas do not meet.
    const Curva c = curvaRecalque(1, 1);
    ASSERT_EQ(c.p1.size(), 60000u);
    ASSERT_EQ(c.t1.size(), 60000u);
    ASSERT_EQ(c.p2.size(), 40000u);
    ASSERT_EQ(c.t2.size(), 40000u);
    EXPECT_EQ(c.p1.front(), 0.01);
    EXPECT_EQ(c.p1.back(), 60.0);
    EXPECT_EQ(c.p2.front(), 60.0);
    EXPECT_EQ(c.p2.back(), 100.0);
    EXPECT_NEAR(c.t1.back(), 0.2827, 1e-4);
    EXPECT_NEAR(c.t2.front(), 0.2862, 1e-4);
    EXPECT_TRUE(std::isinf(c.t2.back()));  // p = 100 at infinite time
    EXPECT_TRUE(std::isfinite(c.t2[c.t2.size() - 2]));
    // Times scale with Hd² / cv.
    const Curva d = curvaRecalque(0.5, 2);
    // Times scale with Hd²/cv: (2²/0.5) / (1²/1) = 8.
    EXPECT_NEAR(d.t1[123] / c.t1[123], 8, 1e-12);
    EXPECT_NEAR(d.t2[321] / c.t2[321], 8, 1e-12);
    // cv = 0: every time is infinite, nothing of the curve can be drawn.
    const Curva z = curvaRecalque(0, 1);
    // With cv = 0 no time is finite.
    EXPECT_TRUE(std::all_of(z.t1.begin(), z.t1.end(), [](double t) { return !std::isfinite(t); }));
    EXPECT_TRUE(std::all_of(z.t2.begin(), z.t2.end(), [](double t) { return !std::isfinite(t); }));
}

TEST(Adensamento, PontosMarcados)
{
    // The given time is kept and 100U is marked: T = 1 gives 93.13%.
    const Ponto a = pontoPorTempo(1, 1, 1);
    EXPECT_EQ(a.t, 1.0);
    EXPECT_EQ(textoPonto(a.p), "93.13% de recalque");
    const Ponto b = pontoPorTempo(1, 0.1, 1);
    EXPECT_EQ(textoPonto(b.p), "35.68% de recalque");
    // For Hd > 0 the marked percentage is 100 U of the time-factor calculator.
    EXPECT_DOUBLE_EQ(pontoPorTempo(0.3, 2.5, 1.7).p, 100 * fatorTempo(0.3, 2.5, 1.7).U);
    // A zero first argument marks 0% without stopping, while a zero third argument throws.
    const Ponto zero = pontoPorTempo(0, 5, 1);
    EXPECT_EQ(zero.t, 5.0);
    EXPECT_EQ(textoPonto(zero.p), "0.00% de recalque");
    EXPECT_THROW(pontoPorTempo(1, 1, 0), numeros::Falha);
    EXPECT_THROW(pontoPorTempo(-1, 1, 1), numeros::Falha);

    // Going from factor to time: 0.197 · 4 / 0.5 = 1.576. A zero third argument gives t = 0, while
    // a zero first argument or a negative factor throws.
    const Ponto c = pontoPorFator(0.5, 0.197, 2);
    EXPECT_DOUBLE_EQ(c.t, 1.576);
    EXPECT_EQ(textoPonto(c.p), textoPonto(100 * grauAdensamento(0.197)));
    const Ponto d = pontoPorFator(1, 0.5, 0);
    EXPECT_EQ(d.t, 0.0);
    EXPECT_THROW(pontoPorFator(0, 0.5, 1), numeros::Falha);
    EXPECT_THROW(pontoPorFator(1, -0.5, 1), numeros::Falha);
}

}  // namespace
