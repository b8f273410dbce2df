#pragma once
// What the column and beam checks share: the typed section and its area, the four
// load texts, kmod and the two-decimal text of every value label. A text that is not
// a number, or a class not in its table, stops the calculation (numeros::Falha).
#include <string>

#include "estruturas_de_madeira/util/calculos/Rotulos.hpp"
#include "estruturas_de_madeira/util/models/CaracteristicasGeometricas.hpp"
#include "estruturas_de_madeira/util/models/DadosCarregamento.hpp"
#include "estruturas_de_madeira/util/models/DadosDaMadeira.hpp"

namespace estruturas_de_madeira {

// "{:.2f}".
std::string duasCasas(double v);

// The loads and their factors, converted in this order: Ng, its factor, Nq, its factor.
struct Cargas {
    double Ng, coefNg, Nq, coefNq;
};
Cargas converterCargas(const DadosCarregamento& carga);

// kmod1 x kmod2; kmod1 is looked up first.
double kmod(const DadosCarregamento& carga, const DadosDaMadeira& madeira);

// The first two steps of a check: H, L and C exactly as typed, then As of the section
// largura x `lado` (the column's comprimento, the beam's altura). `lado` is converted
// before largura, so when both are bad the report names `lado`.
void escreverSecao(const CarcGeometricas& geometria, std::string CarcGeometricas::*lado,
                   const char* nomeLado, Rotulo& h, Rotulo& l, Rotulo& c, Rotulo& as);

}  // namespace estruturas_de_madeira
