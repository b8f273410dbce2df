/*
 * Creates the page skeleton with a 15-line result area, adopts its widgets into this page, and
 * then fills its grid with the system inputs. Gauss-Jacobi's entries include the sweep count.
 */
#include "calculo_numerico/View/sistemas_de_equacoes/PaginaSistema.hpp"

#include <QTabWidget>

namespace calculo_numerico {

PaginaSistema::PaginaSistema(QTabWidget* TNotebook1, const VarianteSistema& v)
{
    auto s = pagina::criarEsqueleto(
        TNotebook1,
        {.indice = v.indice, .titulo = v.titulo, .cabecalho = v.cabecalho, .linhasTexto = 15});
    adotar(s);
    entradas = montarEntradasSistema(s, v.comIteracoes);
}

}  // namespace calculo_numerico
