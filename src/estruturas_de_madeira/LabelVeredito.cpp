/*
 * Builds the verdict label, which starts as "!" on yellow. definir swaps its text and its palette
 * to green or red, with white text, and colorir only sets the background and text colours.
 */
#include "estruturas_de_madeira/LabelVeredito.hpp"

namespace estruturas_de_madeira {

LabelVeredito::LabelVeredito(QWidget* parent) : QLabel(QStringLiteral("!"), parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);  // groove, 2 px in all
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // Keeps the palette's current text colour, so only the background turns yellow.
    colorir(QColor(0xff, 0xff, 0x00), palette().color(QPalette::WindowText));
}

void LabelVeredito::definir(bool atende)
{
    setText(QString::fromUtf8(atende ? textoAtende : textoNaoAtende));
    colorir(atende ? QColor(0x00, 0x80, 0x00) : QColor(0xff, 0x00, 0x00), Qt::white);
}

void LabelVeredito::colorir(const QColor& fundo, const QColor& texto)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::WindowText, texto);
    setPalette(p);
}

}  // namespace estruturas_de_madeira
