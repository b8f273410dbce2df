#pragma once
// The " Adensamento " tab: primary consolidation settlement on the left half; on the
// right half the coefficient of consolidation, the time for a time factor, the time
// factor and degree of consolidation for a time, and the plot of the degree of
// consolidation against time. Handlers: calcular15 .. calcular18, plotar1, plotar2,
// resetar10.
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace plot {
class Figura;
}  // namespace plot

namespace widgets {
class Botao;
class Entrada;
class Mostrador;
class MolduraRotulo;
}  // namespace widgets

namespace mecanica_dos_solos {

namespace adensamento {
struct Ponto;
}

class AbaAdensamento : public QObject {
public:
    explicit AbaAdensamento(QWidget* aba);

    void calcular15();
    void resetar10();
    void calcular16();
    void calcular17();
    void calcular18();
    void plotar1();
    void plotar2();

    // Left half: primary settlement.
    widgets::MolduraRotulo* rec = nullptr;
    std::array<QLabel*, 9> legendas{};  // textoA_1 .. textoA_7, LrecCR, LrecAV
    widgets::Entrada* tvei = nullptr;
    widgets::Entrada* tvm = nullptr;
    widgets::Entrada* tvdelta = nullptr;
    widgets::Entrada* ecsa = nullptr;
    widgets::Entrada* recEI = nullptr;
    widgets::Entrada* recEF = nullptr;
    widgets::Entrada* recCC = nullptr;
    widgets::Entrada* recCR = nullptr;
    widgets::Entrada* recAV = nullptr;
    widgets::Botao* botaoResetar10 = nullptr;   // objectName "resetar10"
    widgets::Botao* botaoCalcular15 = nullptr;  // objectName "calcular15"
    QLabel* ResulA = nullptr;

    // Right half.
    widgets::MolduraRotulo* rec_1 = nullptr;
    widgets::MolduraRotulo* CVB = nullptr;
    widgets::Entrada* recbE = nullptr;
    widgets::Entrada* recbK = nullptr;
    widgets::Entrada* recbG = nullptr;
    widgets::Entrada* recbA = nullptr;
    widgets::Botao* botaoCalcular16 = nullptr;  // objectName "calcular16"
    widgets::Mostrador* resulAV = nullptr;

    widgets::MolduraRotulo* CVB_25 = nullptr;
    widgets::Entrada* reccC = nullptr;
    widgets::Entrada* reccT = nullptr;
    widgets::Entrada* reccH = nullptr;
    widgets::Botao* botaoCalcular18 = nullptr;  // objectName "calcular18"
    widgets::Mostrador* tempocorr = nullptr;
    widgets::Botao* botaoPlotar2 = nullptr;     // objectName "plotar2"

    widgets::MolduraRotulo* CVB_24 = nullptr;
    widgets::Entrada* recbC = nullptr;
    widgets::Entrada* recbt = nullptr;
    widgets::Entrada* recbH = nullptr;
    widgets::Botao* botaoCalcular17 = nullptr;  // objectName "calcular17"
    widgets::Botao* botaoPlotar1 = nullptr;     // objectName "plotar1"
    widgets::Mostrador* fatortempo = nullptr;
    widgets::Mostrador* porcentagem = nullptr;

    QWidget* recalquecanvas = nullptr;
    // The figures of the last plotar1 and plotar2; absent until each first completes.
    QPointer<plot::Figura> recalque1;
    QPointer<plot::Figura> recalque2;

private:
    void construirRecalque(QWidget* aba);
    void construirTempo(QWidget* aba);
    // Draws the curve for cv and Hd with the marked point and shows it over whatever
    // the canvas showed; `campo` receives the figure, `outra` is the other button's.
    void mostrarCurva(double cv, double Hd, const adensamento::Ponto& ponto, const QString& corGrade,
                      QPointer<plot::Figura>& campo, QPointer<plot::Figura>& outra);
};

}  // namespace mecanica_dos_solos
