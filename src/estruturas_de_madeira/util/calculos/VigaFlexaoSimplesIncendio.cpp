/*
 * Checks a beam in standard fire by the reduced-section method. It converts the fire record,
 * scaling loads and strength by 1000 and lengths from cm to m, derives the charring depth, and
 * compares the fire design moment with the moment of the residual section. Along the way it
 * appends a text report and ends by building the drawing data of the charred section. The report
 * grows in a fixed sequence: header, an optional low-density note, the two moments, then the
 * verdict. desenhar reads only the finished result.
 */
#include "estruturas_de_madeira/util/calculos/VigaFlexaoSimplesIncendio.hpp"

#include <algorithm>

#include "estruturas_de_madeira/util/calculos/Conversao.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

namespace estruturas_de_madeira::VigaFlexaoSimplesIncendio {

namespace {

// Fails with its own fire-time message when numeros::converterInteiro yields nothing.
long long converterTempo(const std::string& texto)
{
    const auto t = numeros::converterInteiro(texto);
    if (!t)
        numeros::falhar("tempo de incêndio não é um número inteiro: \"" + texto + "\"");
    return *t;
}

const std::string tracos(99, '-');

// Builds the drawing in mm from the result, which is in m. For example, b 0.12 and def 0.03 give b
// 120, d 30 and a residual width of 60. Residual sides clamp at zero, and the dimension line runs
// down the right edge from 0 to d with a tick at each end.
DesenhoSecao desenhar(const ResultadoIncendio& r)
{
    DesenhoSecao s{};
    s.b = r.b * 1000;
    s.h = r.h * 1000;
    s.d = r.def * 1000;
    s.larguraResidual = std::max(s.b - 2 * s.d, 0.0);
    s.alturaResidual = std::max(s.h - s.d, 0.0);
    s.temResidual = s.larguraResidual > 0 && s.alturaResidual > 0;
    s.cota = {Segmento{s.b, 0, s.b, s.d}, Segmento{s.b - 5, s.d, s.b + 5, s.d},
              Segmento{s.b - 5, 0, s.b + 5, 0}};
    s.xTexto = s.b + 8;
    s.yTexto = s.d / 2;
    s.textoProfundidade = numeros::fixo(s.d, 1) + " mm";
    s.titulo = "Tempo de Incêndio = " + numeros::inteiro(r.t) + " min";
    s.xmin = -10;
    s.xmax = s.b + 50;
    s.ymin = -10;
    s.ymax = s.h + 10;
    return s;
}

}  // namespace

ResultadoIncendio VerificacaoVigasIncendio(const DadosIncendio& e)
{
    ResultadoIncendio r{};
    r.Gk = converter(e.acaoPermanente, "carga permanente") * 1000;
    r.Pk = converter(e.acaoVariavel, "carga variável") * 1000;
    r.fmk = converter(e.resCaracteristica, "resistência característica") * 1000;
    r.vao = converter(e.comprimento, "comprimento") / 100;
    r.betaN = converter(e.taxaBasicaCarbonizacao, "taxa básica de carbonização");
    r.beta0 = converter(e.taxaUnidimensional, "taxa de carbonização unidimensional");
    r.rho = converter(e.massaEspecifica, "massa específica");
    r.t = converterTempo(e.tempo);
    r.h = converter(e.altura, "altura") / 100;
    r.b = converter(e.largura, "largura") / 100;
    r.kmodFi = converter(e.kmod, "coeficiente de modificação");

    std::string& rel = r.relatorio;
    rel = tracos + "\n" +
          "VERIFICAÇÃO DA SEGURANÇA DE VIGAS SEM PROTEÇÃO TÉRMICA - Flexão simples\n"
          "MÉTODO DAS SEÇÕES REDUZIDAS\n"
          "CONSIDERANDO O INCÊNDIO PADRÃO\n"
          "Eurocódigo 5\n" +
          tracos + "\n";

    // Between 290 and 450 kg/m³ the rates follow the density, whatever was typed.
    if (r.rho < 290) {
        rel += std::string("\n") + textoDensidadeBaixa + "\n";
    } else if (r.rho <= 450) {
        // The rates are linear from 0.65 and 0.70 at 290 down to 0.50 and 0.55 at 450. For
        // example, ρ 370 gives β0 0.575 and βn 0.625. Above 450 the typed rates are kept.
        r.beta0 = (0.50 - 0.65) * (r.rho - 290) / 160 + 0.65;
        r.betaN = (0.55 - 0.70) * (r.rho - 290) / 160 + 0.70;
    }
    // Dividing by 1000 brings the rates to the same length unit as b and h.
    r.beta0 /= 1000;
    r.betaN /= 1000;

    const double t = static_cast<double>(r.t);
    r.dchar0 = r.beta0 * t;
    // For example, β0 0.00065 and t 30 give dchar0 0.0195, which is at least 0.013, so bmin =
    // 0.039 + 0.08 = 0.119.
    r.bmin = r.dchar0 >= 0.013 ? 2 * r.dchar0 + 0.08 : 8.15 * r.dchar0;
    // k0 grows as t/20 below 20 minutes and is 1 from then on.
    r.k0 = r.t < 20 ? t / 20 : 1;

    // The depth is the last of a series over the whole minutes 1 to t.
    if (r.t < 1)
        numeros::falhar("tempo de incêndio menor que 1 minuto: " + numeros::inteiro(r.t));
    // Only a width strictly above bmin uses β0; a width equal to bmin takes βn.
    const double beta = r.b > r.bmin ? r.beta0 : r.betaN;
    r.def = beta * t + r.k0 * d0 / 1000;

    // For example, Gk 2000 and Pk 1000 over a 4 m span give 1.2·375·16 = 7200.
    r.MSd = 1.2 * ((r.Gk + r.Pk) / 8) * numeros::potencia(r.vao, 2);
    r.fd = r.kmodFi * r.fmk;

    r.br = r.b - 2 * r.def;
    r.hr = r.h - r.def;
    // Charred through its width or its height (exactly through included), nothing is
    // left to resist, whatever the load: the formula alone would divide by a zero
    // height, or give a positive modulus for a negative one.
    const bool semSecao = r.br <= 0 || r.hr <= 0;
    if (!semSecao)
        r.W = numeros::dividir(r.br * numeros::potencia(r.hr, 3) / 12, r.hr / 2);
    r.MRd = semSecao ? 0.0 : r.fd * r.W;

    rel += "\nMomento Resistente de Cálculo considerando um tempo t de incêndio [N.m]\n" +
           numeros::curto(r.MRd) + "\n\n" +
           "Momento Solicitante de Cálculo para a situação de incêndio [N.m]\n" + numeros::curto(r.MSd) +
           "\n\n";
    // Equal moments pass, but a section with nothing left fails even under zero load.
    r.suporta = !semSecao && r.MSd <= r.MRd;
    rel += std::string(r.suporta ? textoSuporta : textoNaoSuporta) + "\n\n";

    r.desenho = desenhar(r);
    return r;
}

}  // namespace estruturas_de_madeira::VigaFlexaoSimplesIncendio
