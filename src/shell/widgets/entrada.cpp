#include "shell/widgets/entrada.hpp"

#include "shell/estilo.hpp"

#include <limits>

namespace widgets {

namespace {

// A disabled entry greys its background, as the classic entry does, so that the boxes
// that take no input stand out from the white ones.
const QColor kFundoDesabilitado{0xf0, 0xf0, 0xf0};

// The entry's face and colours, made once for the process: a window builds a hundred
// entries, and building a palette costs more than the rest of an entry's settings.
struct Aparencia {
    QFont fonte;
    QPalette paleta;  // only the entry's own roles are set: the rest is inherited
};

const Aparencia& aparencia()
{
    static const Aparencia a = [] {
        Aparencia a;
        // Every attribute set, so the application default font (which the windows
        // change at run time) never resolves into it.
        a.fonte = estilo::faceEntrada();
        a.fonte.setResolveMask(QFont::AllPropertiesResolved);
        QPalette& p = a.paleta;
        p.setResolveMask(0);
        p.setColor(QPalette::Disabled, QPalette::Base, kFundoDesabilitado);
        for (auto g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Base, Qt::white);
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(g, QPalette::Highlight, QColor(0xc4, 0xc4, 0xc4));
            p.setColor(g, QPalette::HighlightedText, Qt::black);
        }
        for (auto g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xa3, 0xa3, 0xa3));
        return a;
    }();
    return a;
}

}  // namespace

Entrada::Entrada(QWidget* pai) : QLineEdit(pai)
{
    setFont(aparencia().fonte);
    setAlignment(Qt::AlignCenter);
    // Qt keeps at most 32 767 characters and cuts a longer paste without a word; a cut
    // function can still read, and would be computed as another function.
    setMaxLength(std::numeric_limits<int>::max());
    setPalette(aparencia().paleta);
}

void Entrada::setText(const QString& texto)
{
    if (isEnabled())
        QLineEdit::setText(texto);
}

void Entrada::clear()
{
    if (isEnabled())
        QLineEdit::clear();
}

void Entrada::insert(const QString& texto)
{
    if (isEnabled())
        QLineEdit::insert(texto);
}

void Entrada::setFocoPorTab(bool sim)
{
    setFocusPolicy(sim ? Qt::StrongFocus : Qt::ClickFocus);
}

void Entrada::setFundo(const QColor& cor)
{
    QPalette p = palette();
    for (auto g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Base, cor);
    setPalette(p);
}

}  // namespace widgets
