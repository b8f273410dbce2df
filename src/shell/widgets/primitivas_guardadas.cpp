#include "shell/widgets/primitivas_guardadas.hpp"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <memory>

namespace widgets {

namespace {

// More looks than any window shows; past it the store starts again rather than grow
// with every palette a page ever made.
constexpr qsizetype kMaximo = 512;

template <class T>
void acrescentar(QByteArray& chave, const T& valor)
{
    chave.append(reinterpret_cast<const char*>(&valor), sizeof valor);
}

// The key of a look, or an empty array when it must be drawn directly.
QByteArray chaveDe(QStyle::PrimitiveElement elemento, const QStyleOption* o, const QPainter* p)
{
    if (p->transform().type() > QTransform::TxTranslate || p->opacity() != 1.0
        || p->compositionMode() != QPainter::CompositionMode_SourceOver || !p->device())
        return {};
    QByteArray chave;
    chave.reserve(64 + int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * sizeof(QRgb));
    acrescentar(chave, static_cast<int>(elemento));
    acrescentar(chave, static_cast<int>(o->state));
    acrescentar(chave, static_cast<int>(o->direction));
    acrescentar(chave, o->rect.size());
    acrescentar(chave, p->device()->devicePixelRatio());
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o)) {
        acrescentar(chave, f->lineWidth);
        acrescentar(chave, f->midLineWidth);
        acrescentar(chave, static_cast<int>(f->features));
        acrescentar(chave, static_cast<int>(f->frameShape));
    }
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = o->palette.brush(static_cast<QPalette::ColorGroup>(g), static_cast<QPalette::ColorRole>(r));
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush)
                return {};
            acrescentar(chave, b.color().rgba());
        }
    return chave;
}

QHash<QByteArray, QPixmap>& guardados()
{
    static auto* const g = new QHash<QByteArray, QPixmap>;  // lives as long as the process
    return *g;
}

}  // namespace

void desenharGuardado(QStyle::PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    const QByteArray chave = opcao->rect.isEmpty() ? QByteArray() : chaveDe(elemento, opcao, p);
    if (chave.isEmpty()) {
        desenhar(opcao, p);
        return;
    }
    auto& g = guardados();
    auto it = g.constFind(chave);
    if (it == g.cend()) {
        if (g.size() >= kMaximo)
            g.clear();
        const qreal dpr = p->device()->devicePixelRatio();
        QPixmap imagem(opcao->rect.size() * dpr);
        imagem.setDevicePixelRatio(dpr);
        imagem.fill(Qt::transparent);
        // The style option is copied whole (its dynamic type included) and moved to the
        // pixmap's origin.
        std::unique_ptr<QStyleOption> naOrigem;
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opcao))
            naOrigem = std::make_unique<QStyleOptionFrame>(*f);
        else if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opcao))
            naOrigem = std::make_unique<QStyleOptionButton>(*b);
        else
            naOrigem = std::make_unique<QStyleOption>(*opcao);
        naOrigem->rect.moveTo(0, 0);
        {
            QPainter q(&imagem);
            q.setRenderHints(p->renderHints());
            q.setFont(p->font());
            q.setPen(p->pen());
            q.setBrush(p->brush());
            q.setBackground(p->background());
            desenhar(naOrigem.get(), &q);
        }
        it = g.insert(chave, imagem);
    }
    p->drawPixmap(opcao->rect.topLeft(), *it);
}

}  // namespace widgets
