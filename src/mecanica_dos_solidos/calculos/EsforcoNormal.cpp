/*
 * Turns the axial bar's typed fields into numbers, then gives each load its free elongation at the
 * far end and the drawing its scale. Both desenho and reacoes read the Barra that preparar
 * returns, so preparar runs first. reacoes sums each segment's L / (E A) into the bar's
 * flexibility and hands that, with one Parcela per load, to eixos::resolver.
 */
#include "mecanica_dos_solidos/calculos/EsforcoNormal.hpp"

#include "shell/numeros/falha.hpp"

#include <algorithm>
#include <cmath>

namespace mecanica_dos_solidos::normal {

namespace {

// Exact matches only. Any other text becomes Desconhecido, which desenho skips and reacoes turns
// into a stop.
Tipo tipoDe(const std::string& texto)
{
    if (texto == "Pontual")
        return Tipo::Pontual;
    if (texto == "\u2206Tempera.")
        return Tipo::Temperatura;
    return Tipo::Desconhecido;
}

// Adds all ten rows, so empty rows count with their length of 0.
double somaComprimentos(const Barra& barra)
{
    double soma = 0;
    for (const Segmento& sg : barra.segmentos)
        soma += sg.L;
    return soma;
}

}  // namespace

Barra preparar(const Dados& dados)
{
    Barra barra;
    for (int k = 0; k < kCargas; ++k)
        barra.cargas[k].sinal = eixos::sinalDe(dados.cargas[k].sinal);
    for (int i = 0; i < kSegmentos; ++i) {
        const TextoSegmento& t = dados.segmentos[i];
        Segmento& sg = barra.segmentos[i];
        sg.s = eixos::lerOu(t.inicio, 0);
        sg.L = eixos::lerOu(t.comprimento, 0);
        // Area and modulus default to 1, so an empty row gets F = 1 rather than 0, and its zero
        // length then adds nothing to any division.
        sg.A = eixos::lerOu(t.area, 1);
        sg.E = eixos::lerOu(t.modulo, 1);
        sg.alfa = eixos::lerOu(t.coeficiente, 0);
        sg.F = sg.E * sg.A;
    }
    for (int k = 0; k < kCargas; ++k) {
        const TextoCarga& t = dados.cargas[k];
        Carga& c = barra.cargas[k];
        c.tipo = tipoDe(t.tipo);
        c.a = eixos::lerOu(t.posicao, 0);
        c.P = eixos::lerOu(t.forca, 0);
        c.dT = eixos::lerOu(t.temperatura, 0);
    }
    for (Carga& c : barra.cargas) {
        // Example: segments (s=0, L=2, F=10) and (s=2, L=3, F=20) with P=5 at a=3 give 5*2/10 +
        // 5*1/20 = 1.25.
        if (c.tipo == Tipo::Pontual) {
            // Each segment below the force stretches by the part of it below the force.
            for (const Segmento& sg : barra.segmentos)
                if (sg.s < c.a)
                    c.delta += numeros::dividir(c.P * std::min(sg.L, c.a - sg.s), sg.F);
        } else if (c.tipo == Tipo::Temperatura) {
            // The whole bar lengthens freely; where the change is applied plays no part.
            double livre = 0;
            for (const Segmento& sg : barra.segmentos)
                livre += sg.alfa * sg.L;
            // Example: alfa 1e-5 over L=2 and alfa 2e-5 over L=3 give 8e-5, which dT=10 turns into
            // 8e-4.
            c.delta = c.dT * livre;
        }
    }
    // Starting from the first row, not from 0, lets negative areas reach raiz when every area is
    // negative.
    double Amax = barra.segmentos[0].A;
    for (const Segmento& sg : barra.segmentos)
        Amax = std::max(Amax, sg.A);
    barra.r = numeros::raiz(Amax);
    // The widest segment, of height 2 r m, comes out two thirds as tall as the bar is long.
    barra.m = somaComprimentos(barra) / (3 * barra.r);
    return barra;
}

std::vector<eixos::Forma> desenho(const Barra& barra)
{
    using eixos::Forma;
    // A largest area of 0 leaves no scale: the segments then lie flat on the axis.
    const double m = std::isfinite(barra.m) ? barra.m : 0.0;
    const double r = barra.r;
    const double somaL = somaComprimentos(barra);
    std::vector<Forma> formas;
    for (const Segmento& sg : barra.segmentos) {
        const double meia = numeros::raiz(sg.A);
        // Each segment is centred on the height r m, with half-height sqrt(A) m, so the widest one
        // spans 0 to 2 r m.
        formas.push_back(eixos::contorno(sg.s, (r - meia) * m, sg.s + sg.L, (r + meia) * m, false));
    }
    for (int k = 0; k < kCargas; ++k) {
        const Carga& c = barra.cargas[k];
        // Only nonzero point forces are drawn, so a sign is demanded only for them.
        if (c.tipo != Tipo::Pontual || c.P == 0)
            continue;
        const int sigma = eixos::sinalExigido(c.sinal, k + 1);
        Forma seta;
        seta.tipo = Forma::Tipo::Seta;
        // The tail sits somaL/15 + somaL/40 behind the force, and the shaft runs somaL/15 toward
        // it, so the tip of the head (length somaL/40) lands on c.a.
        seta.pontos = {{c.a - sigma * (somaL / 15 + somaL / 40), r * m}, {sigma * somaL / 15, 0}};
        seta.largura = somaL / 100;
        seta.larguraCabeca = somaL / 50;
        seta.comprimentoCabeca = somaL / 40;
        formas.push_back(seta);
    }
    return formas;
}

eixos::Reacoes reacoes(const Barra& barra)
{
    // Empty rows add 0 / 1. A zero rigidity stops the calculation through dividir.
    double D = 0;
    for (const Segmento& sg : barra.segmentos)
        D += numeros::dividir(sg.L, sg.F);
    std::array<eixos::Parcela, kCargas> parcelas;
    // An unknown type becomes conhecida = false, and resolver stops at the first such row.
    for (int k = 0; k < kCargas; ++k) {
        const Carga& c = barra.cargas[k];
        // A change of temperature adds no force.
        parcelas[k] = {c.tipo != Tipo::Desconhecido, c.sinal, c.delta, c.tipo == Tipo::Pontual ? c.P : 0.0};
    }
    return eixos::resolver(D, parcelas);
}

}  // namespace mecanica_dos_solidos::normal
