#include "estruturas_de_madeira/VigaFlexaoSimples.hpp"

#include <QTabWidget>
#include <QWidget>

namespace estruturas_de_madeira {

// Placeholder until the page is built: an empty tab at its fixed index.
void creatViewVigaFlexaoSimples(QTabWidget* TNotebook1)
{
    auto* frame_principal = new QWidget(TNotebook1);
    TNotebook1->addTab(frame_principal, QString());
    TNotebook1->setTabText(1, QStringLiteral("   Viga   "));
}

}
