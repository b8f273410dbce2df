#pragma once
// Value label of the timber result frames: a white box with a thin ridge, empty
// until a calculation writes it.
#include <QLabel>

#include "estruturas_de_madeira/util/calculos/Rotulos.hpp"

namespace estruturas_de_madeira {

class LabelValor : public QLabel, public Rotulo {
public:
    explicit LabelValor(QWidget* parent);
    void escrever(const std::string& texto) override;
};

}  // namespace estruturas_de_madeira
