#pragma once
// What both linear-system pages share: the skeleton with the coefficient and constants
// areas; the page's own Criar wires the button to its getdados.
#include "calculo_numerico/View/PaginaCalculo.hpp"
#include "calculo_numerico/View/sistemas_de_equacoes/EntradasSistema.hpp"

class QTabWidget;

namespace calculo_numerico {

struct VarianteSistema {
    int indice;
    QString titulo;
    QString cabecalho;
    bool comIteracoes;  // the Gauss-Jacobi sweep count
};

class PaginaSistema : public PaginaCalculo {
public:
    EntradasSistema entradas;

protected:
    PaginaSistema(QTabWidget* TNotebook1, const VarianteSistema& v);
};

}  // namespace calculo_numerico
