#pragma once
// Verdict label of the timber pages: "!" on yellow until a check sets it to
// "Atende!" (white on green) or "Não atende!" (white on red). It never returns to "!".
#include <QLabel>

#include "estruturas_de_madeira/util/calculos/Rotulos.hpp"

namespace estruturas_de_madeira {

class LabelVeredito : public QLabel, public RotuloVeredito {
public:
    explicit LabelVeredito(QWidget* parent);
    void definir(bool atende) override;

private:
    void colorir(const QColor& fundo, const QColor& texto);
};

}  // namespace estruturas_de_madeira
