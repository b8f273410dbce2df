#include "shell/widgets/estilo_programa.hpp"

#include "shell/estilo.hpp"
#include "shell/widgets/encaixe.hpp"
#include "shell/widgets/primitivas_guardadas.hpp"

#include <QFrame>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace widgets {

namespace {

bool temAnel(const QWidget* w)
{
    return w && !w->isWindow() && w->focusPolicy() != Qt::NoFocus;
}

// The frameless line edit inside a drop-down list is ringed with its list.
bool emQuadro(const QStyleOption* opcao)
{
    const auto* quadro = qstyleoption_cast<const QStyleOptionFrame*>(opcao);
    return quadro && quadro->lineWidth > 0;
}

// A box or panel drawn in shaded lines (sunken or raised), shallow enough to be drawn
// stretched from a small drawing.
bool sombreadaRasa(const QStyleOption* opcao)
{
    const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opcao);
    if (!f || !(f->state & (QStyle::State_Sunken | QStyle::State_Raised)))
        return false;
    switch (f->frameShape) {
    case QFrame::Box:
        return 2 * f->lineWidth + f->midLineWidth <= kBordaEsticavel;
    case QFrame::Panel:
        return f->lineWidth <= kBordaEsticavel;
    default:
        return false;
    }
}

// Four one-pixel fills rather than a stroked rectangle: hundreds of widgets draw one
// at every paint, and a fill neither strokes a path nor changes the painter's state.
void pintarAnel(QPainter* p, const QRect& r, bool foco)
{
    const QColor cor = foco ? QColor(Qt::black) : estilo::_bgcolor;
    if (r.width() <= 2 || r.height() <= 2) {
        p->fillRect(r, cor);
        return;
    }
    p->fillRect(QRect(r.left(), r.top(), r.width(), 1), cor);
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), cor);
    p->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), cor);
    p->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), cor);
}

// Draws the widget's own look one pixel inside its edge, without Fusion's focus
// decoration, then the ring on the edge.
template <class Opcao, class Desenho>
bool comAnel(const QStyleOption* opcao, const QWidget* w, QPainter* p, Desenho desenhar)
{
    const auto* o = qstyleoption_cast<const Opcao*>(opcao);
    if (!o || !temAnel(w))
        return false;
    Opcao dentro(*o);
    dentro.rect = o->rect.adjusted(1, 1, -1, -1);
    dentro.state &= ~QStyle::State_HasFocus;
    desenhar(&dentro);
    pintarAnel(p, o->rect, o->state & QStyle::State_HasFocus);
    return true;
}

}  // namespace

EstiloPrograma::EstiloPrograma() : QProxyStyle(QStringLiteral("Fusion")) {}

void EstiloPrograma::drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool habilitado,
                                  const QString& texto, QPalette::ColorRole papel) const
{
    const QFont dada = p->font();
    const QFont f = fonteQueCabe(dada, r, flags, texto);
    if (f == dada) {
        QProxyStyle::drawItemText(p, r, flags, pal, habilitado, texto, papel);
        return;
    }
    p->save();
    p->setFont(f);
    QProxyStyle::drawItemText(p, r, flags, pal, habilitado, texto, papel);
    p->restore();
}

void EstiloPrograma::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                                   const QWidget* w) const
{
    // Fusion's drawing of this element, on any painter (the stores draw into pixmaps).
    auto fusion = [&](const QStyleOption* o, QPainter* em) { QProxyStyle::drawPrimitive(elemento, o, em, w); };
    auto guardado = [&](const QStyleOption* o) { desenharGuardado(elemento, o, p, fusion); };
    switch (elemento) {
    case PE_PanelLineEdit:
        if (emQuadro(opcao) && comAnel<QStyleOptionFrame>(opcao, w, p, guardado))
            return;
        break;
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox:
    case PE_PanelButtonCommand:
        guardado(opcao);
        return;
    case PE_FrameTabWidget:
        desenharEsticado(elemento, opcao, p, fusion);
        return;
    case PE_FrameFocusRect:
        // What still asks for a focus rectangle (the current tab of a notebook) gets the
        // same black line when the focus came from the keyboard.
        if (opcao->state & State_KeyboardFocusChange)
            pintarAnel(p, opcao->rect, true);
        return;
    default:
        break;
    }
    fusion(opcao, p);
}

void EstiloPrograma::drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* p,
                                 const QWidget* w) const
{
    auto base = [&](const QStyleOption* o) { QProxyStyle::drawControl(elemento, o, p, w); };
    switch (elemento) {
    case CE_PushButton:
    case CE_CheckBox:
    case CE_RadioButton:
        if (comAnel<QStyleOptionButton>(opcao, w, p, base))
            return;
        break;
    case CE_ShapedFrame:
        if (comAnel<QStyleOptionFrame>(opcao, w, p, base))  // text areas
            return;
        if (sombreadaRasa(opcao)) {
            desenharEsticado(elemento, opcao, p, [&](const QStyleOption* o, QPainter* em) {
                QProxyStyle::drawControl(elemento, o, em, w);
            });
            return;
        }
        break;
    default:
        break;
    }
    base(opcao);
}

void EstiloPrograma::drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao, QPainter* p,
                                        const QWidget* w) const
{
    auto base = [&](const QStyleOption* o) {
        QProxyStyle::drawComplexControl(controle, static_cast<const QStyleOptionComplex*>(o), p, w);
    };
    if (controle == CC_ComboBox && comAnel<QStyleOptionComboBox>(opcao, w, p, base))
        return;
    base(opcao);
}

QSize EstiloPrograma::sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& conteudo,
                                       const QWidget* w) const
{
    QSize s = QProxyStyle::sizeFromContents(tipo, opcao, conteudo, w);
    switch (tipo) {
    case CT_PushButton:
    case CT_CheckBox:
    case CT_RadioButton:
    case CT_ComboBox:
        if (temAnel(w))
            s += QSize(2, 2);
        break;
    case CT_LineEdit:
        if (emQuadro(opcao) && temAnel(w))
            s += QSize(2, 2);
        break;
    default:
        break;
    }
    return s;
}

}  // namespace widgets
