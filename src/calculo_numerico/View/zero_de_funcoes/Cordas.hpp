#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Cordas" page to the notebook as tab 2.
void creatViewCordas(QTabWidget* TNotebook1);

}
