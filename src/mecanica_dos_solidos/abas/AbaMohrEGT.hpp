#pragma once
// The "Círculo de Mohr EGT" tab: a three-dimensional stress state and its three
// Mohr's circles; the results are shown only in the plot. Handlers: calcular4,
// resetar4 (normal stresses), resetar5 (shear stresses).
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

class AbaMohrEGT : public QObject {
public:
    explicit AbaMohrEGT(QWidget* aba);

    void calcular4();
    void resetar4();
    void resetar5();

    widgets::MolduraRotulo* Labelframe3a = nullptr;  // "Tensões Normais"
    widgets::MolduraRotulo* Labelframe3b = nullptr;  // "Tensões Cisalhantes"
    widgets::MolduraRotulo* Canvas2 = nullptr;       // plot host

    // Buttons carry their handler's name as objectName; they are in the Tab order.
    widgets::Botao* botaoResetar4 = nullptr;
    widgets::Botao* botaoResetar5 = nullptr;
    widgets::Botao* botaoCalcular4 = nullptr;

    std::array<QLabel*, 6> t{};             // t3a .. t3f
    std::array<widgets::Entrada*, 6> u{};   // u3a .. u3f: σx, σy, σz, τxy, τyz, τzx

    QPointer<plot::Figura> mohregt;

private:
    widgets::MolduraRotulo* construirTrio(QWidget* aba, const char* nome, const char* titulo, double y, int primeiro);
};

}  // namespace mecanica_dos_solidos
