#pragma once
// Drop-down list (Tk's combobox).
//
//   auto* c = new widgets::Lista(widgets::Lista::Modo::Editavel, parent);
//   c->addItems({"Pontual", "Distribuído"});
//   connect(c, &widgets::Lista::selecionado, this, [=] { combo1(); });
//   c->texto();   // what the list shows, compared exactly with the items
//   c->setModo(widgets::Lista::Modo::SomenteLeitura);   // at any time; setEnabled(false) disables
//   c->setAlinhamento(Qt::AlignCenter);
//
// `selecionado` fires only when the user picks an item from the popup. Typed text is
// never completed, never inserted as an item, never turned into a selection by Enter
// or by leaving the field, and the wheel or arrow keys never change the value behind
// the user's back.
// Modo::SomenteLeitura: no typing; a click anywhere on the field opens the popup.
// The program's setTexto works in every mode and raises nothing. After a pick or a
// setTexto the field shows the start of the text (a narrow field cuts its end); the open
// popup is never narrower than its longest item.
#include <QComboBox>

namespace widgets {

class Lista : public QComboBox {
    Q_OBJECT
public:
    enum class Modo { Editavel, SomenteLeitura };

    explicit Lista(Modo modo = Modo::Editavel, QWidget* pai = nullptr);

    QString texto() const { return currentText(); }
    // Shows `t` without raising `selecionado` (an item's text selects that item).
    void setTexto(const QString& t);

    void setModo(Modo m);
    Modo modo() const { return modo_; }
    void setAlinhamento(Qt::Alignment a);

    void showPopup() override;

signals:
    void selecionado(int indice);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool filtrarTecla(QKeyEvent* e);
    Modo modo_;
};

}  // namespace widgets
