#pragma once
// Consolidation: primary settlement of a soil layer, coefficient of consolidation,
// time factor and average degree of consolidation, and the curve of the degree of
// consolidation against time. No unit is converted: results come in the units the
// typed values imply.
#include <string>
#include <string_view>
#include <vector>

namespace mecanica_dos_solos::adensamento {

// Every field of the tab: the plain decimal conversion, 0 for an empty field or any
// text that does not convert.
double lerValor(std::string_view texto);

// The nine inputs of the primary settlement, as typed (signs are dropped inside).
struct DadosRecalque {
    double tvei = 0;     // σ0, initial vertical effective stress
    double tvm = 0;      // σp, preconsolidation stress
    double tvdelta = 0;  // Δσ, vertical stress increment
    double ecsa = 0;     // H, thickness of the layer
    double recEI = 0;    // e0, initial void ratio
    double recEF = 0;    // ef, final void ratio
    double recCC = 0;    // Cc, compression index
    double recCR = 0;    // Cr, recompression index
    double recAV = 0;    // av, coefficient of compressibility
};

// The message of the settlement result, for every outcome; never stops.
std::string recalque(const DadosRecalque& d);

// cv = k (1 + e) / (av γw); throws numeros::Falha when av γw == 0.
double coeficienteAdensamento(double e, double k, double gw, double av);

struct Consolidacao {
    double T = 0;  // time factor
    double U = 0;  // average degree of consolidation, a fraction
};

// U from T: 2 √(T/π) while that is at most 0.6, else 1 − 10^(−(T + 0.0851)/0.9332).
// Throws numeros::Falha for T < 0.
double grauAdensamento(double T);

// T = cv t / Hd² and its U; throws numeros::Falha for Hd == 0 or a negative T.
Consolidacao fatorTempo(double cv, double t, double Hd);

// t = T Hd² / cv; throws numeros::Falha for cv == 0.
double tempoCorrespondente(double cv, double T, double Hd);

// Percentage of settlement against time, in two pieces that meet near 60 %. Points at
// an infinite or undefined time stay in the lists (the plot leaves them out).
struct Curva {
    std::vector<double> t1, p1;  // 0.01 .. 60 %, 60000 points
    std::vector<double> t2, p2;  // 60 .. 100 %, 40000 points
};
Curva curvaRecalque(double cv, double Hd);

// The point marked on the curve: time and percentage of settlement.
struct Ponto {
    double t = 0;
    double p = 0;
};
// For a time t (Hd == 0 or cv t < 0 throw numeros::Falha).
Ponto pontoPorTempo(double cv, double t, double Hd);
// For a time factor T (cv == 0 or T < 0 throw numeros::Falha).
Ponto pontoPorFator(double cv, double T, double Hd);

// Read-out texts.
std::string textoCoeficiente(double cv);    // "{:.8f}"
std::string textoFatorOuGrau(double v);     // "{:.4f}"
std::string textoTempo(double t);           // "{:.5f}"
std::string textoPonto(double percentual);  // "{:.2f}% de recalque"

}  // namespace mecanica_dos_solos::adensamento
