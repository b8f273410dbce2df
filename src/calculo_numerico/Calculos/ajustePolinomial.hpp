#pragma once
// Least-squares polynomial fit of a chosen degree, its equation text and the data of
// its plot.
#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

// Coefficients of the least-squares polynomial of degree `grau`, highest power first.
// The Vandermonde columns are scaled to unit length and solved by SVD with the cut-off
// len(x) · ε, so a degree at or above the number of points still gives an answer: the
// minimum-norm one among the polynomials that fit best. Stops (numeros::Falha) on empty
// lists, lists of different lengths, a negative degree or values too large to fit.
std::vector<double> coeficientesPolinomio(const std::vector<double>& x,
                                          const std::vector<double>& y, long long grau);

// Horner evaluation of the coefficients (highest power first) at x.
double valorPolinomio(const std::vector<double>& coeficientes, double x);

// "y = 1.0000*x^2 + -2.0000*x^1 + 0.5000": every term with 4 decimals, signs kept.
std::string equacaoPolinomio(const std::vector<double>& coeficientes);

struct ResultadoAjuste {
    std::vector<double> coeficientes;  // highest power first
    std::string equacao;
    std::string traco;                 // standard output: heading and coefficient list
    std::vector<double> pontosX, pontosY;  // the typed points ("Dados")
    std::vector<double> curvaX, curvaY;    // 100 points from min(X) − 3 to max(X) + 3
};

// Reads the X and Y lists (lerLista) and the degree (lerInteiro) and fits.
ResultadoAjuste ajustePolinomial(std::string_view coordenadasX, std::string_view coordenadasY,
                                 std::string_view grauPolinomio);

}  // namespace calculo_numerico
