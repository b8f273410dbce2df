#pragma once
// One integration page (trapezoid or Simpson): the skeleton, the two input sides and
// their two buttons. Each button empties the other side's entries first, then runs its
// rule; the result goes to the result area, or on any failure the area stays as it was.
#include "calculo_numerico/View/PaginaCalculo.hpp"
#include "calculo_numerico/Calculos/integracao_comum.hpp"
#include "calculo_numerico/View/integracao_numerica/EntradasIntegracao.hpp"

#include <string>
#include <string_view>

class QTabWidget;

namespace calculo_numerico {

struct RegraIntegracao {
    int indice;
    QString titulo;
    QString cabecalho;
    const char* nomeDiscreto;  // names the stop report of each side
    ResultadoIntegracao (*discreto)(std::string_view coordenadasX, std::string_view coordenadasY,
                                    std::string_view limiteSuperior, std::string_view limiteInferior);
    const char* nomeRepetido;
    ResultadoIntegracao (*repetido)(std::string_view funcao, std::string_view limiteSuperior,
                                    std::string_view limiteInferior, std::string_view subintervalos);
};

class PaginaIntegracao : public PaginaCalculo {
public:
    PaginaIntegracao(QTabWidget* TNotebook1, const RegraIntegracao& regra);

    EntradasIntegracao entradas;

    // Each shows the integral in the result area, or on any failure leaves it as it was.
    void calcularDiscreto(const std::string& coordenadasX, const std::string& coordenadasY,
                          const std::string& limiteSuperior, const std::string& limiteInferior);
    void calcularRepetido(const std::string& funcao, const std::string& limiteSuperior2,
                          const std::string& limiteInferior2, const std::string& subintervalos);

private:
    void getdados1();
    void getdados2();

    RegraIntegracao regra_;
};

}  // namespace calculo_numerico
