/*
 * Starts the solid-mechanics window: vp_start_gui_mecanica_dos_solidos keeps the given parent in
 * root and builds a Toplevel1 on it.
 */
#include "mecanica_dos_solidos/MecanicaDosSolidos.hpp"


namespace mecanica_dos_solidos {

namespace {
QWidget* root = nullptr;
}

Toplevel1::Toplevel1(QWidget* top) : MolduraDisciplina(top, shell::DisposicaoNotebook::Tela)
{

}

void vp_start_gui_mecanica_dos_solidos(QWidget* root1)
{
    root = root1;
    new Toplevel1(root);
}

}  // namespace mecanica_dos_solidos
