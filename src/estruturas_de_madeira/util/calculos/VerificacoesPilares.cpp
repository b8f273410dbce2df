/*
 * Runs the compressed-column checks. Each check converts the texts it needs, writes its value
 * labels and sets its verdict, and verificarPilar calls the checks in page order after the section
 * labels. The string overloads of check 1 are shared with the beam, which passes its own sides.
 * tensaoSolicitante, tensaoResistente and ebeltezMaxima are reused by checks 2 to 4, so the same
 * texts are converted again in each check, and check 4 also prints a trace to standard output.
 */
#include "estruturas_de_madeira/util/calculos/VerificacoesPilares.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

#include "estruturas_de_madeira/util/calculos/Conversao.hpp"
#include "estruturas_de_madeira/util/calculos/Tabelas.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesComuns.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

namespace estruturas_de_madeira::VerificacoesPilares {

void verificacao_1_criterio_1(std::string_view lado1, std::string_view lado2,
                              RotuloVeredito& veredito)
{
    const double a = converter(lado1, "lado da seção");
    const double b = converter(lado2, "lado da seção");
    // The smaller side is tested against 5. For example, sides 4 and 20 fail here yet pass
    // criterion 2 with a product of 80.
    veredito.definir(std::min(a, b) >= 5);
}

void verificacao_1_criterio_2(std::string_view lado1, std::string_view lado2,
                              RotuloVeredito& veredito)
{
    const double a = converter(lado1, "lado da seção");
    const double b = converter(lado2, "lado da seção");
    // The product of the sides is tested against 50. For example, 6 by 8 gives 48 and fails;
    // exactly 50 passes.
    veredito.definir(a * b >= 50);
}

// The column's section sides are largura and comprimento; altura is the column's height and
// buckling length.
void verificacao_1_criterio_1(const CarcGeometricas& geometria, RotuloVeredito& veredito)
{
    verificacao_1_criterio_1(geometria.largura, geometria.comprimento, veredito);
}

void verificacao_1_criterio_2(const CarcGeometricas& geometria, RotuloVeredito& veredito)
{
    verificacao_1_criterio_2(geometria.largura, geometria.comprimento, veredito);
}

double ebeltezMaxima(const CarcGeometricas& geometria)
{
    const double H = converter(geometria.altura, "altura");
    const double L = converter(geometria.largura, "largura");
    const double C = converter(geometria.comprimento, "comprimento");
    // The radius of gyration of a rectangle is side / sqrt(12), so this is H divided by it. For
    // example, H 300 and L 10 give about 103.92. A zero side stops the calculation in
    // numeros::dividir.
    const double esbeltezL = numeros::dividir(H * raiz12, L);
    const double esbeltezC = numeros::dividir(H * raiz12, C);
    return std::max(esbeltezL, esbeltezC);
}

void verificacao_2_criterio_1(const CarcGeometricas& geometria, RotuloVeredito& veredito,
                              Rotulo& esbeltez)
{
    const double lambdaMax = ebeltezMaxima(geometria);
    esbeltez.escrever(duasCasas(lambdaMax));
    // A slenderness of exactly 140 passes.
    veredito.definir(lambdaMax <= 140);
}

double tensaoSolicitante(const DadosCarregamento& carga, double area)
{
    const Cargas q = converterCargas(carga);
    // Factored load over area. For example, Ng 10 and Nq 5, both with factor 1.4, on 100 cm² give
    // 0.21.
    return numeros::dividir(q.Ng * q.coefNg + q.Nq * q.coefNq, area);
}

double tensaoResistente(const DadosCarregamento& carga, const DadosDaMadeira& madeira)
{
    const double k = kmod(carga, madeira);
    // Dividing the MPa table value by 10 gives kN/cm². For example, kmod 0.56 with fc0k 30 gives
    // 0.56·30/1.4/10 = 1.2.
    return k * Tabelas::fc0k(madeira.classeResistencia) / 1.4 / 10;
}

namespace {

double areaDaSecao(const CarcGeometricas& geometria)
{
    // largura is converted before comprimento, so when both are bad the report names largura.
    return converter(geometria.largura, "largura") * converter(geometria.comprimento, "comprimento");
}

}  // namespace

void verificacao_3_criterio_1(const DadosCarregamento& carga, const CarcGeometricas& geometria,
                              const DadosDaMadeira& madeira, Rotulo& σNcd, Rotulo& fc0d,
                              RotuloVeredito& veredito)
{
    // The geometry is converted first, then the loads, then the classes are looked up; the first
    // bad text in that order is the one reported.
    const double solicitante = tensaoSolicitante(carga, areaDaSecao(geometria));
    const double resistente = tensaoResistente(carga, madeira);
    // fc0d is written before σNcd, and neither is written if any conversion above fails.
    fc0d.escrever(duasCasas(resistente));
    σNcd.escrever(duasCasas(solicitante));
    veredito.definir(resistente >= solicitante);
}

void verificacao_4_criterio_1(const DadosCarregamento& carga, const CarcGeometricas& geometria,
                              const DadosDaMadeira& madeira, Rotulo& kc, RotuloVeredito& veredito)
{
    const double E = Tabelas::Ec0med(madeira.classeResistencia);
    const double f = Tabelas::fc0k(madeira.classeResistencia);
    // λrel = λ/π·sqrt(fc0k/Ec0med), a unitless ratio of two MPa values. For example, λ 103.92 with
    // the native D30 class (30 over 8400) gives about 1.98.
    const double lambdaRel =
        ebeltezMaxima(geometria) / std::numbers::pi * numeros::raiz(numeros::dividir(f, E));
    // With λrel 1.98: 0.5·(1 + 0.2·1.68 + 3.91) ≈ 2.62.
    const double k = 0.5 * (1 + betaC * (lambdaRel - 0.3) + lambdaRel * lambdaRel);
    // With k 2.62 and λrel 1.98: sqrt(6.87 − 3.91) ≈ 1.72, so kc ≈ 1/4.34 ≈ 0.23.
    const double coefKc = numeros::dividir(1, k + numeros::raiz(k * k - lambdaRel * lambdaRel));
    const double solicitante = tensaoSolicitante(carga, areaDaSecao(geometria));
    const double resistente = tensaoResistente(carga, madeira);

    // One write, so the nine lines stay together.
    const std::string traco = "Testes \nBc = " + numeros::curto(betaC) + "\nE005=" + numeros::curto(E) +
                              "\nλrel =" + numeros::curto(lambdaRel) + "\nfc0_k =" + numeros::curto(f) +
                              "\nK=" + numeros::curto(k) + "\nkc=" + numeros::curto(coefKc) +
                              "\ntensão resistente=" + numeros::curto(resistente) +
                              "\ntensão solicitante=" + numeros::curto(solicitante) + "\n";
    std::cout << traco << std::flush;

    // A zero kc·fc0d stops the calculation here, before the kc label is written.
    const double razao = numeros::dividir(solicitante, coefKc * resistente);
    kc.escrever(duasCasas(coefKc));
    veredito.definir(razao <= 1);
}

void verificarPilar(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                    const DadosDaMadeira& madeira, const RotulosPilar& r)
{
    // The column pairs largura with comprimento for As.
    escreverSecao(geometria, &CarcGeometricas::comprimento, "comprimento", r.text_rs_h, r.text_rs_l,
                  r.text_rs_c, r.text_rs_as);

    verificacao_1_criterio_1(geometria, r.text_resultado_v1_cr1);
    verificacao_1_criterio_2(geometria, r.text_resultado_v1_cr2);
    verificacao_2_criterio_1(geometria, r.text_resultado_v2_cr1, r.text_rs_esbeltez);
    verificacao_3_criterio_1(carga, geometria, madeira, r.text_rs_σNcd, r.text_rs_fc0d,
                             r.text_resultado_v3_cr1);
    verificacao_4_criterio_1(carga, geometria, madeira, r.text_rs_kc, r.text_resultado_v4_cr1);
}

}  // namespace estruturas_de_madeira::VerificacoesPilares
