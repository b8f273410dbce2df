#include "shell/widgets/moldura_rotulo.hpp"

#include "shell/estilo.hpp"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace widgets {

namespace {

// Caption sits this far from the frame's left edge, as a classic label frame does.
constexpr int recuoTitulo = 7;

}  // namespace

MolduraRotulo::MolduraRotulo(const QString& titulo, QWidget* pai) : QFrame(pai)
{
    titulo_ = new QLabel(titulo, this);
    setAutoFillBackground(true);
    titulo_->setAutoFillBackground(true);
    titulo_->setObjectName(QStringLiteral("titulo"));
    setFundo(estilo::_bgcolor);
    atualizarMargens();
}

void MolduraRotulo::setTitulo(const QString& titulo)
{
    titulo_->setText(titulo);
    atualizarMargens();
}

QString MolduraRotulo::titulo() const { return titulo_->text(); }

void MolduraRotulo::setFonteTitulo(const QFont& fonte)
{
    titulo_->setFont(fonte);
    atualizarMargens();
}

void MolduraRotulo::setCorTitulo(const QColor& cor)
{
    QPalette p = titulo_->palette();
    p.setColor(QPalette::WindowText, cor);
    titulo_->setPalette(p);
}

void MolduraRotulo::setLarguraBorda(int px)
{
    borda_ = std::clamp(px, 0, 6);
    atualizarMargens();
    update();
}

void MolduraRotulo::setRelevo(Relevo r)
{
    relevo_ = r;
    update();
}

void MolduraRotulo::setFundo(const QColor& cor)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, cor);
    setPalette(p);
    QPalette pt = titulo_->palette();
    pt.setColor(QPalette::Window, cor);
    titulo_->setPalette(pt);
}

void MolduraRotulo::atualizarMargens()
{
    const bool temTitulo = !titulo_->text().isEmpty();
    titulo_->setVisible(temTitulo);
    const QSize t = temTitulo ? titulo_->sizeHint() : QSize(0, 0);
    titulo_->setGeometry(borda_ + recuoTitulo, 0, t.width(), t.height());
    titulo_->raise();
    // The caption strip: the caption's height where it is taller than the border.
    const int topo = std::max(borda_, t.height());
    setContentsMargins(borda_, topo, borda_, borda_);
    updateGeometry();
}

void MolduraRotulo::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    titulo_->raise();
}

bool MolduraRotulo::event(QEvent* e)
{
    const bool tratado = QFrame::event(e);
    if (!titulo_)
        return tratado;
    switch (e->type()) {
    // QFrame lays its contents margins again from its own frame width (none here) on
    // polish, style and parent changes, and a frame still smaller than its caption strip
    // (placed before its tab was laid out) loses them altogether. The caption strip and
    // border are laid again after QFrame, or the inside covers the caption band.
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::ParentChange:
    case QEvent::FontChange:
        atualizarMargens();
        break;
    // Children added later must not cover the caption.
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        titulo_->raise();
        break;
    default:
        break;
    }
    return tratado;
}

void MolduraRotulo::paintEvent(QPaintEvent*)
{
    if (borda_ <= 0 || relevo_ == Relevo::Plano)
        return;
    QPainter p(this);
    const QColor claro = palette().color(QPalette::Window).lighter(150);
    const QColor escuro = palette().color(QPalette::Window).darker(160);
    const int topo = titulo_->isVisible() ? titulo_->height() / 2 - borda_ / 2 : 0;
    const QRect r = rect().adjusted(0, topo, 0, 0);
    auto moldura = [&](QRect q, int largura, const QColor& cimaEsq, const QColor& baixoDir) {
        for (int i = 0; i < largura; ++i) {
            const QRect a = q.adjusted(i, i, -i, -i);  // QRect::bottomRight() is already the last pixel
            p.setPen(cimaEsq);
            p.drawLine(a.topLeft(), a.topRight());
            p.drawLine(a.topLeft(), a.bottomLeft());
            p.setPen(baixoDir);
            p.drawLine(a.bottomLeft(), a.bottomRight());
            p.drawLine(a.topRight(), a.bottomRight());
        }
    };
    switch (relevo_) {
    case Relevo::Sulco: {
        const int meia = borda_ / 2, resto = borda_ - meia;
        moldura(r, resto, escuro, claro);
        moldura(r.adjusted(resto, resto, -resto, -resto), meia, claro, escuro);
        if (meia == 0)
            moldura(r, 1, escuro, claro);
        break;
    }
    case Relevo::Crista: {
        const int meia = borda_ / 2, resto = borda_ - meia;
        moldura(r, resto, claro, escuro);
        moldura(r.adjusted(resto, resto, -resto, -resto), meia, escuro, claro);
        break;
    }
    case Relevo::Levantado: moldura(r, borda_, claro, escuro); break;
    case Relevo::Afundado: moldura(r, borda_, escuro, claro); break;
    case Relevo::Plano: break;
    }
}

}  // namespace widgets
