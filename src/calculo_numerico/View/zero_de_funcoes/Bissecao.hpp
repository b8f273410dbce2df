#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Bisseção" page to the notebook as tab 1.
void creatViewBissecao(QTabWidget* TNotebook1);

}
