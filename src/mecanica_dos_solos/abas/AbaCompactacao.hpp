#pragma once
// The "Curva de Compactação" tab: five points of a compaction test on the left, the
// compaction curve on the right. Handlers: calcular13 (fit, plot, optimum) and
// resetar8 (empties the ten entries).
#include "mecanica_dos_solos/calculos/Compactacao.hpp"

#include <QObject>
#include <QPointer>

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

class AbaCompactacao : public QObject {
public:
    explicit AbaCompactacao(QWidget* aba);

    void calcular13();
    void resetar8();

    static constexpr int kPontos = compactacao::kPontos;

    widgets::MolduraRotulo* Frame23 = nullptr;
    widgets::MolduraRotulo* Canvas5 = nullptr;
    QLabel* Label31 = nullptr;  // "Pontos"
    QLabel* Label32 = nullptr;  // column headings
    QLabel* Label33 = nullptr;
    std::array<widgets::Entrada*, kPontos> teor{};   // teor1..teor5: moisture contents
    std::array<widgets::Entrada*, kPontos> meas{};   // meas1..meas5: dry densities
    std::array<QLabel*, kPontos> numeroLinha{};      // Label34..Label38
    widgets::Botao* botaoResetar8 = nullptr;         // objectName "resetar8"
    widgets::Botao* botaoCalcular13 = nullptr;       // objectName "calcular13"
    QLabel* Label64 = nullptr;  // "Resultados"
    QLabel* Label65 = nullptr;  // captions of the read-outs
    QLabel* Label66 = nullptr;
    widgets::Mostrador* Label67 = nullptr;  // optimum moisture content
    widgets::Mostrador* Label39 = nullptr;  // maximum dry density

    // The embedded compaction figure; null before the first plot and after a
    // calculation that failed once the old figure was taken off.
    QPointer<plot::Figura> curvac;
};

}  // namespace mecanica_dos_solos
