#pragma once
// What the trapezoid and Simpson rules share: the evenly spaced abscissas, the
// standard-output table, the result of one integration and the whole function side.
#include "calculo_numerico/Calculos/expressao.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

struct ResultadoIntegracao {
    double valor = 0.0;
    std::string tabela;  // header and one "%3i    %11.6f %11.6f" line per point
    std::string texto;   // the result area's text: the method line and the value
};

// `quantos` evenly spaced values from a to b, both ends included: a + i·(b − a)/(quantos − 1),
// the last one exactly b.
std::vector<double> abscissas(double a, double b, std::size_t quantos);

// The points side: X only counts the points (at least two), Y gives their values (at
// least as many as X; further values are ignored).
std::vector<double> valoresTabelados(const std::vector<double>& X, const std::vector<double>& Y);

// f at every abscissa; an evaluation failure stops the whole calculation.
std::vector<double> valoresFuncao(const Expressao& f, const std::vector<double>& x);

// A subinterval count read with lerInteiro; below 1 stops the calculation.
std::size_t lerSubintervalos(std::string_view texto);

std::string tabelaIntegracao(std::string_view cabecalho, const std::vector<double>& x,
                             const std::vector<double>& F);

// A rule over F at evenly spaced points h apart.
using Regra = double (*)(double h, const std::vector<double>& F);

// The result of a rule: the table of x and F under `cabecalho`, and the text naming the
// method ("do Trapézio Repetido") with the value in its shortest form.
ResultadoIntegracao resultadoIntegracao(std::string_view metodo, double valor,
                                        std::string_view cabecalho, const std::vector<double>& x,
                                        const std::vector<double>& F);

// The function side of every rule: f read, then a, b and N, and the rule over f at the
// N + 1 abscissas from a to b.
ResultadoIntegracao integrarFuncao(Regra regra, std::string_view metodo, std::string_view funcao,
                                   std::string_view limiteSuperior, std::string_view limiteInferior,
                                   std::string_view subintervalos);

inline constexpr std::string_view cabecalhoDiscreto = "i       xi      F(xi)";
inline constexpr std::string_view cabecalhoFuncao = "i       xi      f(ci)";

}  // namespace calculo_numerico
