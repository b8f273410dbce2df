#pragma once
class QTabWidget;

namespace materiais {

// Adds the "Traço de concreto convencional" page to the notebook as tab 0.
void creatViewTracoConcretoConvencional(QTabWidget* TNotebook1);

}
