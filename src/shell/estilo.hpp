#pragma once
// Colours and fonts shared by every window and page.
#include <QColor>
#include <QFont>

namespace estilo {

inline const QColor _bgcolor{0xd9, 0xd9, 0xd9};
inline const QColor _fgcolor{0, 0, 0};
inline const QColor _compcolor{0xd9, 0xd9, 0xd9};
inline const QColor _ana2color{0xd9, 0xd9, 0xd9};

QFont font9();   // DengXian Light 12 bold
QFont font10();  // Digital-7 16 bold
QFont font11();  // DengXian Light 13 bold
QFont font12();  // Segoe UI 16
QFont font13();  // Microsoft JhengHei Light 21
QFont font14();  // Times New Roman 18 bold
QFont font15();  // Segoe UI 11 bold
QFont font16();  // Bahnschrift Light 12 bold
QFont font17();  // Digital-7 18 bold
QFont font18();  // Times New Roman 16

// The face of every entry and text area: the system's plain face at its default
// size and normal weight, never the application default font.
QFont faceEntrada();
// Fixed-width face of result text areas, so tables line up by blanks.
QFont faceFixa();

// Maps the design's font families onto installed ones (Liberation for Arial and
// Times New Roman, DSEG7 for Digital-7, DejaVu for the rest). Call once at start.
void registrarFontes();

// Application default font (Arial 10 bold) and application style; process-wide and
// lasting. Every discipline window and page applies them.
void aplicarFontePadrao();
void aplicarEstilo();

}  // namespace estilo
