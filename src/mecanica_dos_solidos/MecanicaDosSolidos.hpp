#pragma once
#include "shell/MolduraDisciplina.hpp"

namespace mecanica_dos_solidos {

// The "Mecânica dos Sólidos" window.
class Toplevel1 : public shell::MolduraDisciplina {
public:
    explicit Toplevel1(QWidget* top);
};

void vp_start_gui_mecanica_dos_solidos(QWidget* root1);

}  // namespace mecanica_dos_solidos
