#include "shell/aplicacao.hpp"

#include "shell/estilo.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/estilo_programa.hpp"

#include <QApplication>
#include <QIcon>

namespace shell {

void prepararAplicacao()
{
    QApplication::setStyle(new widgets::EstiloPrograma);
    estilo::registrarFontes();
    // Ties the windows to the installed menu entry (its name and icon on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("quarvel"));
    // Every window without an icon of its own, plot windows included, shows the program's.
    QApplication::setWindowIcon(QIcon(resource_path(QStringLiteral("Icone3.ico"))));
}

std::unique_ptr<QApplication> criarAplicacao(int& argc, char** argv)
{
    // Qt's GLib loop wakes itself with a system call for every posted event, and every
    // widget built or shown posts one: about 900 for a mechanics window. Qt's own loop
    // folds those wake-ups into one. The program runs no GLib sources of its own. The
    // setting is read once, here, and not left to the programs this one may start.
    const bool tinha = qEnvironmentVariableIsSet("QT_NO_GLIB");
    const QByteArray antes = qgetenv("QT_NO_GLIB");
    qputenv("QT_NO_GLIB", "1");
    auto app = std::make_unique<QApplication>(argc, argv);
    if (tinha)
        qputenv("QT_NO_GLIB", antes);
    else
        qunsetenv("QT_NO_GLIB");
    prepararAplicacao();
    return app;
}

}  // namespace shell
