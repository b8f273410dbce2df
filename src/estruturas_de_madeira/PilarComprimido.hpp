#pragma once
class QTabWidget;

namespace estruturas_de_madeira {

// Adds the "Pilar" page to the notebook as tab 0.
void creatViewPilarComprimido(QTabWidget* TNotebook1);

}
