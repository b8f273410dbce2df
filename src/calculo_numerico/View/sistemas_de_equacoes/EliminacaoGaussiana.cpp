#include "calculo_numerico/View/sistemas_de_equacoes/EliminacaoGaussiana.hpp"

#include <QTabWidget>
#include <QWidget>

namespace calculo_numerico {

// Placeholder until the page is built: an empty tab at its fixed index.
void creatViewEliminacaoGaussiana(QTabWidget* TNotebook1)
{
    auto* frame_principal = new QWidget(TNotebook1);
    TNotebook1->addTab(frame_principal, QString());
    TNotebook1->setTabText(5, QStringLiteral(" Eliminação gaussiana "));
}

}
