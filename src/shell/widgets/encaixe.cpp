#include "shell/widgets/encaixe.hpp"

#include <QFontMetrics>

#include <algorithm>

namespace widgets {

bool cabe(const QFont& f, const QRect& r, int flags, const QString& texto)
{
    // Measured from the top left, so the alignment cannot move the text out of the box.
    const int layout = (flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) | Qt::AlignLeft | Qt::AlignTop;
    const QRect ocupado = QFontMetrics(f).boundingRect(QRect(0, 0, r.width(), r.height()), layout, texto);
    return ocupado.width() <= r.width() && ocupado.height() <= r.height();
}

QFont fonteQueCabe(QFont f, const QRect& r, int flags, const QString& texto, double menor)
{
    if (texto.isEmpty() || f.pointSizeF() <= 0)
        return f;
    for (double t = f.pointSizeF(); !cabe(f, r, flags, texto) && t > menor;) {
        t = std::max(menor, t - 0.5);
        f.setPointSizeF(t);
    }
    return f;
}

}  // namespace widgets
