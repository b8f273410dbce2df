#include "shell/aplicacao.hpp"

#include "shell/estilo.hpp"

#include <QApplication>

namespace shell {

void prepararAplicacao()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    estilo::registrarFontes();
}

}  // namespace shell
