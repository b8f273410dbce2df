#pragma once
#include <QString>

// The program's resource folder joined with `relative_path` ("error/circulo.png").
// The folder is the resources/ that the build or the installation put beside the
// executable; where none is found, the current working directory. Never fails and
// does not check that the file exists.
QString resource_path(const QString& relative_path);
