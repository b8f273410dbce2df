#include "shell/widgets/primitivas_guardadas.hpp"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace widgets {

namespace {

// Far more than the looks of any window (an entry's frame is under 10 kB); past it the
// store starts again rather than grow with every size and palette a page ever made.
constexpr qint64 kOrcamentoBytes = 16 << 20;

// What a look draws: a primitive or a control element, whose numbers overlap.
struct Elemento {
    bool controle;
    int numero;
};

constexpr int kCores = int(QPalette::NColorGroups) * int(QPalette::NColorRoles);
using Cores = std::array<QRgb, kCores>;

// Every colour of a palette, or nothing when a brush has a pattern. The last palette's
// are kept: the widgets painted one after another mostly share one palette, and its
// cache key changes with any change made to it.
const std::optional<Cores>& coresDe(const QPalette& paleta)
{
    static qint64 ultima = 0;
    static std::optional<Cores> cores;
    if (cores && paleta.cacheKey() == ultima)
        return cores;
    ultima = paleta.cacheKey();
    cores.emplace();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = paleta.brush(static_cast<QPalette::ColorGroup>(g), static_cast<QPalette::ColorRole>(r));
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) {
                cores.reset();
                return cores;
            }
            (*cores)[g * QPalette::NColorRoles + r] = b.color().rgba();
        }
    return cores;
}

// The key of a look, or an empty array when it must be drawn directly.
QByteArray chaveDe(Elemento elemento, const QStyleOption* o, const QPainter* p, QSize tamanho)
{
    if (p->transform().type() > QTransform::TxTranslate || p->opacity() != 1.0
        || p->compositionMode() != QPainter::CompositionMode_SourceOver || !p->device())
        return {};
    const std::optional<Cores>& cores = coresDe(o->palette);
    if (!cores)
        return {};
    std::array<int, 10> campos{elemento.controle,   elemento.numero,     static_cast<int>(o->state),
                               static_cast<int>(o->direction), tamanho.width(), tamanho.height()};
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o))
        std::copy_n(std::array<int, 4>{f->lineWidth, f->midLineWidth, static_cast<int>(f->features),
                                       static_cast<int>(f->frameShape)}.begin(), 4, campos.begin() + 6);
    else if (const auto* t = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(o))
        std::copy_n(std::array<int, 3>{t->lineWidth, t->midLineWidth, static_cast<int>(t->shape)}.begin(), 3,
                    campos.begin() + 6);
    else if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o))
        campos[6] = static_cast<int>(b->features);  // flat, default
    const double dpr = p->device()->devicePixelRatio();
    // Laid out in one array, written once: the key is made at every paint of a look.
    QByteArray chave(sizeof campos + sizeof dpr + sizeof(Cores), Qt::Uninitialized);
    char* d = chave.data();
    std::memcpy(d, campos.data(), sizeof campos);
    std::memcpy(d + sizeof campos, &dpr, sizeof dpr);
    std::memcpy(d + sizeof campos + sizeof dpr, cores->data(), sizeof(Cores));
    return chave;
}

struct Guardados {
    QHash<QByteArray, QPixmap> imagens;
    qint64 bytes = 0;
};

// Draws a copy of the option, moved to the pixmap's origin. The copy keeps the option's
// dynamic type, whose fields the drawing reads, and is destroyed as that type:
// QStyleOption has no virtual destructor.
template <class Opcao>
void desenharCopia(const Opcao& opcao, QSize tamanho, QPainter* q,
                   const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    Opcao naOrigem(opcao);
    naOrigem.rect = QRect(QPoint(0, 0), tamanho);
    desenhar(&naOrigem, q);
}

void desenharNaOrigem(const QStyleOption* opcao, QSize tamanho, QPainter* q,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opcao))
        desenharCopia(*f, tamanho, q, desenhar);
    else if (const auto* t = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(opcao))
        desenharCopia(*t, tamanho, q, desenhar);
    else if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opcao))
        desenharCopia(*b, tamanho, q, desenhar);
    else
        desenharCopia(*opcao, tamanho, q, desenhar);
}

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
    {
        QPainter q(&imagem);
        q.setRenderHints(p->renderHints());
        q.setFont(p->font());
        q.setPen(p->pen());
        q.setBrush(p->brush());
        q.setBackground(p->background());
        desenharNaOrigem(opcao, tamanho, &q, desenhar);
    }
    return *g.imagens.insert(chave, imagem);
}

}  // namespace

void desenharGuardado(QStyle::PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    const QSize tamanho = opcao->rect.size();
    const QByteArray chave = tamanho.isEmpty() ? QByteArray() : chaveDe({false, static_cast<int>(elemento)}, opcao, p, tamanho);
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
    esticado({false, static_cast<int>(elemento)}, opcao, p, desenhar);
}

void desenharEsticado(QStyle::ControlElement elemento, const QStyleOption* opcao, QPainter* p,
                      const std::function<void(const QStyleOption*, QPainter*)>& desenhar)
{
    esticado({true, static_cast<int>(elemento)}, opcao, p, desenhar);
}

}  // namespace widgets
