#include "mecanica_dos_solidos/abas/AbaCGMI.hpp"
#include <QWidget>

namespace mecanica_dos_solidos {
AbaCGMI::AbaCGMI(QWidget* aba) : QObject(aba), aba_(aba) {}
void AbaCGMI::F(int) {}
void AbaCGMI::plotar0() {}
cgmi::Centroide AbaCGMI::Calcular1() { return {}; }
void AbaCGMI::resetar0() {}
void AbaCGMI::resetar1() {}
QString AbaCGMI::Linha::vv() const { return {}; }
}
