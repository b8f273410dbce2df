#pragma once
// Checks of a simply supported timber beam of rectangular section under uniform
// loads. Geometry: largura L and altura H are the section's sides, comprimento C the
// span, all in cm; loads in kN/m (divided by 100 to kN/cm). Results in cm³, kN·cm, kN
// and kN/cm². Each label gets "{:.2f}". The first conversion, lookup or zero divisor
// that fails stops the calculation (numeros::Falha); what was written before stays.
#include "estruturas_de_madeira/util/calculos/Rotulos.hpp"
#include "estruturas_de_madeira/util/models/CaracteristicasGeometricas.hpp"
#include "estruturas_de_madeira/util/models/DadosCarregamento.hpp"
#include "estruturas_de_madeira/util/models/DadosDaMadeira.hpp"

namespace estruturas_de_madeira::VerificacoesVigas {

// Material safety factor of all three beam strengths.
inline constexpr double gamaW = 1.8;

// The labels the beam page shows, in the page's names.
struct RotulosViga {
    Rotulo& text_rs_h;
    Rotulo& text_rs_l;
    Rotulo& text_rs_c;
    Rotulo& text_rs_as;
    Rotulo& text_rs_fc0d;
    Rotulo& text_rs_ft0d;
    Rotulo& text_rs_fvd;
    Rotulo& text_rs_σNcd;
    Rotulo& text_rs_σNtd;
    Rotulo& text_rs_σNcd_τCisalhamento;
    RotuloVeredito& text_resultado_v1_cr1;
    RotuloVeredito& text_resultado_v1_cr2;
    RotuloVeredito& text_resultado_v2_cr1;
    RotuloVeredito& text_resultado_v2_cr2;
    RotuloVeredito& text_resultado_v2_cr3;
};

// Design strengths in kN/cm²: kmod1 kmod2 f_k / 1.8 / 10.
double tensaoResistente_fc0d(const DadosCarregamento& carga, const DadosDaMadeira& madeira);
double tensaoResistente_ft0d(const DadosCarregamento& carga, const DadosDaMadeira& madeira);
double tensaoResistente_fvd(const DadosCarregamento& carga, const DadosDaMadeira& madeira);

// W = (L H³ / 12) / (H / 2), cm³.
double getModuloW(const CarcGeometricas& geometria);
// Mid-span moment, kN·cm: q C² / 8 for each load, times its factor.
double getMd(const CarcGeometricas& geometria, const DadosCarregamento& carga);
// Support shear, kN: q C / 2 for each load, times its factor.
double getVd(const CarcGeometricas& geometria, const DadosCarregamento& carga);

// Stress checks: compression and tension at the edges (Md / W) and shear
// (1.5 Vd / A), each against its design strength. Writes the trace lines "W: ",
// "Md: ", "Vd: " and "area: " on standard output.
void verificacao_2_criterio_1(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                              const DadosDaMadeira& madeira, Rotulo& fc0d, Rotulo& ft0d, Rotulo& fvd,
                              Rotulo& σNcd, Rotulo& σNtd, Rotulo& τd, RotuloVeredito& compressao,
                              RotuloVeredito& tracao, RotuloVeredito& cisalhamento);

// The whole beam check, in order: the typed sides, As, the section checks on L x H,
// then the stress checks.
void verificarViga(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                   const DadosDaMadeira& madeira, const RotulosViga& rotulos);

}  // namespace estruturas_de_madeira::VerificacoesVigas
