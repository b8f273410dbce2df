/*
 * Keeps a push button's palette in step with its hover and press state. Each press, release, enter
 * or leave recomputes whether the button is active, and pintar rebuilds the palette from cores_ on
 * top of the widget's current palette, so roles that are not set here are kept.
 */
#include "shell/widgets/botao.hpp"

namespace widgets {

namespace {

QPalette paleta(QPalette p, const CoresBotao& c, bool pressionado)
{
    const QColor fundo = pressionado ? c.fundoPressionado : c.fundo;
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Button, fundo);
        p.setColor(g, QPalette::Window, fundo);
    }
    // Disabled text is given its own colour below, so ButtonText is set here only for the Active
    // and Inactive groups.
    for (auto g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::ButtonText, c.texto);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.textoDesabilitado);
    return p;
}

}  // namespace

Botao::Botao(const QString& texto, QWidget* pai) : QPushButton(texto, pai)
{
    setAutoDefault(false);
    setCores({});
    connect(this, &QAbstractButton::pressed, this, [this] { pintar(true); });
    // After a release the button stays active only while the pointer is still over it.
    connect(this, &QAbstractButton::released, this, [this] { pintar(underMouse()); });
}

void Botao::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    if (isEnabled())
        pintar(true);
}

void Botao::leaveEvent(QEvent* e)
{
    QPushButton::leaveEvent(e);
    pintar(isDown());
}

void Botao::setCores(const CoresBotao& c)
{
    cores_ = c;
    pintar(isDown() || underMouse());
}

void Botao::pintar(bool ativo)
{
    setPalette(paleta(palette(), cores_, ativo));
}

void colorirBotao(QAbstractButton* b, const CoresBotao& c)
{
    if (auto* botao = qobject_cast<Botao*>(b)) {
        botao->setCores(c);
        return;
    }
    // A plain button gets no hover or press tracking, so it always shows the unpressed background.
    b->setPalette(paleta(b->palette(), c, false));
}

}  // namespace widgets
