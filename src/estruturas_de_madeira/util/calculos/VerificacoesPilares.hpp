#pragma once
// Checks of a compressed timber column. Each check converts the record texts it
// needs, computes, writes its value labels ("{:.2f}") and sets its verdict. The first
// conversion, lookup, zero divisor or square root of a negative that fails stops the
// calculation (numeros::Falha); what was written before stays written.
#include <string_view>

#include "estruturas_de_madeira/util/calculos/Rotulos.hpp"
#include "estruturas_de_madeira/util/models/CaracteristicasGeometricas.hpp"
#include "estruturas_de_madeira/util/models/DadosCarregamento.hpp"
#include "estruturas_de_madeira/util/models/DadosDaMadeira.hpp"

namespace estruturas_de_madeira::VerificacoesPilares {

inline constexpr double raiz12 = 3.4641016151377544;
// Imperfection factor of the stability check, the same for both wood-type groups.
inline constexpr double betaC = 0.2;

// The labels the column page shows, in the page's names.
struct RotulosPilar {
    Rotulo& text_rs_h;
    Rotulo& text_rs_c;
    Rotulo& text_rs_l;
    Rotulo& text_rs_as;
    Rotulo& text_rs_esbeltez;
    Rotulo& text_rs_fc0d;
    Rotulo& text_rs_σNcd;
    Rotulo& text_rs_kc;
    RotuloVeredito& text_resultado_v1_cr1;
    RotuloVeredito& text_resultado_v1_cr2;
    RotuloVeredito& text_resultado_v2_cr1;
    RotuloVeredito& text_resultado_v3_cr1;
    RotuloVeredito& text_resultado_v4_cr1;
};

// Section checks. The column's section is largura x comprimento; the beam runs the
// same checks on its own two sides through the overloads that take them.
void verificacao_1_criterio_1(std::string_view lado1, std::string_view lado2,
                              RotuloVeredito& veredito);  // min(sides) >= 5
void verificacao_1_criterio_2(std::string_view lado1, std::string_view lado2,
                              RotuloVeredito& veredito);  // product >= 50
void verificacao_1_criterio_1(const CarcGeometricas& geometria, RotuloVeredito& veredito);
void verificacao_1_criterio_2(const CarcGeometricas& geometria, RotuloVeredito& veredito);

// Slenderness: lambda_max <= 140.
void verificacao_2_criterio_1(const CarcGeometricas& geometria, RotuloVeredito& veredito,
                              Rotulo& esbeltez);
// Compression strength: fc0d >= sigma_Ncd.
void verificacao_3_criterio_1(const DadosCarregamento& carga, const CarcGeometricas& geometria,
                              const DadosDaMadeira& madeira, Rotulo& σNcd, Rotulo& fc0d,
                              RotuloVeredito& veredito);
// Stability: sigma_Ncd / (kc fc0d) <= 1; writes its trace on standard output.
void verificacao_4_criterio_1(const DadosCarregamento& carga, const CarcGeometricas& geometria,
                              const DadosDaMadeira& madeira, Rotulo& kc,
                              RotuloVeredito& veredito);

// fc0d in kN/cm²: kmod1 kmod2 fc0k / 1.4 / 10.
double tensaoResistente(const DadosCarregamento& carga, const DadosDaMadeira& madeira);
// sigma_Ncd in kN/cm²: (Ng gamma_g + Nq gamma_q) / area.
double tensaoSolicitante(const DadosCarregamento& carga, double area);
// lambda_max: the larger of H sqrt(12) / L and H sqrt(12) / C (buckling length H).
double ebeltezMaxima(const CarcGeometricas& geometria);

// The whole column check, in order: the typed sides, As, then checks 1 to 4.
void verificarPilar(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                    const DadosDaMadeira& madeira, const RotulosPilar& rotulos);

}  // namespace estruturas_de_madeira::VerificacoesPilares
