#pragma once
#include "shell/MolduraDisciplina.hpp"

namespace materiais {

// The "Materiais de Construção" window.
class Toplevel1 : public shell::MolduraDisciplina {
public:
    explicit Toplevel1(QWidget* top);
};

void vp_start_gui_materiais(QWidget* root1);

}  // namespace materiais
