/*
 * Shared widget pieces for the soil-mechanics tabs: a font12 button on a given background, and an
 * entry reset to the application's selection colours.
 */
#include "mecanica_dos_solos/abas/Pecas.hpp"

#include "shell/estilo.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"

#include <QApplication>
#include <QPalette>

namespace mecanica_dos_solos {

widgets::Botao* botao(QWidget* pai, const QString& nome, const QString& texto, const QColor& fundo)
{
    auto* b = new widgets::Botao(texto, pai);
    b->setObjectName(nome);
    b->setFont(estilo::font12());
    b->setCores({.fundo = fundo});
    return b;
}

void selecaoPadrao(widgets::Entrada* e)
{
    QPalette p = e->palette();
    // Each colour group is copied, so focused, unfocused and disabled entries all show the
    // application's own selection.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Highlight, QApplication::palette().color(g, QPalette::Highlight));
        p.setColor(g, QPalette::HighlightedText, QApplication::palette().color(g, QPalette::HighlightedText));
    }
    e->setPalette(p);
}

}  // namespace mecanica_dos_solos
