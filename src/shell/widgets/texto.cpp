#include "shell/widgets/texto.hpp"

#include "shell/estilo.hpp"

#include <QScrollBar>
#include <QTextCursor>
#include <QWheelEvent>

namespace widgets {

AreaTexto::AreaTexto(QWidget* pai) : AreaTexto(80, 24, pai) {}

AreaTexto::AreaTexto(int colunas, int linhas, QWidget* pai) : QPlainTextEdit(pai), colunas_(colunas), linhas_(linhas)
{
    QFont f = estilo::faceFixa();
    f.setResolveMask(QFont::AllPropertiesResolved);
    setFont(f);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::Text, Qt::black);
    }
    setPalette(p);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void AreaTexto::setTamanho(int colunas, int linhas)
{
    colunas_ = colunas;
    linhas_ = linhas;
    updateGeometry();
}

QSize AreaTexto::sizeHint() const
{
    const QFontMetrics fm(font());
    const int moldura = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin());
    return {colunas_ * fm.horizontalAdvance(QLatin1Char('0')) + moldura, linhas_ * fm.lineSpacing() + moldura};
}

void AreaTexto::setEstado(Estado e)
{
    estado_ = e;
    setReadOnly(e == Estado::Desabilitado);
    // Tk keeps showing the insertion point only while editable; a read-only area still
    // lets the user select and copy.
    setTextInteractionFlags(e == Estado::Desabilitado ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                      : Qt::TextEditorInteraction);
}

void AreaTexto::inserir(const QString& t)
{
    if (estado_ == Estado::Desabilitado)
        return;
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(t);
}

void AreaTexto::apagar()
{
    if (estado_ == Estado::Desabilitado)
        return;
    QPlainTextEdit::clear();
}

void AreaTexto::escrever(const QString& t)
{
    setEstado(Estado::Normal);
    apagar();
    inserir(t);
    setEstado(Estado::Desabilitado);
}

ScrolledText::ScrolledText(QWidget* pai) : AreaTexto(80, 24, pai)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Long lines wrap at any character, so nothing reaches sideways and the horizontal
    // bar only shows for content wider than the box (no wrap).
    setWordWrapMode(QTextOption::WrapAnywhere);
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
}

bool ScrolledText::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::Wheel && (alvo == verticalScrollBar() || alvo == horizontalScrollBar())) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    return AreaTexto::eventFilter(alvo, e);
}

void ScrolledText::wheelEvent(QWheelEvent* e)
{
    // One line per notch (Qt scrolls three) and, with Shift, one character sideways
    // (Qt would page vertically). Each event moves its delta / 120 whole units: a
    // smaller delta moves nothing.
    const QPoint d = e->angleDelta();
    const int notches = (d.y() != 0 ? d.y() : d.x()) / 120;
    if (notches != 0) {
        if (e->modifiers() & Qt::ShiftModifier) {
            QScrollBar* h = horizontalScrollBar();
            const int largura = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
            h->setValue(h->value() - notches * largura);
        } else {
            // The vertical bar of a plain text edit counts lines.
            verticalScrollBar()->setValue(verticalScrollBar()->value() - notches);
        }
    }
    e->accept();
}

}  // namespace widgets
