#pragma once
// Radio buttons and check boxes.
//
//   widgets::GrupoRadio grupo;                   // Tk's shared variable
//   auto* r1 = new widgets::Radio("Tensão", parent);
//   grupo.adicionar(r1, "1");
//   grupo.valor();                               // "" while none is chosen
//   connect(r1, &QAbstractButton::clicked, ...); // every press, re-press included
//
//   auto* c = new widgets::Caixa(parent);
//   c->aoClicar([=] { F1(); });                  // user clicks only
//   c->setChecked(false);                        // the program's untick runs no handler
//
// Every radio is its own Tab stop; exclusivity is kept by the group, not by Qt.
#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <QString>
#include <QVector>
#include <functional>

namespace widgets {

class Radio : public QRadioButton {
    Q_OBJECT
public:
    explicit Radio(const QString& texto = {}, QWidget* pai = nullptr);

protected:
    // A press never unchecks: a re-press keeps the button chosen (and emits clicked).
    void nextCheckState() override;
};

class GrupoRadio : public QObject {
    Q_OBJECT
public:
    explicit GrupoRadio(QObject* pai = nullptr);

    void adicionar(Radio* r, const QString& valor);
    QString valor() const;             // value of the chosen radio; "" when none
    void setValor(const QString& v);   // program choice; no handler runs; "" = none
    Radio* escolhido() const;
    const QVector<Radio*>& radios() const { return radios_; }

signals:
    // After every user press (re-press included), once the choice is updated.
    void pressionado(const QString& valor);

private:
    void escolher(Radio* r);
    QVector<Radio*> radios_;
    QVector<QString> valores_;
};

class Caixa : public QCheckBox {
    Q_OBJECT
public:
    explicit Caixa(const QString& texto = {}, QWidget* pai = nullptr);
    // Runs `f` on a user's click only (never on setChecked).
    void aoClicar(std::function<void()> f);
};

}  // namespace widgets
