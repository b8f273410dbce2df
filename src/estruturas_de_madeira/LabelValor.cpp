/*
 * Builds the white, centred value label with a raised panel frame. Calculation code fills its text
 * through escrever.
 */
#include "estruturas_de_madeira/LabelValor.hpp"

namespace estruturas_de_madeira {

LabelValor::LabelValor(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);  // thin ridge
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void LabelValor::escrever(const std::string& texto)
{
    // The text is read as UTF-8.
    setText(QString::fromStdString(texto));
}

}  // namespace estruturas_de_madeira
