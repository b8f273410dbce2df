#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Eliminação gaussiana" page to the notebook as tab 5.
void creatViewEliminacaoGaussiana(QTabWidget* TNotebook1);

}
