#pragma once
// The two input sides both integration pages share: tabulated points on the left, a
// function of x on the right, each with its own "Calcular" button.
#include "shell/pagina/Criar.hpp"

class QFrame;
class QLabel;

namespace calculo_numerico {

struct EntradasIntegracao {
    QLabel* label_ic = nullptr;
    QLabel* label_ou = nullptr;
    QLabel* label_if = nullptr;
    QFrame* separador = nullptr;

    QWidget* frame_coordenadas = nullptr;
    QLabel* label_obs = nullptr;
    QLabel* label_cx = nullptr;
    widgets::Entrada* entry_cx = nullptr;
    QLabel* label_cy = nullptr;
    widgets::Entrada* entry_cy = nullptr;
    QWidget* frame_limites1 = nullptr;
    QLabel* label_l_inferior1 = nullptr;
    widgets::Entrada* entry_l_inferior1 = nullptr;
    QLabel* label_l_superior1 = nullptr;
    widgets::Entrada* entry_l_superior1 = nullptr;
    widgets::Botao* botao_calcular1 = nullptr;

    QWidget* frame_funcao = nullptr;
    QLabel* label_obs2 = nullptr;
    QLabel* label_funcao = nullptr;
    widgets::Entrada* entry_funcao = nullptr;
    QWidget* frame_limites2 = nullptr;
    QLabel* label_l_inferior2 = nullptr;
    widgets::Entrada* entry_l_inferior2 = nullptr;
    QLabel* label_l_superior2 = nullptr;
    widgets::Entrada* entry_l_superior2 = nullptr;
    QWidget* frame_subintervalos = nullptr;
    QLabel* label_subintervalos = nullptr;
    widgets::Entrada* entry_subintervalos = nullptr;
    widgets::Botao* botao_calcular2 = nullptr;

    // Each side's button empties the other side's four entries before it calculates,
    // so after a calculation only the side that was used holds text.
    void limparLadoFuncao();
    void limparLadoPontos();
};

EntradasIntegracao montarEntradasIntegracao(const pagina::Esqueleto& s);

}  // namespace calculo_numerico
