/*
 * Builds the materials window: a discipline frame in notebook layout holding the concrete mix
 * page, shown by vp_start_gui_materiais.
 */
#include "materiais/MateriaisInit.hpp"

#include "materiais/TracoConcretoConvencional.hpp"

namespace materiais {

namespace {
QWidget* root = nullptr;
}

Toplevel1::Toplevel1(QWidget* top) : MolduraDisciplina(top, shell::DisposicaoNotebook::Natural)
{
    creatViewTracoConcreto(TNotebook1);
}

void vp_start_gui_materiais(QWidget* root1)
{
    root = root1;
    (new Toplevel1(root))->mostrar();
}

}  // namespace materiais
