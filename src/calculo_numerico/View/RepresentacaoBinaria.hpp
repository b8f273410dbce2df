#pragma once
class QTabWidget;

namespace calculo_numerico {

// Adds the "Representação binária" page to the notebook as tab 0.
void creatViewRepresentacaoBinaria(QTabWidget* TNotebook1);

}
