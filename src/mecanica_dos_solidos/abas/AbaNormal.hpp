#pragma once
// The "Esforço Normal em Eixos E.I." tab: ten bar segments, ten axial forces or
// changes of temperature, the two end reactions and the drawing of the bar. Handlers
// keep the names the tab's users know: calcular6, resetar7, v21N..v30N (segment rows),
// combo1n..combo10n (load types).
#include "mecanica_dos_solidos/abas/PlanoEixoEI.hpp"
#include "mecanica_dos_solidos/calculos/EsforcoNormal.hpp"

#include <QObject>

namespace mecanica_dos_solidos {

class AbaNormal : public QObject {
public:
    explicit AbaNormal(QWidget* aba);

    void calcular6();
    void resetar7();

    // Segment row i (1..10) after its check box toggled.
    void vN(int i);
    void v21N() { vN(1); }
    void v22N() { vN(2); }
    void v23N() { vN(3); }
    void v24N() { vN(4); }
    void v25N() { vN(5); }
    void v26N() { vN(6); }
    void v27N() { vN(7); }
    void v28N() { vN(8); }
    void v29N() { vN(9); }
    void v30N() { vN(10); }
    // "1" when segment row i is ticked, else "0".
    QString vvN(int i) const;

    // Load row k (1..10) after an item was picked in its type list.
    void combon(int k);
    void combo1n() { combon(1); }
    void combo2n() { combon(2); }
    void combo3n() { combon(3); }
    void combo4n() { combon(4); }
    void combo5n() { combon(5); }
    void combo6n() { combon(6); }
    void combo7n() { combon(7); }
    void combo8n() { combon(8); }
    void combo9n() { combon(9); }
    void combo10n() { combon(10); }

    PlanoEixoEI plano;
    // Load row k: position, force, change of temperature.
    std::array<std::array<widgets::Entrada*, 3>, normal::kCargas> carga{};
    QPointer<plot::Figura> ngrafico;

private:
    normal::Dados lerDados() const;
};

}  // namespace mecanica_dos_solidos
