#include "materiais/TracoConcretoConvencional.hpp"

#include <QTabWidget>
#include <QWidget>

namespace materiais {

// Placeholder until the page is built: an empty tab at its fixed index.
void creatViewTracoConcretoConvencional(QTabWidget* TNotebook1)
{
    auto* frame_principal = new QWidget(TNotebook1);
    TNotebook1->addTab(frame_principal, QString());
    TNotebook1->setTabText(0, QStringLiteral("   Traço de concreto convencional   "));
}

}
