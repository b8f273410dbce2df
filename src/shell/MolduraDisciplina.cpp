#include "shell/MolduraDisciplina.hpp"

#include "shell/estilo.hpp"
#include "shell/widgets/na_tela.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/rolagem.hpp"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// The root window every page is laid out for.
const QSize kTamanhoRaiz(1342, 959);
const QPoint kPosicaoRaiz(173, 14);

// Tab from a page's last stop wraps round to the tab bar, never onto "Voltar": a Space
// typed after the last field must not leave the discipline and lose what was typed.
// "Voltar" stays reachable with Shift+Tab and the mouse.
class FramePrincipal : public QWidget {
public:
    explicit FramePrincipal(QWidget* pai) : QWidget(pai) {}

    QPushButton* voltar = nullptr;

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (!next || !voltar)
            return QWidget::focusNextPrevChild(next);
        const Qt::FocusPolicy politica = voltar->focusPolicy();
        voltar->setFocusPolicy(Qt::ClickFocus);
        QWidget::focusNextPrevChild(next);
        voltar->setFocusPolicy(politica);
        // Handled even when no other stop took the focus: the Tab must not travel on
        // to the root window, which would hand it to "Voltar".
        return true;
    }
};

}  // namespace

void configurarJanelaRaiz(QWidget* raiz)
{
    raiz->setWindowTitle(QStringLiteral("Quarvel"));
    // Read at every opening: the screen may have changed since (resolution, scaling).
    widgets::Lugar lugar = widgets::lugarNaTela(raiz, {kPosicaoRaiz, kTamanhoRaiz});
    if (lugar.tamanho != kTamanhoRaiz) {
        // The pages scroll inside a window smaller than them: room for the scroll bar of
        // each direction that scrolls, where the screen has it.
        const int barra = raiz->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QSize comBarras = kTamanhoRaiz;
        if (lugar.tamanho.height() < kTamanhoRaiz.height())
            comBarras.rwidth() += barra;
        if (lugar.tamanho.width() < kTamanhoRaiz.width())
            comBarras.rheight() += barra;
        lugar = widgets::lugarNaTela(raiz, {kPosicaoRaiz, comBarras});
    }
    raiz->resize(lugar.tamanho);
    raiz->move(lugar.moldura);
    QPalette p = raiz->palette();
    p.setColor(QPalette::Window, estilo::_bgcolor);
    raiz->setPalette(p);
    raiz->setAutoFillBackground(true);
    // The program's icon, read once at start-up: reading the .ico again costs a
    // fraction of a millisecond at every opening.
    raiz->setWindowIcon(QApplication::windowIcon());
}

MolduraDisciplina::MolduraDisciplina(QWidget* top, DisposicaoNotebook disposicao)
{
    estilo::aplicarFontePadrao();
    estilo::aplicarEstilo();
    defaultFont = QApplication::font();
    configurarJanelaRaiz(top);

    auto* frame = new FramePrincipal(top);
    frame_principal = frame;
    frame_principal->setObjectName(QStringLiteral("frame_principal"));
    frame_principal->setAutoFillBackground(true);
    // Where the screen holds the whole window the frame covers it; otherwise the frame
    // keeps the size its pages are laid out for and scrolls inside the window.
    if (top->width() < kTamanhoRaiz.width() || top->height() < kTamanhoRaiz.height()) {
        cobertura_ = widgets::rolar(top, frame_principal, kTamanhoRaiz);
        cobertura_->setObjectName(QStringLiteral("rolagem_principal"));
    } else {
        cobertura_ = frame_principal;
        widgets::cobrir(frame_principal);
    }
    cobrirLauncher(top);
    setParent(frame_principal);  // the window object lives as long as its frame

    auto* layout = new QVBoxLayout(frame_principal);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    botao_voltar = new QPushButton(QStringLiteral("Voltar"), frame_principal);
    botao_voltar->setObjectName(QStringLiteral("botao_voltar"));
    layout->addWidget(botao_voltar, 0, Qt::AlignLeft | Qt::AlignTop);
    frame->voltar = botao_voltar;
    QObject::connect(botao_voltar, &QPushButton::clicked, this, [this] { voltar(); });

    QWidget* paiNotebook = frame_principal;
    if (disposicao == DisposicaoNotebook::Tela) {
        tela = new QWidget(frame_principal);
        tela->setObjectName(QStringLiteral("tela"));
        layout->addWidget(tela, 1);
        paiNotebook = tela;
    }

    TNotebook1 = new QTabWidget(paiNotebook);
    TNotebook1->setObjectName(QStringLiteral("TNotebook1"));
    switch (disposicao) {
    case DisposicaoNotebook::Preenche:
        layout->addWidget(TNotebook1, 1);
        break;
    case DisposicaoNotebook::Natural:
        layout->addWidget(TNotebook1, 0, Qt::AlignTop);
        layout->addStretch(1);
        break;
    case DisposicaoNotebook::Tela:
        widgets::cobrir(TNotebook1);
        break;
    }
}

void MolduraDisciplina::cobrirLauncher(QWidget* top)
{
    // The launcher's buttons stay alive under the frame, but a covered button must
    // neither take the focus nor answer a key: Tab and Space would open another
    // discipline over this one. Frames still waiting for deletion are hidden already.
    for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != cobertura_ && !w->isWindow() && !w->isHidden() && w->isEnabled()) {
            w->setEnabled(false);
            cobertos_.append(w);
        }
}

void MolduraDisciplina::mostrar()
{
    cobertura_->show();
    cobertura_->raise();
}

void MolduraDisciplina::voltar()
{
    // The button that calls this lives inside the frame: delete it once the click is done.
    cobertura_->hide();
    cobertura_->deleteLater();
    for (const QPointer<QWidget>& w : cobertos_)
        if (w)
            w->setEnabled(true);
    cobertos_.clear();
}

}  // namespace shell
