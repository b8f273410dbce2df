#pragma once
#include "mecanica/JanelaMecanica.hpp"

namespace mecanica_dos_solos {

using numeros::radiano;

// The "Mecânica dos Solos" window: the mechanics window with the soil-mechanics tabs.
class Toplevel1 : public mecanica_dos_solidos::JanelaMecanica {
public:
    explicit Toplevel1(QWidget* top) : JanelaMecanica(top, mecanica_dos_solidos::Disciplina::Solos) {}
};

void vp_start_gui_mecanica_dos_solos(QWidget* root1);

}  // namespace mecanica_dos_solos
