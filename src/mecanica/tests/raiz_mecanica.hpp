#pragma once
// The real root window with one discipline window opened in it, as the mechanics tab
// tests start.
#include "app/launcher/Quarvel.hpp"

#include <QPushButton>

// Builds and shows the root window, then clicks `botao` ("botao_mec_solidos",
// "botao_mec_solos"), which opens the discipline window in it.
inline QWidget* abrirRaiz(const char* botao)
{
    QWidget* raiz = shell::construirRaiz(QSize(1920, 1080));
    raiz->show();
    raiz->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
    return raiz;
}
