/*
 * Holds the helpers shared by the column and beam checks: converting the four load texts,
 * combining the two kmod lookups, and writing the section labels with the section's area. Each
 * helper converts record texts as it goes, so a bad text stops the calculation inside the helper
 * that reads it.
 */
#include "estruturas_de_madeira/util/calculos/VerificacoesComuns.hpp"

#include "estruturas_de_madeira/util/calculos/Conversao.hpp"
#include "estruturas_de_madeira/util/calculos/Tabelas.hpp"
#include "shell/numeros/texto.hpp"

namespace estruturas_de_madeira {

std::string duasCasas(double v)
{
    return numeros::fixo(v, 2);
}

Cargas converterCargas(const DadosCarregamento& carga)
{
    // A braced initializer evaluates left to right, which fixes which bad load field is reported
    // first.
    return {converter(carga.Ng, "carga permanente"),
            converter(carga.coefMajNg, "coeficiente de majoração de Ng"),
            converter(carga.Nq, "carga variável"),
            converter(carga.coefMajNq, "coeficiente de majoração de Nq")};
}

double kmod(const DadosCarregamento& carga, const DadosDaMadeira& madeira)
{
    const double kmod1 = Tabelas::Kmod1(carga.classeCarregamento, madeira.tipoDeMadeira);
    const double kmod2 = Tabelas::Kmod2(madeira.classeUmidade, madeira.tipoDeMadeira);
    return kmod1 * kmod2;
}

void escreverSecao(const CarcGeometricas& geometria, std::string CarcGeometricas::*lado,
                   const char* nomeLado, Rotulo& h, Rotulo& l, Rotulo& c, Rotulo& as)
{
    // These are written before any conversion, so the typed sides show even when one of them is
    // not a number.
    h.escrever(geometria.altura);
    l.escrever(geometria.largura);
    c.escrever(geometria.comprimento);

    const double outro = converter(geometria.*lado, nomeLado);
    const double L = converter(geometria.largura, "largura");
    // For example, largura 10 with a lado of 20 writes "200.00".
    as.escrever(duasCasas(outro * L));
}

}  // namespace estruturas_de_madeira
