#pragma once
// Vertical stress increment Δσz at a point of an elastic soil mass under six kinds of
// surface load. Plain functions of doubles, and one entry point per load case that
// reads the typed texts and gives the read-out text ("{:.4f}").
//
// Every function stops with numeros::Falha where the formula has no value: a zero
// divisor (each case names its own), a text that is not a decimal number, or a result
// that overflows the double range (shown as "inf"/"nan" it would pass for a stress).
#include <string>

namespace acrescimo {

// Point load P; x, y plan offsets of the point from the load; z depth.
double cargaPontual(double P, double x, double y, double z);

// Influence factor of a uniformly loaded a × b rectangle for a point at depth z under
// one of its corners. A side of length 0 gives 0.
double fatorCanto(double a, double b, double z);

// Rectangle 0 ≤ X ≤ L, 0 ≤ Y ≤ B loaded with q; the point at plan (x, y), depth z.
double areaRetangular(double q, double x, double y, double z, double L, double B);

// Circle loaded with q: A and B are the influence coefficients read from the tables.
double areaCircular(double q, double A, double B);

// Infinite line load q inclined by alfaGraus from the vertical; x horizontal distance
// from the line, z depth.
double linhaCarga(double q, double alfaGraus, double x, double z);

// Infinite strip of full width B uniformly loaded with q; x from its centre line.
double faixaUniforme(double q, double B, double x, double z);

// Infinite strip whose load rises linearly from 0 to q across B; α and δ in radians
// (α taken by its absolute value).
double faixaCrescente(double q, double x, double B, double alfa, double delta);

// The six calculations as the tab runs them: the entries' texts in, the read-out
// text out.
struct TextosPontual {
    std::string P, x, y, z;
};
struct TextosRetangular {
    std::string q, x, y, z, L, B;
};
struct TextosCircular {
    std::string q, A, B;
};
struct TextosLinha {
    std::string q, alfa, x, z;
};
struct TextosFaixaUniforme {
    std::string q, B, x, z;
};
struct TextosFaixaCrescente {
    std::string q, x, B, alfa, delta;
};

std::string calcular(const TextosPontual& t);
std::string calcular(const TextosRetangular& t);
std::string calcular(const TextosCircular& t);
std::string calcular(const TextosLinha& t);
std::string calcular(const TextosFaixaUniforme& t);
std::string calcular(const TextosFaixaCrescente& t);

// A typed decimal number; stops on anything else (empty, comma, words).
double lerDecimal(const std::string& texto);

}  // namespace acrescimo
