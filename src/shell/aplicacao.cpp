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
    // On the event loop Qt chooses for the platform: the desktop's own file chooser
    // (GTK's, on GNOME, Xfce, Cinnamon and MATE) runs only on GLib's loop.
    auto app = std::make_unique<QApplication>(argc, argv);
    prepararAplicacao();
    return app;
}

}  // namespace shell
