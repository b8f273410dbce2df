#include "shell/resource_path.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString pastaDeRecursos()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty()) {
        const QDir dir = QFileInfo(exe).dir();
        for (const char* candidata : {"resources", "../resources", "../share/quarvel/resources"}) {
            const QString caminho = dir.filePath(QString::fromLatin1(candidata));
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
