#pragma once
class QTabWidget;

namespace estruturas_de_madeira {

// Adds the "Viga em incêndio" page to the notebook as tab 2.
void creatViewVigaFlexaoSimplesIncendio(QTabWidget* TNotebook1);

}
