#pragma once
// The " Diagrama de Tensões Efetivas " tab: unit choice, twenty layer rows switched on
// one after another by the box at the end of the row above, surcharge and water, and
// the plot host on the right. Handlers keep the names the tab's users know:
// dtv2..dtv20 (layer chain), calcular14 ("Plotar"), resetar9 ("Resetar Valores").
#include "mecanica_dos_solos/calculos/TensoesEfetivas.hpp"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace plot {
class Figura;
}  // namespace plot

namespace widgets {
class Botao;
class Caixa;
class Entrada;
class GrupoRadio;
class Lista;
class MolduraRotulo;
class Radio;
}  // namespace widgets

namespace mecanica_dos_solos {

class AbaTensoesEfetivas : public QObject {
    Q_OBJECT
public:
    explicit AbaTensoesEfetivas(QWidget* aba);

    static constexpr int kLinhas = tensoes::kCamadas;

    // Layer chain step for row k (2..20), after its box has been toggled.
    void dtv(int k);
    void dtv2() { dtv(2); }
    void dtv3() { dtv(3); }
    void dtv4() { dtv(4); }
    void dtv5() { dtv(5); }
    void dtv6() { dtv(6); }
    void dtv7() { dtv(7); }
    void dtv8() { dtv(8); }
    void dtv9() { dtv(9); }
    void dtv10() { dtv(10); }
    void dtv11() { dtv(11); }
    void dtv12() { dtv(12); }
    void dtv13() { dtv(13); }
    void dtv14() { dtv(14); }
    void dtv15() { dtv(15); }
    void dtv16() { dtv(16); }
    void dtv17() { dtv(17); }
    void dtv18() { dtv(18); }
    void dtv19() { dtv(19); }
    void dtv20() { dtv(20); }

    void calcular14();
    void resetar9();

    // The unit choice: "1", "2" or "3".
    QString rbdtv() const;
    // Box k (2..20) ticked.
    bool DTV(int k) const;

    const QStringList Lista5;

    struct Linha {
        QLabel* zd = nullptr;
        widgets::Entrada* ed = nullptr;
        widgets::Entrada* pd = nullptr;
        widgets::Lista* ComboDTV = nullptr;
        widgets::Caixa* dtv = nullptr;
    };
    std::array<Linha, kLinhas> linhas;  // linhas[k - 1] is row k

    widgets::MolduraRotulo* LabelframeDTV1 = nullptr;
    QFrame* Canvas6 = nullptr;
    widgets::GrupoRadio* grupoUnidades = nullptr;
    widgets::Radio* TRDTV1 = nullptr;
    widgets::Radio* TRDTV2 = nullptr;
    widgets::Radio* TRDTV3 = nullptr;
    QLabel* zDTV = nullptr;
    QLabel* eDTV = nullptr;
    QLabel* pDTV = nullptr;
    QLabel* cDTV = nullptr;
    QLabel* sobr = nullptr;
    widgets::Entrada* qd1 = nullptr;
    QLabel* pea = nullptr;
    widgets::Entrada* wd1 = nullptr;
    widgets::Botao* botaoCalcular14 = nullptr;  // objectName "calcular14"
    widgets::Botao* botaoResetar9 = nullptr;    // objectName "resetar9"

    // The figure of the latest "Plotar" and its toolbar; null before the first.
    QPointer<plot::Figura> figura;

private:
    void construirEntradas(QWidget* aba);
    void construirLinha(int k);
    void ativarLinha(int k, bool ativa);
    tensoes::Perfil lerPerfil() const;
};

}  // namespace mecanica_dos_solos
