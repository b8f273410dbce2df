#pragma once
// Classic push button with Tk's colours: background, active background (while the
// pointer is over it or it is pressed), text, disabled text.
// Colours go through the palette (no per-widget style sheet: hundreds of buttons).
//
//   auto* b = new widgets::Botao(QStringLiteral("Calcular"), parent);
//   b->setCores({.fundo = QColor("#ffa3af")});
//   connect(b, &QPushButton::clicked, ...);
#include <QColor>
#include <QPushButton>

namespace widgets {

struct CoresBotao {
    QColor fundo{0xd9, 0xd9, 0xd9};
    QColor fundoPressionado{0xd9, 0xd9, 0xd9};
    QColor texto{0, 0, 0};
    QColor textoDesabilitado{0xa3, 0xa3, 0xa3};
};

class Botao : public QPushButton {
    Q_OBJECT
public:
    explicit Botao(const QString& texto = {}, QWidget* pai = nullptr);
    void setCores(const CoresBotao& c);
    const CoresBotao& cores() const { return cores_; }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void pintar(bool ativo);
    CoresBotao cores_;
};

// The same colours on any button (QPushButton, QToolButton...).
void colorirBotao(QAbstractButton* b, const CoresBotao& c);

}  // namespace widgets
