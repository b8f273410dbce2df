#include "shell/widgets/lista.hpp"

#include "shell/estilo.hpp"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace widgets {

Lista::Lista(Modo modo, QWidget* pai) : QComboBox(pai), modo_(modo)
{
    QFont f = estilo::faceEntrada();
    f.setResolveMask(QFont::AllPropertiesResolved);
    setFont(f);
    view()->setFont(f);
    // Always an entry-like field (so read-only lists can centre their text too); the
    // read-only mode only stops typing.
    setEditable(true);
    // Qt completes inline, case-insensitively, and inserts typed text as an item.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    // Qt also commits a typed text that matches an item, raising activated as a pick
    // does, when the field loses focus (editingFinished) or on Return: cut both paths.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    setModo(modo);
    // Only a pick from the popup reaches here once the keys below are filtered. A
    // narrow field shows the start of the picked text, as a classic entry does.
    connect(this, &QComboBox::activated, this, [this](int i) {
        lineEdit()->setCursorPosition(0);
        emit selecionado(i);
    });
}

void Lista::setModo(Modo m)
{
    modo_ = m;
    lineEdit()->setReadOnly(m == Modo::SomenteLeitura);
}

void Lista::setAlinhamento(Qt::Alignment a)
{
    lineEdit()->setAlignment(a);
}

void Lista::setTexto(const QString& t)
{
    const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        setCurrentIndex(i);
    setEditText(t);
    lineEdit()->setCursorPosition(0);
}

void Lista::showPopup()
{
    // Qt widens the popup of a non-editable list only; this one is always editable.
    QAbstractItemView* v = view();
    const int rolagem = count() > maxVisibleItems() ? v->verticalScrollBar()->sizeHint().width() : 0;
    v->setMinimumWidth(v->sizeHintForColumn(0) + 2 * v->frameWidth() + rolagem);
    QComboBox::showPopup();
}

bool Lista::filtrarTecla(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;  // no insertion, no selection event
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Arrows would step through the items and raise the selection event: open the
        // popup instead, where an item is picked.
        if (e->key() == Qt::Key_Down || (e->modifiers() & Qt::AltModifier))
            showPopup();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        return modo_ == Modo::SomenteLeitura;
    default:
        break;
    }
    return false;
}

bool Lista::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == lineEdit()) {
        if (e->type() == QEvent::KeyPress && filtrarTecla(static_cast<QKeyEvent*>(e)))
            return true;
        if (e->type() == QEvent::MouseButtonPress && modo_ == Modo::SomenteLeitura && isEnabled()) {
            showPopup();
            return true;
        }
    }
    return QComboBox::eventFilter(alvo, e);
}

void Lista::keyPressEvent(QKeyEvent* e)
{
    if (filtrarTecla(e)) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void Lista::wheelEvent(QWheelEvent* e)
{
    // The wheel would step through the items and raise the selection event.
    e->ignore();
}

}  // namespace widgets
