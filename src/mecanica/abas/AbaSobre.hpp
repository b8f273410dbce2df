#pragma once
// The "Sobre" tab: the two logos, who made the program, and the manual button.
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace mecanica_dos_solidos {

class AbaSobre : public QObject {
public:
    explicit AbaSobre(QWidget* aba);

    // Opens "ManualQuarvel.pdf" from the resource folder with the desktop's associated
    // application. The manual is not shipped: without it nothing happens.
    void manual();

    QLabel* Label68 = nullptr;  // institution logo
    QLabel* Label70 = nullptr;  // campus logo
    QLabel* Label69 = nullptr;
    QLabel* Label71 = nullptr;
    QLabel* Label72 = nullptr;
    QLabel* Label73 = nullptr;
    QLabel* Label74 = nullptr;
    QPushButton* botaoManual = nullptr;  // objectName "manual"
};

}  // namespace mecanica_dos_solidos
