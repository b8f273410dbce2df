#include "calculo_numerico/Calculos/trapezioRepetido.hpp"

#include "shell/numeros/texto.hpp"

namespace calculo_numerico {

namespace {

ResultadoIntegracao resultado(double valor, std::string_view cabecalho,
                              const std::vector<double>& x, const std::vector<double>& F)
{
    return {valor, tabelaIntegracao(cabecalho, x, F),
            "A Integral usando o Método do Trapézio Repetido Vale:\n" + numeros::curto(valor)};
}

}  // namespace

double regraTrapezio(double h, const std::vector<double>& F)
{
    const std::size_t N = F.size() - 1;
    double interior = 0.0;
    for (std::size_t i = 1; i < N; ++i)
        interior += F[i];
    return h * (F[0] + F[N]) / 2 + h * interior;
}

ResultadoIntegracao trapezioDiscreto(std::string_view coordenadasX, std::string_view coordenadasY,
                                     std::string_view limiteSuperior,
                                     std::string_view limiteInferior)
{
    const std::vector<double> X = lerLista(coordenadasX);
    const std::vector<double> Y = lerLista(coordenadasY);
    const double a = lerNumero(limiteInferior);
    const double b = lerNumero(limiteSuperior);
    const std::vector<double> F = valoresTabelados(X, Y);
    const double h = (b - a) / static_cast<double>(F.size() - 1);
    return resultado(regraTrapezio(h, F), cabecalhoDiscreto, abscissas(a, b, F.size()), F);
}

ResultadoIntegracao trapezioRepetido(std::string_view funcao, std::string_view limiteSuperior,
                                     std::string_view limiteInferior,
                                     std::string_view subintervalos)
{
    const Expressao f = lerFuncao(funcao);
    const double a = lerNumero(limiteInferior);
    const double b = lerNumero(limiteSuperior);
    const std::size_t N = lerSubintervalos(subintervalos);
    const double h = (b - a) / static_cast<double>(N);
    const std::vector<double> x = abscissas(a, b, N + 1);
    const std::vector<double> F = valoresFuncao(f, x);
    return resultado(regraTrapezio(h, F), cabecalhoFuncao, x, F);
}

}  // namespace calculo_numerico
