#pragma once
// The "CG&MI" tab: twenty component rows (hollow flag, shape, centroid and
// dimensions) and the results frame. Handlers keep the names the tab's users know:
// F1..F20 (shape choice of a row), plotar0, Calcular1, resetar0, resetar1.
#include "mecanica_dos_solidos/calculos/CalculoCGMI.hpp"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QWidget;

namespace widgets {
class Botao;
class Caixa;
class Entrada;
class GrupoRadio;
class Mostrador;
class MolduraRotulo;
class Radio;
class RotuloImagem;
}  // namespace widgets

namespace mecanica_dos_solidos {

class AbaCGMI : public QObject {
public:
    explicit AbaCGMI(QWidget* aba);

    static constexpr int kLinhas = cgmi::kLinhas;

    // Shape choice of row i (1..20): applies the entry-state rule for rb{i}.
    void F(int i);
    void F1() { F(1); }
    void F2() { F(2); }
    void F3() { F(3); }
    void F4() { F(4); }
    void F5() { F(5); }
    void F6() { F(6); }
    void F7() { F(7); }
    void F8() { F(8); }
    void F9() { F(9); }
    void F10() { F(10); }
    void F11() { F(11); }
    void F12() { F(12); }
    void F13() { F(13); }
    void F14() { F(14); }
    void F15() { F(15); }
    void F16() { F(16); }
    void F17() { F(17); }
    void F18() { F(18); }
    void F19() { F(19); }
    void F20() { F(20); }

    void plotar0();
    // Writes u1..u5 and returns the centroid; stops with numeros::Falha.
    cgmi::Centroide Calcular1();
    void resetar0();
    void resetar1();

    struct Linha {
        QWidget* Frame = nullptr;
        widgets::Caixa* v = nullptr;
        std::array<widgets::Radio*, 14> TRadiobutton{};  // shape codes 1..14
        widgets::Radio* TRadiobutton0 = nullptr;         // clearing button, never shown
        widgets::Entrada* ex = nullptr;
        widgets::Entrada* ey = nullptr;
        widgets::Entrada* er = nullptr;
        widgets::Entrada* el = nullptr;
        widgets::Entrada* ea = nullptr;
        widgets::GrupoRadio* rbGrupo = nullptr;
        QString rb() const;  // chosen shape code as text ("1".."14"), empty when none
        QString vv() const;  // "1" when the check box is ticked (hollow), else "0"
    };
    std::array<Linha, kLinhas> linhas;

    QLabel* v = nullptr;  // header captions and pictures
    std::array<widgets::RotuloImagem*, 14> f{};
    std::array<QLabel*, 5> w{};  // w1..w5
    widgets::MolduraRotulo* Labelframe1 = nullptr;
    widgets::Botao* plotar = nullptr;
    widgets::Botao* botaoResetar0 = nullptr;  // objectName "resetar0"
    widgets::Botao* botaoResetar1 = nullptr;  // objectName "resetar1"
    std::array<QLabel*, 5> t{};               // t1..t5
    std::array<widgets::Mostrador*, 5> u{};   // u1..u5

private:
    void construirCabecalho(QWidget* aba);
    void construirLinha(QWidget* aba, int i);
    void construirResultados(QWidget* aba);
    cgmi::Linhas lerLinhas() const;
};

}  // namespace mecanica_dos_solidos
