#pragma once
#include "shell/MolduraDisciplina.hpp"

namespace estruturas_de_madeira {

// The "Estruturas de Madeira" window.
class Toplevel1 : public shell::MolduraDisciplina {
public:
    explicit Toplevel1(QWidget* top);
};

void vp_start_gui_madeira(QWidget* root1);

}  // namespace estruturas_de_madeira
