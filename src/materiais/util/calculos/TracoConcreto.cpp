/*
 * Runs the mix design in dependency order: the ratio from the strength texts, water from slump and
 * size, cement from both, coarse aggregate from the sand's modulus, then sand from the volume the
 * others leave. It then scales the contents to one 50 kg bag, turns sand and coarse aggregate into
 * boxes and the water into litres, and hands each text to the matching SaidaTraco callback.
 */
#include "materiais/util/calculos/TracoConcreto.hpp"

#include <ostream>

#include "materiais/util/calculos/Calculos.hpp"
#include "materiais/util/calculos/leitura.hpp"
#include "shell/numeros/falha.hpp"

namespace materiais {

void calcularTraco(const Areia& areia, const Brita& brita, const Cimento& cimento,
                   const Concreto& concreto, const Padiola& padiola, const SaidaTraco& saida,
                   std::ostream& registro)
{
    registro << "Areia: " << areia.moduloDeFinura << std::endl;

    const double fatorAC = Calculos::fator_a_c(concreto.resistencia, concreto.sd, cimento.resistencia);

    const double abatimento = numero(concreto.abatimento, "abatimento");
    const double diametro = numero(brita.diametro, "diâmetro máximo da brita");
    const double ca = Calculos::consumo_de_agua(abatimento, diametro);

    const double cc = Calculos::consumo_de_cimento(ca, fatorAC);

    const double moduloDeFinura = numero(areia.moduloDeFinura, "módulo de finura");
    const double massaUnitariaBrita = numero(brita.massaUnitaria, "massa unitária da brita");
    const double cb = Calculos::consumo_de_brita(moduloDeFinura, diametro, massaUnitariaBrita);

    const double meCimento = numero(cimento.massaEspecifica, "massa específica do cimento");
    const double meBrita = numero(brita.massaEspecifica, "massa específica da brita");
    const double meAreia = numero(areia.massaEspecifica, "massa específica da areia");
    // 1000 is the water density in kg/m³, which matches the units of the other contents.
    const double consumoAreia = Calculos::consumo_de_areia(cc, meCimento, cb, meBrita, ca, 1000, meAreia);

    saida.traco_medio(Calculos::traco_medio(cc, consumoAreia, cb, fatorAC));
    saida.dimensoes_padiola("*Padiola: " + padiola.largura + " X " + padiola.comprimento + " X " +
                            padiola.altura + "cm");

    // Masses for one 50 kg bag of cement; the sand is taken dry.
    const double areiaPorSaco = numeros::dividir(consumoAreia, cc) * 50;
    const double britaPorSaco = numeros::dividir(cb, cc) * 50;
    const double aguaPorSaco = numeros::dividir(ca, cc) * 50;

    const double massaUnitariaAreia = numero(areia.massaUnitaria, "massa unitária da areia");
    const std::string padiolasAreia = Calculos::padiolas_areia_ou_brita(massaUnitariaAreia, areiaPorSaco, padiola);
    // The coarse aggregate reuses the unit mass already read for its content.
    const std::string padiolasBrita = Calculos::padiolas_areia_ou_brita(massaUnitariaBrita, britaPorSaco, padiola);
    const double umidade = numero(areia.umidade, "umidade da areia");
    // Moisture is taken on the dry sand mass per bag.
    const std::string litros = Calculos::get_litros_agua(aguaPorSaco, umidade, areiaPorSaco);

    saida.areia(padiolasAreia);
    saida.brita(padiolasBrita);
    saida.agua(litros);
}

}  // namespace materiais
