/*
 * Works out consolidation results from plain doubles. recalque picks a settlement formula from the
 * inputs that are non-zero and returns a message in every case. The cv, T, U and time functions
 * chain through grauAdensamento and numeros::dividir, which stop on bad input, and curvaRecalque
 * inverts the two U(T) pieces into times.
 */
#include "mecanica_dos_solos/calculos/Adensamento.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

#include <cmath>
#include <numbers>

namespace mecanica_dos_solos::adensamento {

namespace {

using numeros::fixo;

// numpy's linspace: start + i * step, the last value exactly the end.
std::vector<double> espacados(double inicio, double fim, int n)
{
    std::vector<double> v(n);
    const double passo = (fim - inicio) / (n - 1);
    for (int i = 0; i < n; ++i)
        v[i] = inicio + i * passo;
    // The end is set outright so that rounding of i·passo cannot leave it short. For 0.01..60 over
    // 60000 points the step is 59.99/59999 ≈ 0.0009998.
    v.back() = fim;
    return v;
}

std::string comOCR(const char* antes, double ocr, const char* depois)
{
    return std::string(antes) + fixo(ocr, 3) + depois;
}

}  // namespace

double lerValor(std::string_view texto)
{
    return numeros::converterDecimal(texto).value_or(0.0);
}

std::string recalque(const DadosRecalque& d)
{
    // Every input loses its sign first, so the branches below only test for zero and compare
    // sizes.
    const double s0 = std::fabs(d.tvei), sp = std::fabs(d.tvm), ds = std::fabs(d.tvdelta);
    const double H = std::fabs(d.ecsa), e0 = std::fabs(d.recEI), ef = std::fabs(d.recEF);
    const double Cc = std::fabs(d.recCC), Cr = std::fabs(d.recCR), av = std::fabs(d.recAV);
    const std::string recalqueDe = "\n\nRecalque:\n";

    // With σ0 and σp both given, the layer is classed by OCR. For σ0 = 100, σp = 200, Δσ = 50 the
    // final stress is 150 ≤ 200: recompression with OCR 2.000. With Δσ = 150 it passes σp and uses
    // Cr log(200/100) + Cc log(250/200).
    if (s0 != 0 && sp != 0) {
        if (H == 0 || e0 == 0)
            return "Não foi possível calcular a partir dos dados informados\n\n"
                   "Certifique-se de que informou a espessura,\nbem como o índice de vazios inicial";
        if (sp < s0)
            return "Solo em Adensamento\nRecalque não determinado";
        if (sp == s0) {
            if (Cc == 0)
                return "Solo Normalmente Adensado\nRecalque não determinado\nDefina o valor de Cc";
            if (ds == 0)
                return "Solo Normalmente Adensado\nRecalque não determinado\n"
                       "Defina o valor do Acréscimo de Tensões";
            const double S = H / (1 + e0) * Cc * std::log10((s0 + ds) / s0);
            return "Solo Normalmente Adensado (OCR=1)" + recalqueDe + fixo(S, 3);
        }
        const double ocr = sp / s0;
        if (ds == 0)
            return "Solo Pré-Adensado\nRecalque não determinado\nDefina o valor do Acréscimo de Tensões";
        if (sp >= s0 + ds) {
            const char* zona = "Solo Pré-Adensado na Zona de Recompressão (OCR=";
            if (Cr == 0)
                return comOCR(zona, ocr, ")\nRecalque não determinado\nDefina o valor de Cr");
            const double S = H / (1 + e0) * Cr * std::log10((s0 + ds) / s0);
            return comOCR(zona, ocr, ")") + recalqueDe + fixo(S, 3);
        }
        const char* zona = "Solo Pré-Adensado na Zona de Reta Virgem (OCR=";
        if (Cc == 0)
            return comOCR(zona, ocr, ")\nRecalque não determinado\nDefina o valor de Cc");
        if (Cr == 0)
            return comOCR(zona, ocr, ")\nRecalque não determinado\nDefina o valor de Cr");
        const double S = H / (1 + e0) * (Cr * std::log10(sp / s0) + Cc * std::log10((s0 + ds) / sp));
        return comOCR(zona, ocr, ")") + recalqueDe + fixo(S, 3);
    }
    // Without both stresses it falls back first to the void-ratio change, then to av·Δσ.
    if (H != 0 && ef != 0 && e0 != 0)
        return "Recalque:\n" + fixo(std::fabs(H * (ef - e0)) / (1 + e0), 3);
    if (H != 0 && ds != 0 && e0 != 0 && av != 0)
        return "Recalque:\n" + fixo(ds * av * H / (1 + e0), 3);
    return "Não foi possível calcular a partir dos dados informados";
}

double coeficienteAdensamento(double e, double k, double gw, double av)
{
    return numeros::dividir(k * (1 + e), av * gw);
}

double grauAdensamento(double T)
{
    // The square-root piece holds up to U = 0.6, that is T = 0.09π ≈ 0.2827. numeros::raiz stops
    // on a negative T.
    double U = 2 * numeros::raiz(T / std::numbers::pi);
    if (U > 0.6)
        U = 1 - std::pow(10.0, -(T + 0.0851) / 0.9332);
    return U;
}

Consolidacao fatorTempo(double cv, double t, double Hd)
{
    const double T = numeros::dividir(cv * t, Hd * Hd);
    return {T, grauAdensamento(T)};
}

double tempoCorrespondente(double cv, double T, double Hd)
{
    return numeros::dividir(T * (Hd * Hd), cv);
}

Curva curvaRecalque(double cv, double Hd)
{
    // IEEE division: with cv == 0 every time is infinite and nothing of the curve shows.
    Curva c;
    const double hd2 = Hd * Hd;
    // Each piece inverts its branch of U(T) through t = T·Hd²/cv: t = (U²π/4)Hd²/cv below 60 %,
    // and t = Hd²(−0.9332 log10(1−U) − 0.0851)/cv above it. The last point, at 100 %, takes
    // log10(0) = −∞ and so gets an infinite time.
    c.p1 = espacados(0.01, 60, 60000);
    c.t1.reserve(c.p1.size());
    for (double p : c.p1)
        c.t1.push_back((p / 100) * (p / 100) * hd2 * std::numbers::pi / (4 * cv));
    c.p2 = espacados(60, 100, 40000);
    c.t2.reserve(c.p2.size());
    for (double p : c.p2)
        c.t2.push_back(hd2 * (-(0.9332 * std::log10(1 - p / 100) + 0.0851)) / cv);
    return c;
}

Ponto pontoPorTempo(double cv, double t, double Hd)
{
    // This is the same U as grauAdensamento with T = cv·t/Hd², but the square-root piece is
    // written 2√(cv t/π)/Hd, so Hd = 0 stops in dividir.
    double U = numeros::dividir(2 * numeros::raiz(cv * t / std::numbers::pi), Hd);
    if (U > 0.6)
        U = 1 - std::pow(10.0, -(numeros::dividir(cv * t, Hd * Hd) + 0.0851) / 0.9332);
    return {t, 100 * U};
}

Ponto pontoPorFator(double cv, double T, double Hd)
{
    // t is worked out first from T, so cv = 0 stops in dividir before U is computed.
    const double t = numeros::dividir(T * (Hd * Hd), cv);
    return {t, 100 * grauAdensamento(T)};
}

std::string textoCoeficiente(double cv) { return fixo(cv, 8); }
std::string textoFatorOuGrau(double v) { return fixo(v, 4); }
std::string textoTempo(double t) { return fixo(t, 5); }
std::string textoPonto(double percentual) { return fixo(percentual, 2) + "% de recalque"; }

}  // namespace mecanica_dos_solos::adensamento
