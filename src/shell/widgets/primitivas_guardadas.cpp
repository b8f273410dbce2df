#include "shell/widgets/primitivas_guardadas.hpp"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <memory>

namespace widgets {

namespace {

// Far more than the looks of any window (an entry's frame is under 10 kB); past it the
// store starts again rather than grow with every size and palette a page ever made.
constexpr qint64 kOrcamentoBytes = 16 << 20;

template <class T>
void acrescentar(QByteArray& chave, const T& valor)
{
    chave.append(reinterpret_cast<const char*>(&valor), sizeof valor);
}

// What a look draws: a primitive or a control element, whose numbers overlap.
struct Elemento {
    bool controle;
    int numero;
};

// The key of a look, or an empty array when it must be drawn directly.
QByteArray chaveDe(Elemento elemento, const QStyleOption* o, const QPainter* p, QSize tamanho)
{
    if (p->transform().type() > QTransform::TxTranslate || p->opacity() != 1.0
        || p->compositionMode() != QPainter::CompositionMode_SourceOver || !p->device())
        return {};
    QByteArray chave;
    chave.reserve(64 + int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * sizeof(QRgb));
    acrescentar(chave, elemento.controle);
    acrescentar(chave, elemento.numero);
    acrescentar(chave, static_cast<int>(o->state));
    acrescentar(chave, static_cast<int>(o->direction));
    acrescentar(chave, tamanho);
    acrescentar(chave, p->device()->devicePixelRatio());
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o)) {
        acrescentar(chave, f->lineWidth);
        acrescentar(chave, f->midLineWidth);
        acrescentar(chave, static_cast<int>(f->features));
        acrescentar(chave, static_cast<int>(f->frameShape));
    }
    if (const auto* t = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(o)) {
        acrescentar(chave, t->lineWidth);
        acrescentar(chave, t->midLineWidth);
        acrescentar(chave, static_cast<int>(t->shape));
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

struct Guardados {
    QHash<QByteArray, QPixmap> imagens;
    qint64 bytes = 0;
};

Guardados& guardados()
{
    static auto* const g = new Guardados;  // lives as long as the process
    return *g;
}

// The look drawn at `tamanho` into a pixmap, from the store when it was drawn before.
const QPixmap& guardado(const QByteArray& chave, const QStyleOption* opcao, QSize tamanho, const QPainter* p,
                        const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    auto& g = guardados();
    auto it = g.imagens.constFind(chave);
    if (it != g.imagens.cend())
        return *it;
    const qreal dpr = p->device()->devicePixelRatio();
    QPixmap imagem(tamanho * dpr);
    const qint64 bytes = qint64(imagem.width()) * imagem.height() * 4;
    if (g.bytes + bytes > kOrcamentoBytes) {
        g.imagens.clear();
        g.bytes = 0;
    }
    g.bytes += bytes;
    imagem.setDevicePixelRatio(dpr);
    imagem.fill(Qt::transparent);
    // The style option is copied whole (its dynamic type included) and moved to the
    // pixmap's origin.
    std::unique_ptr<QStyleOption> naOrigem;
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opcao))
        naOrigem = std::make_unique<QStyleOptionFrame>(*f);
    else if (const auto* t = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(opcao))
        naOrigem = std::make_unique<QStyleOptionTabWidgetFrame>(*t);
    else if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opcao))
        naOrigem = std::make_unique<QStyleOptionButton>(*b);
    else
        naOrigem = std::make_unique<QStyleOption>(*opcao);
    naOrigem->rect = QRect(QPoint(0, 0), tamanho);
    {
        QPainter q(&imagem);
        q.setRenderHints(p->renderHints());
        q.setFont(p->font());
        q.setPen(p->pen());
        q.setBrush(p->brush());
        q.setBackground(p->background());
        desenhar(naOrigem.get(), &q);
    }
    return *g.imagens.insert(chave, imagem);
}

}  // namespace

void desenharGuardado(QStyle::PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    const QSize tamanho = opcao->rect.size();
    const QByteArray chave = tamanho.isEmpty() ? QByteArray() : chaveDe({false, elemento}, opcao, p, tamanho);
    if (chave.isEmpty()) {
        desenhar(opcao, p);
        return;
    }
    p->drawPixmap(opcao->rect.topLeft(), guardado(chave, opcao, tamanho, p, desenhar));
}

namespace {

void esticado(Elemento elemento, const QStyleOption* opcao, QPainter* p,
              const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    // Edges up to `b` pixels deep; the small drawing has one uniform pixel between them.
    constexpr int b = kBordaEsticavel;
    constexpr int n = 2 * b + 1;
    // Rows per fill: Qt's raster engine hands a fill of more than about a hundred
    // clipped spans to its thread pool, whose wake-ups cost more than such a fill.
    constexpr int kFaixa = 32;
    const QRect r = opcao->rect;
    const QByteArray chave = r.width() < n || r.height() < n || !p->device() || p->device()->devicePixelRatio() != 1.0
                                 ? QByteArray()
                                 : chaveDe(elemento, opcao, p, QSize(n, n));
    if (chave.isEmpty()) {
        desenhar(opcao, p);
        return;
    }
    const QImage s = guardado(chave, opcao, QSize(n, n), p, desenhar).toImage();
    auto preencher = [&](const QRect& area, QRgb cor) {
        if (qAlpha(cor) == 0 || area.isEmpty())
            return;
        for (int y = area.top(); y <= area.bottom(); y += kFaixa)
            p->fillRect(QRect(area.left(), y, area.width(), std::min(kFaixa, area.bottom() + 1 - y)),
                        QColor::fromRgba(cor));
    };
    p->drawImage(r.topLeft(), s, QRect(0, 0, b, b));
    p->drawImage(QPoint(r.right() - b + 1, r.top()), s, QRect(n - b, 0, b, b));
    p->drawImage(QPoint(r.left(), r.bottom() - b + 1), s, QRect(0, n - b, b, b));
    p->drawImage(QPoint(r.right() - b + 1, r.bottom() - b + 1), s, QRect(n - b, n - b, b, b));
    for (int i = 0; i < b; ++i) {
        preencher(QRect(r.left() + b, r.top() + i, r.width() - 2 * b, 1), s.pixel(b, i));
        preencher(QRect(r.left() + b, r.bottom() - b + 1 + i, r.width() - 2 * b, 1), s.pixel(b, n - b + i));
        preencher(QRect(r.left() + i, r.top() + b, 1, r.height() - 2 * b), s.pixel(i, b));
        preencher(QRect(r.right() - b + 1 + i, r.top() + b, 1, r.height() - 2 * b), s.pixel(n - b + i, b));
    }
    preencher(r.adjusted(b, b, -b, -b), s.pixel(b, b));
}

}  // namespace

void desenharEsticado(QStyle::PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    esticado({false, elemento}, opcao, p, desenhar);
}

void desenharEsticado(QStyle::ControlElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    esticado({true, elemento}, opcao, p, desenhar);
}

}  // namespace widgets
