#pragma once
class QTabWidget;

namespace estruturas_de_madeira {

// Adds the "Viga" page to the notebook as tab 1.
void creatViewVigaFlexaoSimples(QTabWidget* TNotebook1);

}
