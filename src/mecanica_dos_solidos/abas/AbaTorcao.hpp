#pragma once
// The "Torção em Eixos E.I." tab: ten shaft segments, ten torques, the two end
// reactions and the drawing of the shaft. Handlers keep the names the tab's users
// know: calcular5, resetar6, v21..v30 (segment rows), combo1..combo10 (load types).
#include "mecanica_dos_solidos/abas/PlanoEixoEI.hpp"
#include "mecanica_dos_solidos/calculos/Torcao.hpp"

#include <QObject>

namespace mecanica_dos_solidos {

class AbaTorcao : public QObject {
public:
    explicit AbaTorcao(QWidget* aba);

    void calcular5();
    void resetar6();

    // Segment row i (1..10) after its check box toggled.
    void v(int i);
    void v21() { v(1); }
    void v22() { v(2); }
    void v23() { v(3); }
    void v24() { v(4); }
    void v25() { v(5); }
    void v26() { v(6); }
    void v27() { v(7); }
    void v28() { v(8); }
    void v29() { v(9); }
    void v30() { v(10); }
    // "1" when segment row i is ticked, else "0".
    QString vv(int i) const;

    // Load row k (1..10) after an item was picked in its type list.
    void combo(int k);
    void combo1() { combo(1); }
    void combo2() { combo(2); }
    void combo3() { combo(3); }
    void combo4() { combo(4); }
    void combo5() { combo(5); }
    void combo6() { combo(6); }
    void combo7() { combo(7); }
    void combo8() { combo(8); }
    void combo9() { combo(9); }
    void combo10() { combo(10); }

    PlanoEixoEI plano;
    // Load row k: first position, second position, first intensity, second intensity.
    std::array<std::array<widgets::Entrada*, 4>, torcao::kCargas> carga{};
    QPointer<plot::Figura> tgrafico;

private:
    torcao::Dados lerDados() const;
};

}  // namespace mecanica_dos_solidos
