#pragma once
// The options a figure's drawing calls take, in matplotlib's vocabulary: lines and
// markers (with format strings), patches, arrows and texts.
#include <QString>

namespace plot {

// Line and marker options (matplotlib's plot keywords).
struct Linha {
    QString cor{};                // "" = next colour of the default cycle
    double largura = 1.5;         // linewidth, points
    QString estilo = "-";         // "-", "--", ":", "-.", "" (no line)
    QString marcador{};           // "", "o", "*", "s", "^", "v", "D", "x", "+", "."
    double tamanhoMarcador = 6;   // markersize, points
    QString corFaceMarcador{};    // "" = line colour; "none" = hollow
    QString rotulo{};             // legend label; "" = not in the legend
    bool contaEscala = true;
};
// Format strings: "k", "ob", "y", "--r", "o", "-", "*g".
Linha fmt(const QString& formato, Linha base = {});

// Patch options.
struct Preenchimento {
    QString cor = "C0";           // face colour; "none" = not filled
    QString corBorda = "none";    // edge colour; "none" = no edge
    double larguraBorda = 1.0;    // points
    double alfa = 1.0;
    bool contaEscala = true;
    QString rotulo{};
    QString estiloBorda = "-";    // edge line style, as Linha::estilo ("--" dashed)
};

// Arrow options (FancyArrow: the head continues beyond the shaft unless incluiCabeca).
struct Seta {
    double largura = 0.001;           // shaft width, data units
    double larguraCabeca = -1;        // default 3 * largura
    double comprimentoCabeca = -1;    // default 1.5 * larguraCabeca
    QString cor = "C0";
    QString corBorda{};               // "" = same as cor
    double larguraBorda = 1.0;
    bool incluiCabeca = false;
    bool contaEscala = true;
};

// Text options; anchors as matplotlib's ha/va.
struct Texto {
    QString familia{};              // "" = the default face
    double tamanho = 10;              // points
    QString cor = "k";
    QString ha = "left";              // "left", "center", "right"
    QString va = "baseline";          // "baseline", "bottom", "center", "top"
    bool negrito = false;
    double rotacao = 0;               // degrees, counter-clockwise
    bool italico = false;
    int peso = 0;                     // a QFont::Weight ("extra bold" = QFont::ExtraBold); 0 = by negrito
};

// Named font sizes of the plotting convention in points, from the default 10:
// "xx-small" .. "small", "medium", "large", "x-large", "xx-large"; 10 if unknown.
double tamanhoFonte(const QString& nome);

}  // namespace plot
