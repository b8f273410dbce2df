#pragma once
// The "Círculo de Mohr EP" tab: plane stress (with the stress-element diagram) and
// plane strain, fourteen result lines and the embedded Mohr's circle. Handlers:
// calcular2 (stress), calcular3 (strain), plotardiagrama, resetar2, resetar3.
#include "mecanica_dos_solidos/calculos/CirculoMohr.hpp"

#include <QObject>
#include <QPointer>

#include <array>

class QLabel;
class QWidget;

namespace plot {
class Figura;
}

namespace widgets {
class Botao;
class Entrada;
class MolduraRotulo;
}  // namespace widgets

namespace mecanica_dos_solidos {

class AbaMohrEP : public QObject {
public:
    explicit AbaMohrEP(QWidget* aba);

    void calcular2();
    void calcular3();
    void plotardiagrama();
    void resetar2();
    void resetar3();

    widgets::MolduraRotulo* Labelframe4 = nullptr;  // "Tensões"
    widgets::MolduraRotulo* Labelframe3 = nullptr;  // "Deformações"
    widgets::MolduraRotulo* Labelframe2 = nullptr;  // "Resultados"
    widgets::MolduraRotulo* Canvas1 = nullptr;      // plot host

    // Buttons carry their handler's name as objectName.
    widgets::Botao* botaoCalcular2 = nullptr;
    widgets::Botao* botaoPlotardiagrama = nullptr;
    widgets::Botao* botaoResetar2 = nullptr;
    widgets::Botao* botaoCalcular3 = nullptr;
    widgets::Botao* botaoResetar3 = nullptr;

    QLabel *t6 = nullptr, *t7 = nullptr, *t8 = nullptr;   // stress captions
    QLabel *t9 = nullptr, *t10 = nullptr, *t11 = nullptr;  // strain captions
    widgets::Entrada *u6 = nullptr, *u7 = nullptr, *u8 = nullptr;    // σx, σy, τxy
    widgets::Entrada *u9 = nullptr, *u10 = nullptr, *u11 = nullptr;  // εx, εy, γxy

    // Result lines in row order: pp1, x1, y1, c1, pp2, x2, y2, c2, cm, pc1, pc2, xc, yc, tc.
    std::array<QLabel*, 14> resultados{};

    // The figure shown in Canvas1, of whichever plane calculation ran last.
    QPointer<plot::Figura> mohrep;

private:
    void construirTensoes(QWidget* aba);
    void construirDeformacoes(QWidget* aba);
    void construirResultados(QWidget* aba);
    void escrever(const mohr::Plano& p, mohr::Grandeza g);
    void desenhar(const mohr::Circulo& c);
};

}  // namespace mecanica_dos_solidos
