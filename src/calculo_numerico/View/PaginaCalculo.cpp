/*
 * Copies the skeleton's widget pointers into the page and makes the page frame the page's
 * `QObject` parent.
 */
#include "calculo_numerico/View/PaginaCalculo.hpp"

namespace calculo_numerico {

void PaginaCalculo::adotar(const pagina::Esqueleto& s)
{
    setParent(s.frame_principal);
    defaultFont = s.defaultFont;
    frame_principal = s.frame_principal;
    tela_dados = s.tela_dados;
    botao_calcular = s.botao_calcular;
    frame_resultados = s.frame_resultados;
    text_resultados = s.text_resultados;
}

}  // namespace calculo_numerico
