/*
 * Builds the program's fonts and application-wide colours. Each numbered font is a fixed family,
 * point size and weight; the entry and fixed faces come from the system; registrarFontes maps the
 * design's family names to substitute faces; and the two apply functions set the application's
 * default font and palette.
 */
#include "shell/estilo.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

namespace estilo {

namespace {

// Italic, underline and strike-out are set explicitly to off, so the returned font has them set
// rather than inherited.
QFont fonte(const char* familia, int pontos, bool negrito)
{
    QFont f(QString::fromUtf8(familia), pontos, negrito ? QFont::Bold : QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

}  // namespace

QFont font9() { return fonte("DengXian Light", 12, true); }
QFont font10() { return fonte("Digital-7", 16, true); }
QFont font11() { return fonte("DengXian Light", 13, true); }
QFont font12() { return fonte("Segoe UI", 16, false); }
QFont font13() { return fonte("Microsoft JhengHei Light", 21, false); }
QFont font14() { return fonte("Times New Roman", 18, true); }
QFont font15() { return fonte("Segoe UI", 11, true); }
QFont font16() { return fonte("Bahnschrift Light", 12, true); }
QFont font17() { return fonte("Digital-7", 18, true); }
QFont font18() { return fonte("Times New Roman", 16, false); }

// The system's general face at normal weight; entrada.cpp and lista.cpp mark all its properties
// resolved, so the application font set by aplicarFontePadrao does not leak into it.
QFont faceEntrada()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setWeight(QFont::Normal);
    return f;
}

QFont faceFixa()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setWeight(QFont::Normal);
    return f;
}

// A substitution is used when the named family is not installed, so the fonts built above fall
// back to these faces instead of the platform's default.
void registrarFontes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Digital-7"), QStringLiteral("DSEG7 Classic"));
    QFont::insertSubstitution(QStringLiteral("DengXian Light"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Bahnschrift Light"), QStringLiteral("DejaVu Sans Condensed"));
    QFont::insertSubstitution(QStringLiteral("Microsoft JhengHei Light"), QStringLiteral("DejaVu Sans"));
}

void aplicarFontePadrao()
{
    // Bold 10-point default for every widget that sets no font of its own.
    QApplication::setFont(fonte("Arial", 10, true));
}

void aplicarEstilo()
{
    QPalette p = QApplication::palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::Window, _bgcolor);
        p.setColor(grupo, QPalette::Button, _bgcolor);
    }
    // The Disabled text roles keep the values the palette already had, so disabled text still
    // looks greyed out.
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::WindowText, _fgcolor);
        p.setColor(grupo, QPalette::ButtonText, _fgcolor);
    }
    QApplication::setPalette(p);
}

}  // namespace estilo
