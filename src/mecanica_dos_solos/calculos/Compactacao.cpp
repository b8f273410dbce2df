/*
 * Fits the compaction curve from typed test results. lerPontos turns the texts into five moisture
 * and density pairs. ajustar builds the least-squares normal equations from their power sums and
 * solves them with the 3 x 3 inverse from inversa, and vertice turns the coefficients into the
 * optimum moisture and maximum dry density. amostragem gives the abscissas the parabola is drawn
 * over, textoLeitura formats the read-outs, and every stop goes out through numeros::falhar.
 */
#include "mecanica_dos_solos/calculos/Compactacao.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mecanica_dos_solos::compactacao {

namespace {

// k is the 1-based point number, so an unreadable third moisture stops with "valor inválido em
// teor3: '...'".
double ler(const std::string& texto, const char* campo, int k)
{
    const auto v = numeros::converterDecimal(texto);
    if (!v)
        numeros::falhar(std::string("valor inválido em ") + campo + std::to_string(k) + ": '" + texto + "'");
    return *v;
}

using Matriz = std::array<std::array<double, 3>, 3>;

// Gauss-Jordan elimination with partial pivoting on [M | I].
Matriz inversa(Matriz m)
{
    // inv starts as the identity and every row operation on m is repeated on it, so when m has
    // become I, inv holds the inverse.
    Matriz inv{};
    for (int i = 0; i < 3; ++i)
        inv[i][i] = 1.0;
    for (int c = 0; c < 3; ++c) {
        // Partial pivoting: among rows c..2, the one with the largest magnitude in column c
        // becomes the pivot, so a small pivot is not used when a larger one is available.
        int pivo = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivo][c]))
                pivo = r;
        // Only an exact zero stops here; a tiny nonzero pivot left by rounding goes on.
        if (m[pivo][c] == 0.0)
            numeros::falhar("matriz singular");
        // The rows of inv are swapped with those of m so both halves of [M | I] stay aligned.
        std::swap(m[c], m[pivo]);
        std::swap(inv[c], inv[pivo]);
        const double d = m[c][c];
        for (int j = 0; j < 3; ++j) {
            m[c][j] /= d;
            inv[c][j] /= d;
        }
        // Column c is cleared in every other row, above and below, so no back substitution is
        // needed.
        for (int r = 0; r < 3; ++r) {
            if (r == c)
                continue;
            const double f = m[r][c];
            for (int j = 0; j < 3; ++j) {
                m[r][j] -= f * m[c][j];
                inv[r][j] -= f * inv[c][j];
            }
        }
    }
    return inv;
}

}  // namespace

Pontos lerPontos(const std::array<std::string, kPontos>& teor, const std::array<std::string, kPontos>& meas)
{
    Pontos p;
    for (int k = 0; k < kPontos; ++k)
        p.w[k] = ler(teor[k], "teor", k + 1);
    for (int k = 0; k < kPontos; ++k)
        p.rho[k] = ler(meas[k], "meas", k + 1);
    return p;
}

std::vector<double> amostragem(const std::array<double, kPontos>& w)
{
    // NaN is rejected first because comparisons with NaN are false, which would leave the maximum
    // below meaningless.
    if (std::any_of(w.begin(), w.end(), [](double v) { return std::isnan(v); }))
        numeros::falhar("teor de umidade não numérico");
    const double maior = *std::max_element(w.begin(), w.end());
    // For example, moistures 0.12 to 0.20 give fim = 1, and moistures 12 to 20 give fim = 100.
    const double fim = maior <= 1.0 ? 1.0 : 100.0;
    // Evenly spaced as start + i * step, the last value exactly the end.
    std::vector<double> x(kAmostras);
    const double passo = fim / (kAmostras - 1);
    for (int i = 0; i < kAmostras; ++i)
        x[i] = i * passo;
    // i * passo at i = 9999 may differ from fim by rounding, so the last value is set exactly.
    x.back() = fim;
    return x;
}

Parabola ajustar(const Pontos& p)
{
    // std::unique only drops adjacent repeats, so the copy is sorted first and the distinct count
    // is then exact.
    std::vector<double> distintos(p.w.begin(), p.w.end());
    std::sort(distintos.begin(), distintos.end());
    distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
    if (distintos.size() < 3)
        numeros::falhar("matriz singular: menos de três teores de umidade distintos");

    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, r0 = 0, r1 = 0, r2 = 0;
    for (int k = 0; k < kPontos; ++k) {
        const double w = p.w[k], rho = p.rho[k];
        s1 += w;
        s2 += w * w;
        s3 += w * w * w;
        s4 += w * w * w * w;
        r0 += rho;
        r1 += w * rho;
        r2 += w * w * rho;
    }
    // Row i is the sum over the points of w^i times (1, w, w²); kPontos stands for the sum of w^0.
    const Matriz a{{{kPontos, s1, s2}, {s1, s2, s3}, {s2, s3, s4}}};
    const Matriz inv = inversa(a);
    const double b[3] = {r0, r1, r2};
    double c[3];
    // c = inv · b gives a0, a1 and a2 in that order.
    for (int i = 0; i < 3; ++i)
        c[i] = inv[i][0] * b[0] + inv[i][1] * b[1] + inv[i][2] * b[2];
    return {c[0], c[1], c[2]};
}

Vertice vertice(const Parabola& f)
{
    // Plain IEEE division: a straight line shows as inf or nan in the read-outs.
    return {-f.a1 / (2 * f.a2), -(f.a1 * f.a1 - 4 * f.a2 * f.a0) / (4 * f.a2)};
}

std::string textoLeitura(double valor)
{
    return numeros::fixo(valor, 3);
}

}  // namespace mecanica_dos_solos::compactacao
