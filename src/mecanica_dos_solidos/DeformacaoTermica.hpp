#pragma once
class QTabWidget;

namespace mecanica_dos_solidos {

// Adds the thermal-deformation page, titled "Deformação térmica", as the notebook's
// next tab.
void creatViewDeforTermica(QTabWidget* TNotebook1);

}  // namespace mecanica_dos_solidos
