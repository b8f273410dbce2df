#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Trapézio" page to the notebook as tab 8.
void creatViewTrapezio(QTabWidget* TNotebook1);

}
