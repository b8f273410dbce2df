/*
 * Computes the beam's design strengths, section modulus, moment and shear, and runs the stress
 * check and, through verificarViga, the whole beam sequence. The three strengths share
 * resistenciaDeCalculo and differ only in the table getter passed in. getMd and getVd each convert
 * comprimento and all four load texts again. Check 1 is borrowed from the column code with the
 * beam's largura and altura. The stress check prints its intermediate values to standard output
 * before writing any label.
 */
#include "estruturas_de_madeira/util/calculos/VerificacoesVigas.hpp"

#include <iostream>
#include <string>
#include <string_view>

#include "estruturas_de_madeira/util/calculos/Conversao.hpp"
#include "estruturas_de_madeira/util/calculos/Tabelas.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesComuns.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesPilares.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

namespace estruturas_de_madeira::VerificacoesVigas {

namespace {

void tracar(const char* nome, double valor)
{
    // std::endl flushes after each line, so a calculation that stops half-way still shows every
    // trace value it reached.
    std::cout << nome << numeros::curto(valor) << std::endl;
}

// kmod x the class's characteristic value (looked up after kmod) / gamaW, in kN/cm².
double resistenciaDeCalculo(const DadosCarregamento& carga, const DadosDaMadeira& madeira,
                            double (*caracteristica)(std::string_view))
{
    const double k = kmod(carga, madeira);
    // kmod is looked up before the class name, so a bad load class is reported first. For example,
    // kmod 0.56 with fc0k 30 gives 0.56·30/1.8/10 ≈ 0.93 kN/cm².
    return k * caracteristica(madeira.classeResistencia) / gamaW / 10;
}

}  // namespace

double tensaoResistente_fc0d(const DadosCarregamento& carga, const DadosDaMadeira& madeira)
{
    return resistenciaDeCalculo(carga, madeira, Tabelas::fc0k);
}

double tensaoResistente_ft0d(const DadosCarregamento& carga, const DadosDaMadeira& madeira)
{
    return resistenciaDeCalculo(carga, madeira, Tabelas::ft0k);
}

double tensaoResistente_fvd(const DadosCarregamento& carga, const DadosDaMadeira& madeira)
{
    return resistenciaDeCalculo(carga, madeira, Tabelas::fvk);
}

double getModuloW(const CarcGeometricas& geometria)
{
    const double L = converter(geometria.largura, "largura");
    const double H = converter(geometria.altura, "altura");
    // This reduces to L·H²/6. For example, L 10 and H 30 give 1500 cm³. A zero altura stops the
    // calculation in dividir.
    return numeros::dividir(L * numeros::potencia(H, 3) / 12, H / 2);
}

double getMd(const CarcGeometricas& geometria, const DadosCarregamento& carga)
{
    const double C = converter(geometria.comprimento, "comprimento");
    const Cargas q = converterCargas(carga);
    const double C2 = numeros::potencia(C, 2);
    // For example, Ng 2 kN/m (0.02 kN/cm) with factor 1.4 over C 400 gives 0.02·160000/8·1.4 = 560
    // kN·cm; Nq adds its own term the same way.
    return (q.Ng / 100 * C2 / 8) * q.coefNg + (q.Nq / 100 * C2 / 8) * q.coefNq;
}

double getVd(const CarcGeometricas& geometria, const DadosCarregamento& carga)
{
    const double C = converter(geometria.comprimento, "comprimento");
    const Cargas q = converterCargas(carga);
    // With the same load, Ng 2 with factor 1.4 over C 400 gives 0.02·400/2·1.4 = 5.6 kN.
    return (q.Ng / 100 * C / 2) * q.coefNg + (q.Nq / 100 * C / 2) * q.coefNq;
}

void verificacao_2_criterio_1(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                              const DadosDaMadeira& madeira, Rotulo& fc0d, Rotulo& ft0d, Rotulo& fvd,
                              Rotulo& σNcd, Rotulo& σNtd, Rotulo& τd, RotuloVeredito& compressao,
                              RotuloVeredito& tracao, RotuloVeredito& cisalhamento)
{
    const double W = getModuloW(geometria);
    tracar("W: ", W);
    const double Md = getMd(geometria, carga);
    tracar("Md: ", Md);
    const double Vd = getVd(geometria, carga);
    tracar("Vd: ", Vd);
    // This is the same altura × largura product that escreverSecao wrote as As, converted again
    // here.
    const double A = converter(geometria.altura, "altura") * converter(geometria.largura, "largura");
    tracar("area: ", A);

    // kmod is looked up once for each strength, three times in all.
    const double resistenteCompressao = tensaoResistente_fc0d(carga, madeira);
    const double resistenteTracao = tensaoResistente_ft0d(carga, madeira);
    const double resistenteCisalhamento = tensaoResistente_fvd(carga, madeira);
    fc0d.escrever(duasCasas(resistenteCompressao));
    ft0d.escrever(duasCasas(resistenteTracao));
    fvd.escrever(duasCasas(resistenteCisalhamento));

    // Bending stress: the same on the compressed and on the tensioned edge.
    const double flexao = numeros::dividir(Md, W);
    // 1.5·Vd/A is the peak shear stress of a rectangular section. For example, 5.6 kN on 300 cm²
    // gives 0.028 kN/cm².
    const double cisalhante = numeros::dividir(1.5 * Vd, A);
    σNcd.escrever(duasCasas(flexao));
    σNtd.escrever(duasCasas(flexao));
    τd.escrever(duasCasas(cisalhante));

    // In all three verdicts, equality passes.
    compressao.definir(resistenteCompressao >= flexao);
    tracao.definir(resistenteTracao >= flexao);
    cisalhamento.definir(resistenteCisalhamento >= cisalhante);
}

void verificarViga(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                   const DadosDaMadeira& madeira, const RotulosViga& r)
{
    // The beam pairs largura with altura for As.
    escreverSecao(geometria, &CarcGeometricas::altura, "altura", r.text_rs_h, r.text_rs_l, r.text_rs_c,
                  r.text_rs_as);

    // The beam's section is largura x altura; the span never enters these.
    VerificacoesPilares::verificacao_1_criterio_1(geometria.largura, geometria.altura,
                                                  r.text_resultado_v1_cr1);
    VerificacoesPilares::verificacao_1_criterio_2(geometria.largura, geometria.altura,
                                                  r.text_resultado_v1_cr2);
    verificacao_2_criterio_1(geometria, carga, madeira, r.text_rs_fc0d, r.text_rs_ft0d, r.text_rs_fvd,
                             r.text_rs_σNcd, r.text_rs_σNtd, r.text_rs_σNcd_τCisalhamento,
                             r.text_resultado_v2_cr1, r.text_resultado_v2_cr2, r.text_resultado_v2_cr3);
}

}  // namespace estruturas_de_madeira::VerificacoesVigas
