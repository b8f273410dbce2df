#pragma once
// Widgets built alike on several soil-mechanics tabs.
#include <QColor>
#include <QString>

class QWidget;

namespace widgets {
class Botao;
class Entrada;
}  // namespace widgets

namespace mecanica_dos_solos {

// A push button in font12 on `fundo`.
widgets::Botao* botao(QWidget* pai, const QString& nome, const QString& texto, const QColor& fundo);

// For the entries that keep the toolkit's own selection colours.
void selecaoPadrao(widgets::Entrada* e);

}  // namespace mecanica_dos_solos
