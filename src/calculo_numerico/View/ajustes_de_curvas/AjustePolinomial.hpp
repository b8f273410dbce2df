#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Ajuste polinomial" page to the notebook as tab 7.
void creatViewAjustePolinomial(QTabWidget* TNotebook1);

}
