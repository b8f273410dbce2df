#pragma once

#include <memory>

class QApplication;

namespace shell {

// Process-wide settings made once before any window: style, font substitutes, the
// desktop entry's name and the window icon.
void prepararAplicacao();

// The program's QApplication, already prepared. `argc` must outlive it.
std::unique_ptr<QApplication> criarAplicacao(int& argc, char** argv);

}  // namespace shell
