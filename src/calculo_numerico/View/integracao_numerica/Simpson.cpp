#include "calculo_numerico/View/integracao_numerica/Simpson.hpp"

#include <QTabWidget>
#include <QWidget>

namespace calculo_numerico {

// Placeholder until the page is built: an empty tab at its fixed index.
void creatViewSimpson(QTabWidget* TNotebook1)
{
    auto* frame_principal = new QWidget(TNotebook1);
    TNotebook1->addTab(frame_principal, QString());
    TNotebook1->setTabText(9, QStringLiteral(" Simpson "));
}

}
