#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Newton" page to the notebook as tab 3.
void creatViewNewton(QTabWidget* TNotebook1);

}
