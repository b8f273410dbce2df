/*
 * Fixes a line edit's width from a count of "0" digits in its own font, plus its frame and text
 * margins.
 */
#include "shell/widgets/largura.hpp"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace widgets {

void larguraEmCaracteres(QLineEdit* entrada, int caracteres)
{
    const int texto = entrada->fontMetrics().horizontalAdvance(QLatin1Char('0')) * caracteres;
    QStyleOptionFrame opcao;
    opcao.initFrom(entrada);
    // The frame counts on both sides only when the entry draws one.
    opcao.lineWidth = entrada->hasFrame()
                          ? entrada->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, entrada)
                          : 0;
    const QMargins m = entrada->textMargins();
    // QLineEdit keeps a 2-pixel horizontal margin around its text inside the frame.
    const int largura = texto + m.left() + m.right() + 2 * 2 + 2 * opcao.lineWidth;
    // For example, 10 characters of a 7-pixel "0", no text margins and a 2-pixel frame give 70 + 4
    // + 4 = 78 pixels.
    entrada->setFixedWidth(largura);
}

}  // namespace widgets
