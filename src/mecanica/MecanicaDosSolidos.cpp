#include "mecanica/MecanicaDosSolidos.hpp"

namespace mecanica_dos_solidos {

namespace {
QWidget* root = nullptr;
}

void vp_start_gui_mecanica_dos_solidos(QWidget* root1)
{
    // The launcher's event loop keeps running; the window lives until "Voltar".
    root = root1;
    (new Toplevel1(root))->mostrar();
}

}  // namespace mecanica_dos_solidos
