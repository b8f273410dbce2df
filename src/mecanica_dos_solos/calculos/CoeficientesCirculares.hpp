#pragma once
// Influence coefficients A and B of a uniformly loaded circular area (radius a), the
// values the circle calculator asks the user to read: Δσz = q (A + B) at depth z and
// horizontal offset r from the circle's centre. Both tables run over z/a and r/a.
//
// A is the solid angle the loaded circle subtends at the point, over 2π, and
// B = −z ∂A/∂z; their sum is the Boussinesq stress of the loaded area. The values are
// computed here (one-dimensional quadrature over the directions seen from the point)
// rather than copied, and the tool that draws "tabcoefA.png" and "tabcoefB.png"
// prints them from these tables.
#include <string>
#include <vector>

namespace acrescimo {

double coeficienteA(double zSobreA, double rSobreA);
double coeficienteB(double zSobreA, double rSobreA);

struct TabelaCoeficientes {
    std::string nome;                  // "A" or "B"
    std::vector<double> profundidades;  // z/a, rows
    std::vector<double> afastamentos;   // r/a, columns
    std::vector<std::vector<double>> valores;  // [row][column], rounded to 5 decimals
};

const TabelaCoeficientes& tabelaA();
const TabelaCoeficientes& tabelaB();

// The tabulated value at a row and column of the table (given by their z/a and r/a,
// matched exactly); stops with numeros::Falha for a pair the table does not hold.
double consultar(const TabelaCoeficientes& tabela, double zSobreA, double rSobreA);

}  // namespace acrescimo
