#include "shell/resource_path.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString pastaDeRecursos()
{
    const QString programa = QCoreApplication::applicationDirPath();
    if (!programa.isEmpty()) {
        const QDir dir(programa);
        // Installed: the data folder, found from bin/ as the build configured it.
        // Build tree: bin/ and resources/ side by side.
        for (const char* candidata : {QUARVEL_DADOS_DESDE_BIN, "../resources"}) {
            const QString caminho = dir.filePath(QString::fromUtf8(candidata));
            if (QFileInfo(caminho).isDir())
                return QDir::cleanPath(caminho);
        }
    }
    return QDir::currentPath();
}

}  // namespace

QString resource_path(const QString& relative_path)
{
    static const QString pasta = pastaDeRecursos();
    return QDir::cleanPath(pasta + QLatin1Char('/') + relative_path);
}
