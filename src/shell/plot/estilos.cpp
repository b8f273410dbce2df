/*
 * Converts the plotting convention's named font sizes into points, and parses format strings into
 * line options on top of a base that keeps whatever the string does not set.
 */
#include "shell/plot/estilos.hpp"

#include <QColor>
#include <QRegularExpression>

#include <cstring>
#include <utility>

namespace plot {

double tamanhoFonte(const QString& nome)
{
    // Factors are relative to the default 10 points: for example, "large" gives 10 × 1.2 = 12.
    static const std::pair<const char*, double> escala[] = {
        {"xx-small", 0.579}, {"x-small", 0.694}, {"small", 0.833}, {"medium", 1.0},
        {"large", 1.2},      {"x-large", 1.44},  {"xx-large", 1.728}, {"larger", 1.2}, {"smaller", 0.833}};
    for (const auto& [n, f] : escala)
        if (nome == QLatin1String(n))
            return 10.0 * f;
    return 10.0;
}

Linha fmt(const QString& formato, Linha base)
{
    QString f = formato.trimmed();
    if (f.isEmpty())
        return base;
    // A whole colour name ("red", "C1", "#ffa3af") is a colour, not a format.
    if (f.size() > 1 && (QColor::fromString(f.toLower()).isValid() || f.startsWith(QLatin1String("tab:"))
                         || QRegularExpression(QStringLiteral("^C[0-9]$")).match(f).hasMatch())) {
        base.cor = f;
        return base;
    }
    bool temLinha = false, temMarcador = false;
    QString estilo;
    // "--" and "-." are tried before "-", so "--r" keeps the dashed style. Only the first style
    // found counts.
    for (const char* e : {"--", "-.", "-", ":"}) {
        const int i = f.indexOf(QLatin1String(e));
        if (i >= 0) {
            estilo = QLatin1String(e);
            f.remove(i, static_cast<int>(std::strlen(e)));
            temLinha = true;
            break;
        }
    }
    // A cycle colour such as "C1" is lifted out whole before the per-character scan.
    QRegularExpressionMatch m = QRegularExpression(QStringLiteral("C[0-9]")).match(f);
    if (m.hasMatch()) {
        base.cor = m.captured();
        f.remove(m.capturedStart(), 2);
    }
    // Later letters win, so in "rb" the colour ends as "b". Characters in neither set are skipped.
    for (QChar c : f) {
        const char a = c.toLatin1();
        if (QByteArrayLiteral("bgrcmykw").contains(a)) {
            base.cor = QString(c);
        } else if (QByteArrayLiteral(".,ov^<>sp*hH+xXDd|_").contains(a)) {
            base.marcador = QString(c);
            temMarcador = true;
        }
    }
    // A marker without a line style drops the default line: "o" draws markers only, while "o-"
    // draws both.
    if (temLinha)
        base.estilo = estilo;
    else if (temMarcador)
        base.estilo.clear();
    return base;
}

}  // namespace plot
