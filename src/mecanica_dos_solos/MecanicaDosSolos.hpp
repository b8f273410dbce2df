#pragma once
#include "shell/MolduraDisciplina.hpp"

namespace mecanica_dos_solos {

// The "Mecânica dos Solos" window.
class Toplevel1 : public shell::MolduraDisciplina {
public:
    explicit Toplevel1(QWidget* top);
};

void vp_start_gui_mecanica_dos_solos(QWidget* root1);

}  // namespace mecanica_dos_solos
