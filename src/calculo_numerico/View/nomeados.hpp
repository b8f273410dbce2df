#pragma once
// Widgets created under their object names (UTF-8: "frame_função" is one of them), as
// every page of this discipline lays them out.
#include <QString>

class QLabel;
class QWidget;

namespace widgets {
class Entrada;
}

namespace calculo_numerico {

// A plain frame with no fill of its own: the input frame's "#d9d9d9" and its groove
// show through.
QWidget* quadro(const char* nome, QWidget* pai);
QLabel* rotulo(const char* nome, const QString& texto, QWidget* pai);
// An entry with the page kit's entry look.
widgets::Entrada* entrada(const char* nome, QWidget* pai);

}  // namespace calculo_numerico
