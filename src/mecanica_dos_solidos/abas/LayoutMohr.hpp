#pragma once
// Looks shared by the two Mohr's-circle tabs: label frames, captions, entries,
// buttons and the white canvases that host the embedded figures.
#include "shell/widgets/posicao.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/posicionamento.hpp"

#include <optional>

class QLabel;
class QWidget;

namespace widgets {
class Entrada;
class MolduraRotulo;
}  // namespace widgets

namespace mecanica_dos_solidos::layout_mohr {

inline const widgets::CoresBotao kCorAcao{.fundo = QColor(0xff, 0xa3, 0xaf)};
inline const widgets::CoresBotao kCorReset{.fundo = QColor(0xff, 0xff, 0xff)};

// Where each new navigation toolbar goes: across the top strip of its canvas.
inline const widgets::Colocacao kFaixaBarra{.relx = 0, .rely = 0, .relwidth = 1, .relheight = 0.09};

// Groove label frame, caption in font9, black on "#d9d9d9".
widgets::MolduraRotulo* moldura(QWidget* pai, const char* nome, const char* titulo);
// Caption: black on "#d9d9d9" in font15, right-aligned.
QLabel* legenda(QWidget* pai, const char* nome, const char* texto);
// Entry reached by pointer only (out of the Tab order), empty and enabled.
widgets::Entrada* entrada(QWidget* pai, const char* nome);
// Classic button in font11 with the tab's colours.
widgets::Botao* botao(QWidget* pai, const char* nome, const char* texto, const widgets::CoresBotao& cores,
                      bool focoPorTab);
// White canvas with a 2-pixel ridge border; it only hosts a figure and its toolbars.
widgets::MolduraRotulo* canvas(QWidget* pai, const char* nome);

}  // namespace mecanica_dos_solidos::layout_mohr
