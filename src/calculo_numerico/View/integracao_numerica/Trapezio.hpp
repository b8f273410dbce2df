#pragma once
// The "Trapézio" page (tab 8): the composite rule over typed points or over a function.
#include "calculo_numerico/View/integracao_numerica/EntradasIntegracao.hpp"

#include <QObject>
#include <string>

class QTabWidget;

namespace calculo_numerico::Trapezio {

class Criar : public QObject {
public:
    explicit Criar(QTabWidget* TNotebook1);

    QFont defaultFont;
    QWidget* frame_principal = nullptr;
    widgets::MolduraRotulo* tela_dados = nullptr;
    EntradasIntegracao entradas;
    widgets::AreaTexto* text_resultados = nullptr;

private:
    void getdados1();
    void getdados2();
};

// Each shows the integral in the result area, or on any failure leaves it as it was.
void calcularDiscreto(const std::string& coordenadasX, const std::string& coordenadasY,
                      const std::string& limiteSuperior, const std::string& limiteInferior,
                      widgets::AreaTexto* text_resultados);
void calcularRepetido(const std::string& funcao, const std::string& limiteSuperior2,
                      const std::string& limiteInferior2, const std::string& subintervalos,
                      widgets::AreaTexto* text_resultados);

}  // namespace calculo_numerico::Trapezio

namespace calculo_numerico {

// Adds the "Trapézio" page to the notebook as tab 8.
void creatViewTrapezio(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
