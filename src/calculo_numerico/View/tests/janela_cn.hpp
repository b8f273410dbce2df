#pragma once
// How every page test reaches the discipline: the launcher's root window at full-HD
// size, with the numerical-calculus window opened from its button.
#include "app/launcher/Quarvel.hpp"

#include <QPushButton>
#include <QSize>
#include <QWidget>

namespace calculo_numerico::ensaio {

// `mostrar` shows the root before the button is pressed.
inline QWidget* abrirCalculoNumerico(bool mostrar)
{
    QWidget* raiz = shell::construirRaiz(QSize(1920, 1080));
    if (mostrar)
        raiz->show();
    raiz->findChild<QPushButton*>(QStringLiteral("botao_cn"))->click();
    return raiz;
}

}  // namespace calculo_numerico::ensaio
