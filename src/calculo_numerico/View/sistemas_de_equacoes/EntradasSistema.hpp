#pragma once
// The input grid both linear-system pages share: the coefficient and constants areas
// with their captions and the format hint; the Gauss-Jacobi page adds its sweep count.
#include "shell/pagina/Criar.hpp"

#include <QString>
#include <string>

class QLabel;

namespace calculo_numerico {

struct EntradasSistema {
    QLabel* labelMcf = nullptr;
    QLabel* labelMct = nullptr;
    QLabel* labelIter = nullptr;              // Gauss-Jacobi only
    widgets::Entrada* entry_itercoes = nullptr;  // Gauss-Jacobi only
    QLabel* labelEx = nullptr;
    widgets::AreaTexto* entry_matriz_coefs = nullptr;
    QLabel* labelx = nullptr;
    widgets::AreaTexto* entry_matriz_constantes = nullptr;
};

// Lays the inputs in the skeleton's grid (rows 0 and 1, columns 0 to 5).
EntradasSistema montarEntradasSistema(const pagina::Esqueleto& s, bool comIteracoes);

// The whole content of a multi-line input area as the algorithms read it: every line
// ended by a line break, the last one included.
std::string conteudoArea(const widgets::AreaTexto* area);

}  // namespace calculo_numerico
