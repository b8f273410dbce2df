/*
 * Fits a least-squares polynomial to X and Y lists. It solves a column-scaled Vandermonde system
 * with an SVD and gives the coefficients (highest power first), the equation text, a coefficient
 * trace and a curve over [min X − 3, max X + 3] for plotting.
 */
#include "calculo_numerico/Calculos/ajustePolinomial.hpp"

#include "calculo_numerico/Calculos/expressao.hpp"
#include "calculo_numerico/Calculos/integracao_comum.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>

namespace calculo_numerico {

std::vector<double> coeficientesPolinomio(const std::vector<double>& x,
                                          const std::vector<double>& y, long long grau)
{
    if (x.empty())
        numeros::falhar("a lista de coordenadas X está vazia");
    if (x.size() != y.size())
        numeros::falhar("as listas de coordenadas X e Y têm tamanhos diferentes");
    if (grau < 0)
        numeros::falhar("o grau do polinômio não pode ser negativo");
    // One column per power: a system too large to hold in memory is refused rather than
    // left to exhaust it.
    if (static_cast<double>(grau + 1) * static_cast<double>(x.size()) > 4.0e6)
        numeros::falhar("grau do polinômio grande demais para o número de pontos");

    const Eigen::Index linhas = static_cast<Eigen::Index>(x.size());
    const Eigen::Index colunas = static_cast<Eigen::Index>(grau) + 1;

    // Vandermonde matrix, highest power first, powers by repeated multiplication.
    Eigen::MatrixXd V(linhas, colunas);
    for (Eigen::Index i = 0; i < linhas; ++i) {
        double p = 1.0;
        // Filling from the last column gives it x⁰ and the first column x^grau. For example, x = 2
        // at degree 2 gives the row [4, 2, 1].
        for (Eigen::Index k = colunas - 1; k >= 0; --k) {
            V(i, k) = p;
            p *= x[static_cast<std::size_t>(i)];
        }
    }
    Eigen::VectorXd b(linhas);
    for (Eigen::Index i = 0; i < linhas; ++i)
        b(i) = y[static_cast<std::size_t>(i)];
    // Large x or a high degree overflows the repeated products to inf; that case is refused here
    // rather than handed to the solver.
    if (!V.allFinite() || !b.allFinite())
        numeros::falhar("valores grandes demais para o ajuste");

    // Unit-length columns keep the singular values comparable whatever the spread of x;
    // an all-zero column (every x zero) is left as it is and gets a zero coefficient.
    Eigen::VectorXd escala = V.colwise().norm().transpose();
    // A column norm can overflow even when every entry of the column is finite.
    if (!escala.allFinite())
        numeros::falhar("valores grandes demais para o ajuste");
    for (Eigen::Index k = 0; k < colunas; ++k)
        if (escala(k) == 0.0)
            escala(k) = 1.0;
    // Dividing the solution by the same scale factors afterwards turns the coefficients for unit
    // columns back into coefficients for the real powers.
    const Eigen::MatrixXd Vn = V * escala.cwiseInverse().asDiagonal();

    Eigen::JacobiSVD<Eigen::MatrixXd> svd(Vn, Eigen::ComputeThinU | Eigen::ComputeThinV);
    // Singular values below linhas·ε times the largest one count as zero. A degree too high for
    // the number of distinct points then still gets a solution instead of huge coefficients.
    svd.setThreshold(static_cast<double>(linhas) * std::numeric_limits<double>::epsilon());
    const Eigen::VectorXd c = svd.solve(b).cwiseQuotient(escala);

    return {c.data(), c.data() + c.size()};
}

double valorPolinomio(const std::vector<double>& coeficientes, double x)
{
    double y = 0.0;
    // Horner's rule in the same highest-first order. For [2, 3, 1] at x = 2: ((0·2 + 2)·2 + 3)·2 +
    // 1 = 15.
    for (double c : coeficientes)
        y = y * x + c;
    return y;
}

std::string equacaoPolinomio(const std::vector<double>& coeficientes)
{
    std::string texto = "y = ";
    const std::size_t n = coeficientes.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            texto += " + ";
        texto += numeros::fixo(coeficientes[i], 4);
        // The last coefficient gets no x term. Three coefficients give "y = a*x^2 + b*x^1 + c",
        // and the " + " is written even before a negative coefficient.
        const std::size_t potencia = n - 1 - i;
        if (potencia >= 1)
            texto += "*x^" + std::to_string(potencia);
    }
    return texto;
}

ResultadoAjuste ajustePolinomial(std::string_view coordenadasX, std::string_view coordenadasY,
                                 std::string_view grauPolinomio)
{
    ResultadoAjuste r;
    r.pontosX = lerLista(coordenadasX);
    r.pontosY = lerLista(coordenadasY);
    const long long grau = lerInteiro(grauPolinomio);
    r.coeficientes = coeficientesPolinomio(r.pontosX, r.pontosY, grau);
    r.equacao = equacaoPolinomio(r.coeficientes);

    r.traco = "COEFICIENTES DOS POLINOMIOS:\n[";
    for (std::size_t i = 0; i < r.coeficientes.size(); ++i) {
        if (i > 0)
            r.traco += ", ";
        r.traco += numeros::curto(r.coeficientes[i]);
    }
    r.traco += "]\n";

    // X is known to be non-empty here, since coeficientesPolinomio refuses an empty list, so both
    // iterators can be dereferenced.
    const auto [menor, maior] = std::minmax_element(r.pontosX.begin(), r.pontosX.end());
    r.curvaX = abscissas(*menor - 3, *maior + 3, 100);
    r.curvaY.reserve(r.curvaX.size());
    for (double xi : r.curvaX)
        r.curvaY.push_back(valorPolinomio(r.coeficientes, xi));
    return r;
}

}  // namespace calculo_numerico
