#include "mecanica_dos_solidos/calculos/Torcao.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace mecanica_dos_solidos::torcao {

namespace {

Tipo tipoDe(const std::string& texto)
{
    if (texto == "Pontual")
        return Tipo::Pontual;
    if (texto == "Distribu.")
        return Tipo::Distribuida;
    return Tipo::Desconhecido;
}

// Length of segment `sg` that lies between its start and u: what a unit torque at u
// twists it by, times its rigidity.
double trechoAte(const Segmento& sg, double u)
{
    return std::min(sg.L, u - sg.s);
}

}  // namespace

double giroPontual(const std::array<Segmento, kSegmentos>& segmentos, double a, double p)
{
    double theta = 0;
    for (const Segmento& sg : segmentos)
        if (sg.s < a)
            theta += numeros::dividir(p * trechoAte(sg, a), sg.F);
    return theta;
}

double giroDistribuido(const std::array<Segmento, kSegmentos>& segmentos, double a, double b, double p, double q)
{
    // The torque t(u) du at u twists each segment by the part of it below u, so the
    // twist is the integral of t(u) * trechoAte(u) / F over the load. Both factors are
    // linear between the segment's ends, so Simpson's rule on each piece is exact.
    const double lo = std::min(a, b), hi = std::max(a, b);
    const double orientacao = b < a ? -1.0 : 1.0;
    auto t = [&](double u) { return p + (q - p) * (u - a) / (b - a); };
    double theta = 0;
    for (const Segmento& sg : segmentos) {
        if (!(sg.s < hi))
            continue;
        const double e = sg.s + sg.L;
        std::vector<double> cortes{lo, hi};
        for (double c : {sg.s, e})
            if (c > lo && c < hi)
                cortes.push_back(c);
        std::sort(cortes.begin(), cortes.end());
        double integral = 0;
        for (std::size_t n = 0; n + 1 < cortes.size(); ++n) {
            const double x0 = cortes[n], x1 = cortes[n + 1];
            if (!(x1 > x0))
                continue;
            const double xm = (x0 + x1) / 2;
            // The piece lies wholly in one regime: below the start (nothing), along
            // the segment (u - s) or beyond its end (the whole length).
            if (xm <= sg.s)
                continue;
            const bool inteiro = sg.L < 0 || xm >= e;
            auto h = [&](double u) { return inteiro ? sg.L : u - sg.s; };
            integral += (x1 - x0) / 6 * (t(x0) * h(x0) + 4 * t(xm) * h(xm) + t(x1) * h(x1));
        }
        theta += numeros::dividir(orientacao * integral, sg.F);
    }
    return theta;
}

Eixo preparar(const Dados& dados)
{
    Eixo eixo;
    for (int k = 0; k < kCargas; ++k)
        eixo.cargas[k].sinal = eixos::sinalDe(dados.cargas[k].sinal);
    for (int i = 0; i < kSegmentos; ++i) {
        const TextoSegmento& t = dados.segmentos[i];
        Segmento& sg = eixo.segmentos[i];
        sg.s = eixos::lerOu(t.inicio, 0);
        sg.L = eixos::lerOu(t.comprimento, 0);
        sg.ro = eixos::lerOu(t.raioExterno, 0);
        sg.ri = eixos::lerOu(t.raioInterno, 0);
        sg.G = eixos::lerOu(t.modulo, 1);
    }
    for (int k = 0; k < kCargas; ++k) {
        const TextoCarga& t = dados.cargas[k];
        Carga& c = eixo.cargas[k];
        c.tipo = tipoDe(t.tipo);
        c.a = eixos::lerOu(t.posicao1, 0);
        c.b = eixos::lerOu(t.posicao2, 0);
        c.p = eixos::lerOu(t.intensidade1, 0);
        c.q = eixos::lerOu(t.intensidade2, 0);
    }
    for (Segmento& sg : eixo.segmentos) {
        sg.J = std::numbers::pi / 2 * (numeros::potencia(sg.ro, 4) - numeros::potencia(sg.ri, 4));
        if (sg.J == 0)
            sg.J = 1;
        sg.F = sg.G * sg.J;
    }
    for (Carga& c : eixo.cargas) {
        switch (c.tipo) {
        case Tipo::Pontual:
            c.W = c.p;
            c.theta = giroPontual(eixo.segmentos, c.a, c.p);
            break;
        case Tipo::Distribuida:
            c.W = (c.p + c.q) * (c.b - c.a) / 2;
            c.theta = giroDistribuido(eixo.segmentos, c.a, c.b, c.p, c.q);
            break;
        case Tipo::Desconhecido:
            break;
        }
    }
    double somaL = 0, Q = -INFINITY;
    for (const Segmento& sg : eixo.segmentos)
        somaL += sg.L;
    for (const Carga& c : eixo.cargas)
        Q = std::max({Q, c.p, c.q});
    // Not finite when the largest intensity is 0: the drawing then goes without heights.
    eixo.m = somaL / (3 * Q);
    eixo.Dmax = -INFINITY;
    for (const Segmento& sg : eixo.segmentos)
        eixo.Dmax = std::max(eixo.Dmax, 2 * sg.ro);
    return eixo;
}

std::vector<eixos::Forma> desenho(const Eixo& eixo)
{
    using eixos::Forma;
    const double m = std::isfinite(eixo.m) ? eixo.m : 0.0;
    const double Dmax = eixo.Dmax;
    std::vector<Forma> formas;
    for (int k = 0; k < kCargas; ++k) {
        const Carga& c = eixo.cargas[k];
        const bool desenhada = c.tipo == Tipo::Distribuida || (c.tipo == Tipo::Pontual && c.p != 0);
        if (!desenhada)
            continue;
        const int sigma = eixos::sinalExigido(c.sinal, k + 1);
        const std::string cor = sigma > 0 ? "darkturquoise" : "orange";
        const double beta = sigma > 0 ? 0.0 : -1.0;
        if (c.tipo == Tipo::Distribuida) {
            const double base = beta * Dmax * m;
            const double ya = (sigma * c.p + beta * Dmax) * m;
            const double yb = (sigma * c.q + beta * Dmax) * m;
            Forma carga;
            carga.tipo = Forma::Tipo::Poligono;
            carga.pontos = {{c.a, base}, {c.a, ya}, {c.b, yb}, {c.b, base}};
            carga.cor = cor;
            formas.push_back(carga);
            // The intensities as typed, without the sign of the list.
            for (const auto& [x, y, valor] : {std::tuple{c.a, ya, c.p}, std::tuple{c.b, yb, c.q}}) {
                Forma texto;
                texto.tipo = Forma::Tipo::Texto;
                texto.pontos = {{x, y}};
                texto.texto = "(" + numeros::fixo(valor, 2) + ")";
                formas.push_back(texto);
            }
        } else {
            // The same half ring for both signs, under the shaft's axis.
            Forma anel;
            anel.tipo = Forma::Tipo::MeioAnel;
            anel.pontos = {{c.a, -Dmax * m / 2}};
            anel.cor = cor;
            anel.raio = Dmax * m / 1.5;
            anel.largura = Dmax * m / 10;
            formas.push_back(anel);
        }
    }
    for (const Segmento& sg : eixo.segmentos) {
        formas.push_back(eixos::contorno(sg.s, 0, sg.s + sg.L, -2 * sg.ro * m, false));
        if (sg.ri > 0)
            formas.push_back(eixos::contorno(sg.s, (sg.ri - sg.ro) * m, sg.s + sg.L, -(sg.ro + sg.ri) * m, true));
    }
    return formas;
}

eixos::Reacoes reacoes(const Eixo& eixo)
{
    double D = 0;
    for (const Segmento& sg : eixo.segmentos)
        D += numeros::dividir(sg.L, sg.F);
    std::array<eixos::Parcela, kCargas> parcelas;
    for (int k = 0; k < kCargas; ++k) {
        const Carga& c = eixo.cargas[k];
        parcelas[k] = {c.tipo != Tipo::Desconhecido, c.sinal, c.theta, c.W};
    }
    return eixos::resolver(D, parcelas);
}

}  // namespace mecanica_dos_solidos::torcao
