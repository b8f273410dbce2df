#pragma once
// Unprotected, simply supported timber beam under a standard fire: reduced
// cross-section method (Eurocode 5). Works in N, m and minutes; the drawing in mm.
// Every value is typed: no design table takes part. A text that is not a number or a
// fire time below one minute stops the calculation (numeros::Falha) before anything
// is shown. A section charred through never supports.
#include <array>
#include <string>

namespace estruturas_de_madeira::VigaFlexaoSimplesIncendio {

// The page's eleven texts, in the order the page hands them over.
struct DadosIncendio {
    std::string acaoPermanente;            // Ng, kN/m
    std::string acaoVariavel;              // Nq, kN/m
    std::string resCaracteristica;         // fmk, kN/m²
    std::string taxaBasicaCarbonizacao;    // notional charring rate beta_n, mm/min
    std::string taxaUnidimensional;        // one-dimensional charring rate beta_0, mm/min
    std::string massaEspecifica;           // rho, kg/m³
    std::string tempo;                     // t, whole minutes
    std::string altura;                    // h, cm
    std::string largura;                   // b, cm
    std::string comprimento;               // span, cm
    std::string kmod;                      // kmod,fi
};

struct Segmento {
    double x0, y0, x1, y1;
};

// The charred section as the plot shows it, in mm.
struct DesenhoSecao {
    double b, h;                   // the full section, from (0, 0)
    double d;                      // charring depth
    double larguraResidual;        // max(b - 2d, 0)
    double alturaResidual;         // max(h - d, 0)
    bool temResidual;              // both residual sizes above 0: drawn from (d, d)
    std::array<Segmento, 3> cota;  // the red bracket of the depth at the right side
    double xTexto, yTexto;
    std::string textoProfundidade;  // d with one decimal and " mm"
    std::string titulo;
    double xmin, xmax, ymin, ymax;
};

struct ResultadoIncendio {
    // Converted inputs, after the density rule (rates in m/min).
    double Gk, Pk, fmk, vao, betaN, beta0, rho;
    long long t;
    double h, b, kmodFi;
    // Steps of the method.
    double dchar0, bmin, k0, def;  // m
    double MSd;                    // N·m
    double fd;                     // N/m²
    double br, hr, W;              // m, m³
    double MRd;                    // N·m
    bool suporta;
    std::string relatorio;
    DesenhoSecao desenho;
};

inline constexpr double d0 = 7;  // mm: the zero-strength layer

inline constexpr const char* textoSuporta = "A viga suporta o tempo de incêndio t especificado";
inline constexpr const char* textoNaoSuporta =
    "A viga Não suporta o tempo de incêndio especificado, altere as dimensões, dando "
    "preferência a altura (h) da viga";
inline constexpr const char* textoDensidadeBaixa = "A massa específica característica deve ser > 290 kg/m³";

ResultadoIncendio VerificacaoVigasIncendio(const DadosIncendio& dados);

}  // namespace estruturas_de_madeira::VigaFlexaoSimplesIncendio
