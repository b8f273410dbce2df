#pragma once
#include "mecanica/JanelaMecanica.hpp"

namespace mecanica_dos_solidos {

// The "Mecânica dos Sólidos" window: the mechanics window with the solid-mechanics tabs.
class Toplevel1 : public JanelaMecanica {
public:
    explicit Toplevel1(QWidget* top) : JanelaMecanica(top, Disciplina::Solidos) {}
};

void vp_start_gui_mecanica_dos_solidos(QWidget* root1);

}  // namespace mecanica_dos_solidos
