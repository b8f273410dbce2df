#include "shell/widgets/escolhas.hpp"

namespace widgets {

Radio::Radio(const QString& texto, QWidget* pai) : QRadioButton(texto, pai)
{
    // Qt would give the buttons of a row one Tab stop between them.
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
}

void Radio::nextCheckState()
{
    setChecked(true);
}

GrupoRadio::GrupoRadio(QObject* pai) : QObject(pai) {}

void GrupoRadio::adicionar(Radio* r, const QString& valor)
{
    radios_.push_back(r);
    valores_.push_back(valor);
    r->setChecked(false);
    // toggled comes before clicked: the group's value is up to date when the radio's
    // own handlers (connected to clicked) run.
    connect(r, &QAbstractButton::toggled, this, [this, r](bool marcado) {
        if (marcado)
            escolher(r);
    });
    connect(r, &QAbstractButton::clicked, this, [this, r] { emit pressionado(valores_[radios_.indexOf(r)]); });
    connect(r, &QObject::destroyed, this, [this, r] {
        const int i = radios_.indexOf(r);
        if (i >= 0) {
            radios_.remove(i);
            valores_.remove(i);
        }
    });
}

void GrupoRadio::escolher(Radio* r)
{
    for (Radio* outro : radios_)
        if (outro != r && outro->isChecked())
            outro->setChecked(false);
}

QString GrupoRadio::valor() const
{
    for (int i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked())
            return valores_[i];
    return {};
}

Radio* GrupoRadio::escolhido() const
{
    for (Radio* r : radios_)
        if (r->isChecked())
            return r;
    return nullptr;
}

void GrupoRadio::setValor(const QString& v)
{
    // Like a Tk variable: the radio whose value matches is shown chosen, all others not.
    Radio* alvo = nullptr;
    for (int i = 0; i < radios_.size(); ++i)
        if (valores_[i] == v && !v.isEmpty())
            alvo = radios_[i];
    for (Radio* r : radios_)
        if (r != alvo)
            r->setChecked(false);
    if (alvo)
        alvo->setChecked(true);
}

Caixa::Caixa(const QString& texto, QWidget* pai) : QCheckBox(texto, pai) {}

void Caixa::aoClicar(std::function<void()> f)
{
    connect(this, &QAbstractButton::clicked, this, [f = std::move(f)] { f(); });
}

}  // namespace widgets
