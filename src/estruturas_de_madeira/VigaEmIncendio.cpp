#include "estruturas_de_madeira/VigaEmIncendio.hpp"

#include <QTabWidget>
#include <QWidget>

namespace estruturas_de_madeira {

// Placeholder until the page is built: an empty tab at its fixed index.
void creatViewVigaFlexaoSimplesIncendio(QTabWidget* TNotebook1)
{
    auto* frame_principal = new QWidget(TNotebook1);
    TNotebook1->addTab(frame_principal, QString());
    TNotebook1->setTabText(2, QStringLiteral("   Viga em incêndio   "));
}

}
