/*
 * Shared steps of the integration rules: evenly spaced abscissas, Y values cut to the X count, f
 * evaluated at each abscissa, and the text table and result built from x and F. integrarFuncao
 * chains them for the function side: it reads f, the limits and N, builds N + 1 abscissas,
 * evaluates f, applies the rule with h = (b − a)/N and wraps the value with the table.
 */
#include "calculo_numerico/Calculos/integracao_comum.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

#include <utility>

namespace calculo_numerico {

std::vector<double> abscissas(double a, double b, std::size_t quantos)
{
    std::vector<double> x(quantos);
    if (quantos == 0)
        return x;
    // A single point has no step, so it is just a. With a = 0, b = 1 and quantos = 5 the step is
    // 0.25, giving 0, 0.25, 0.5, 0.75, 1.
    const double passo = quantos > 1 ? (b - a) / static_cast<double>(quantos - 1) : 0.0;
    for (std::size_t i = 0; i < quantos; ++i)
        x[i] = a + static_cast<double>(i) * passo;
    // a + (quantos − 1)·passo can round away from b, so the last abscissa is set to b exactly.
    if (quantos > 1)
        x.back() = b;
    return x;
}

std::vector<double> valoresTabelados(const std::vector<double>& X, const std::vector<double>& Y)
{
    if (X.size() < 2)
        numeros::falhar("são necessárias ao menos duas coordenadas X");
    if (Y.size() < X.size())
        numeros::falhar("há menos coordenadas Y que coordenadas X");
    return {Y.begin(), Y.begin() + static_cast<std::ptrdiff_t>(X.size())};
}

std::vector<double> valoresFuncao(const Expressao& f, const std::vector<double>& x)
{
    std::vector<double> F;
    F.reserve(x.size());
    for (double xi : x)
        F.push_back(avaliarFuncao(f, xi));
    return F;
}

std::size_t lerSubintervalos(std::string_view texto)
{
    const long long N = lerInteiro(texto);
    // lerInteiro has already refused text that is not a whole number; zero and negatives stop
    // here, before N sizes any vector.
    if (N < 1)
        numeros::falhar("o número de subintervalos deve ser ao menos 1");
    return static_cast<std::size_t>(N);
}

std::string tabelaIntegracao(std::string_view cabecalho, const std::vector<double>& x,
                             const std::vector<double>& F)
{
    std::string tabela(cabecalho);
    tabela += '\n';
    // F must hold at least x.size() values, since it is indexed in step with x.
    for (std::size_t i = 0; i < x.size(); ++i) {
        tabela += numeros::inteiro(static_cast<long long>(i), 3);
        tabela += "    ";
        tabela += numeros::fixo(x[i], 6, 11);
        tabela += ' ';
        tabela += numeros::fixo(F[i], 6, 11);
        tabela += '\n';
    }
    return tabela;
}

ResultadoIntegracao resultadoIntegracao(std::string_view metodo, double valor,
                                        std::string_view cabecalho, const std::vector<double>& x,
                                        const std::vector<double>& F)
{
    std::string texto = "A Integral usando o Método ";
    texto += metodo;
    texto += " Vale:\n" + numeros::curto(valor);
    return {valor, tabelaIntegracao(cabecalho, x, F), std::move(texto)};
}

ResultadoIntegracao integrarFuncao(Regra regra, std::string_view metodo, std::string_view funcao,
                                   std::string_view limiteSuperior, std::string_view limiteInferior,
                                   std::string_view subintervalos)
{
    const Expressao f = lerFuncao(funcao);
    const double a = lerNumero(limiteInferior);
    const double b = lerNumero(limiteSuperior);
    const std::size_t N = lerSubintervalos(subintervalos);
    // Example: a = 0, b = 2 and N = 4 give h = 0.5 and the five abscissas 0, 0.5, 1, 1.5, 2.
    const double h = (b - a) / static_cast<double>(N);
    const std::vector<double> x = abscissas(a, b, N + 1);
    const std::vector<double> F = valoresFuncao(f, x);
    return resultadoIntegracao(metodo, regra(h, F), cabecalhoFuncao, x, F);
}

}  // namespace calculo_numerico
