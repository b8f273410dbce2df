/*
 * Opens the timber window and fills its notebook with the compression column, simple bending beam
 * and beam-in-fire pages, in that order.
 */
#include "estruturas_de_madeira/MadeiraInit.hpp"

#include "estruturas_de_madeira/PilarComprimido.hpp"
#include "estruturas_de_madeira/VigaFlexaoSimples.hpp"
#include "estruturas_de_madeira/VigaEmIncendio.hpp"

namespace estruturas_de_madeira {

namespace {
// Set only by vp_start_gui_madeira; each call replaces it.
QWidget* root = nullptr;
}

Toplevel1::Toplevel1(QWidget* top) : MolduraDisciplina(top, shell::DisposicaoNotebook::Preenche)
{
    creatViewPilarComprimido(TNotebook1);
    creatViewVigaFlexaoSimples(TNotebook1);
    creatViewVigaFlexaoSimplesIncendio(TNotebook1);
}

void vp_start_gui_madeira(QWidget* root1)
{
    // The window is not deleted here; mostrar shows it at once.
    root = root1;
    (new Toplevel1(root))->mostrar();
}

}  // namespace estruturas_de_madeira
