#pragma once
// How a real number is stored in binary floating point: normalised mantissa and
// exponent, an interval around the fraction, the biased exponent of a 32- or 64-bit
// machine, and the binary digits of the biased exponent and of the fraction.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace calculo_numerico {

struct Representacao {
    double mantissa = 0;
    int expoente = 0;
    double inferior = 0;
    double superior = 0;
    int bits = 0;
    int expoentePolarizado = 0;
    std::vector<int> digitosExpoente;  // most significant first
    std::vector<int> digitosFracao;    // after the point, up to the last 1
};

// Throws numeros::Falha for an unreadable number or bit choice, a choice other than
// 32 or 64, and for numbers the representation cannot be found for: not finite,
// below 2**-10 (zero and negatives among them) or an exact power of two; and, with 32
// bits, for numbers a single cannot hold (normalised exponent above 127).
Representacao calcularRepresentacao(double x, long long bits);

std::string textoRepresentacao(const Representacao& r);

// Reads both texts, computes, writes the trace and returns the result text.
// A failure throws before anything is written.
std::string representacaoBinaria(std::string_view numeroEntrada, std::string_view bits_,
                                 std::ostream& saida = std::cout);

}  // namespace calculo_numerico
