#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Secante" page to the notebook as tab 4.
void creatViewSecante(QTabWidget* TNotebook1);

}
