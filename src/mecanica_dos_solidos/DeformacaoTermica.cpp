#include "mecanica_dos_solidos/DeformacaoTermica.hpp"

#include <QTabWidget>

namespace mecanica_dos_solidos {

void creatViewDeforTermica(QTabWidget* TNotebook1)
{
    // The page's contents come with the thermal-deformation calculator.
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("DeformacaoTermica"));
    TNotebook1->addTab(pagina, QStringLiteral("Deformação térmica"));
}

}  // namespace mecanica_dos_solidos
