#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Gauss Jacobi" page to the notebook as tab 6.
void creatViewGaussJacobi(QTabWidget* TNotebook1);

}
