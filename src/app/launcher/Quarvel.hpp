#pragma once
// A program or a test calls shell::prepararAplicacao, then construirRaiz.
#include "shell/aplicacao.hpp"

#include <QSize>

class QWidget;

namespace shell {

// Builds the root window with its five launcher buttons, sized from `tela` (the
// screen's size in pixels), without entering the event loop. A QApplication must exist.
QWidget* construirRaiz(QSize tela);
// The same, sized from the primary screen.
QWidget* construirRaiz();

// Creates the application, builds the root window and runs the event loop until the
// root window is closed.
int init(int argc, char** argv);

void open_disciplina_mec_solidos(QWidget* root);
void open_disciplina_mec_solos(QWidget* root);
void open_disciplina_materiais(QWidget* root);
void open_disciplina_madeira(QWidget* root);
void open_disciplina_cn(QWidget* root);

}  // namespace shell
