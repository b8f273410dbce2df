#pragma once
#include <QString>

// The program's resource folder joined with `relative_path` ("error/circulo.png").
// The folder is found from the executable's own folder: the installed data folder, or
// the build tree's resources/; where neither exists, the current working directory.
// Never fails and does not check that the file exists. Call it once a QApplication exists.
QString resource_path(const QString& relative_path);
