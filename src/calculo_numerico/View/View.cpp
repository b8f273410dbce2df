/*
 * Builds the numerical-calculus window. The Toplevel1 constructor adds ten pages to the notebook
 * it gets from its base, one page per creatView function. vp_start_gui_calculo_numerico stores the
 * given parent in a file-local pointer, then creates a window on that parent and shows it.
 */
#include "calculo_numerico/View/View.hpp"

#include "calculo_numerico/View/RepresentacaoBinaria.hpp"
#include "calculo_numerico/View/zero_de_funcoes/Bissecao.hpp"
#include "calculo_numerico/View/zero_de_funcoes/Cordas.hpp"
#include "calculo_numerico/View/zero_de_funcoes/Newton.hpp"
#include "calculo_numerico/View/zero_de_funcoes/Secante.hpp"
#include "calculo_numerico/View/sistemas_de_equacoes/EliminacaoGaussiana.hpp"
#include "calculo_numerico/View/sistemas_de_equacoes/GaussJacobi.hpp"
#include "calculo_numerico/View/ajustes_de_curvas/AjustePolinomial.hpp"
#include "calculo_numerico/View/integracao_numerica/Trapezio.hpp"
#include "calculo_numerico/View/integracao_numerica/Simpson.hpp"

namespace calculo_numerico {

namespace {
// Holds the parent passed to vp_start_gui_calculo_numerico; each call overwrites it.
QWidget* root = nullptr;
}

// The Preenche layout given to the base applies to the notebook that every creatView call below
// fills.
Toplevel1::Toplevel1(QWidget* top) : MolduraDisciplina(top, shell::DisposicaoNotebook::Preenche)
{
    // Pages title their tabs by fixed index: this order is binding.
    creatViewRepresentacaoNumerica(TNotebook1);
    creatViewBissecao(TNotebook1);
    creatViewCordas(TNotebook1);
    creatViewNewton(TNotebook1);
    creatViewSecante(TNotebook1);
    creatViewElimGaussiana(TNotebook1);
    creatViewGaussJacobi(TNotebook1);
    creatViewAjustePolinomial(TNotebook1);
    creatViewTrapezio(TNotebook1);
    creatViewSimpson(TNotebook1);
}

void vp_start_gui_calculo_numerico(QWidget* root1)
{
    // Each call replaces the stored parent and builds a new window rather than reusing an earlier
    // one.
    root = root1;
    (new Toplevel1(root))->mostrar();
}

}  // namespace calculo_numerico
