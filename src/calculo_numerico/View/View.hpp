#pragma once
#include "shell/MolduraDisciplina.hpp"

namespace calculo_numerico {

// The "Cálculo Numérico" window: ten pages in a fixed order.
class Toplevel1 : public shell::MolduraDisciplina {
public:
    explicit Toplevel1(QWidget* top);
};

void vp_start_gui_calculo_numerico(QWidget* root1);

}  // namespace calculo_numerico
