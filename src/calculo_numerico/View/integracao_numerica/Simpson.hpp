#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Simpson" page to the notebook as tab 9.
void creatViewSimpson(QTabWidget* TNotebook1);

}
