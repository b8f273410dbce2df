/*
 * Shared helpers for the bar and shaft calculators: reading a field leniently, turning a sign
 * entry into +1 or -1, solving the one compatibility equation for the two end reactions,
 * formatting them, and building rectangle outlines for the drawings. Each calculator reduces its
 * loads to Parcela values and a flexibility `D` before calling resolver, and its drawing code uses
 * sinalExigido and contorno.
 */
#include "mecanica_dos_solidos/calculos/EixosEI.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

namespace mecanica_dos_solidos::eixos {

double lerOu(const std::string& texto, double padrao)
{
    return numeros::converterDecimal(texto).value_or(padrao);
}

std::optional<int> sinalDe(const std::string& texto)
{
    if (texto == "Positivo")
        return 1;
    if (texto == "Negativo")
        return -1;
    return std::nullopt;
}

int sinalExigido(const std::optional<int>& sinal, int carga)
{
    if (!sinal)
        numeros::falhar("carregamento " + std::to_string(carga) + ": sinal desconhecido");
    return *sinal;
}

// Example: D = 2, signed displacements summing to 4 and signed resultants summing to 10 give I =
// -4/2 = -2 and II = -(10 - 2) = -8.
Reacoes resolver(double D, const std::array<Parcela, kCargas>& parcelas)
{
    double deslocamento = 0, resultante = 0;
    for (int k = 0; k < kCargas; ++k) {
        const Parcela& c = parcelas[k];
        // The type is checked before the sign, so a row with both faults reports its type.
        if (!c.conhecida)
            numeros::falhar("carregamento " + std::to_string(k + 1) + ": tipo desconhecido");
        const int sigma = sinalExigido(c.sinal, k + 1);
        deslocamento += sigma * c.deslocamento;
        resultante += sigma * c.resultante;
    }
    Reacoes r;
    r.I = -numeros::dividir(deslocamento, D);
    // Chosen so that the loads and both reactions add up to zero.
    r.II = -(resultante + r.I);
    return r;
}

std::string textoReacoes(const Reacoes& r)
{
    return "\nREAÇÃO I:\n" + numeros::fixo(r.I, 4) + "\n\nREAÇÃO II:\n" + numeros::fixo(r.II, 4);
}

Forma contorno(double x0, double y0, double x1, double y1, bool tracejado)
{
    Forma f;
    f.tipo = tracejado ? Forma::Tipo::Tracejado : Forma::Tipo::Contorno;
    // Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1.
    f.pontos = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    f.cor = "crimson";
    return f;
}

}  // namespace mecanica_dos_solidos::eixos
