/*
 * Builds a figure's navigation toolbar from a process-wide tool list. Each tool's action is wired
 * to a method that either steps through a history of views or switches the Navegacao interaction
 * mode, and two tools open the margins dialog and the save dialog. The list lives in
 * function-local statics and is copied into ferramentas_ at construction, so changing it affects
 * only toolbars built afterwards. acoes_ is filled index for index alongside ferramentas_, and
 * acao() relies on that. The history is a vector of Vista snapshots, with posicao_ pointing at the
 * current one.
 */
#include "shell/plot/barra.hpp"

#include "shell/plot/figura.hpp"
#include "shell/plot/navegacao.hpp"
#include "shell/plot/salvamento.hpp"

#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <qcustomplot.h>

#include <array>
#include <cstdio>

namespace plot {

namespace {

// The default order. With this list the constructor puts separators before Pan and Subplots,
// giving the groups Home/Back/Forward, Pan/Zoom and Subplots/Save.
std::vector<Ferramenta> padrao()
{
    return {Ferramenta::Home, Ferramenta::Back, Ferramenta::Forward, Ferramenta::Pan,
            Ferramenta::Zoom, Ferramenta::Subplots, Ferramenta::Save};
}

// The process-wide list the next toolbar is built from.
std::vector<Ferramenta>& listaAtual()
{
    // Built from padrao() on the first call and shared by every toolbar. Only usarSubplotsESalvar
    // and restaurarPadrao reassign it.
    static std::vector<Ferramenta> lista = padrao();
    return lista;
}

// True only between usarSubplotsESalvar and restaurarPadrao. While it is set, the constructor adds
// no separators, so the reduced toolbar does not open with one before Subplots.
bool& listaReduzida()
{
    static bool reduzida = false;
    return reduzida;
}

// Drawn for this program, one per tool, in resources/icones (built in).
QIcon icone(Ferramenta f)
{
    const char* arquivo = "";
    switch (f) {
    case Ferramenta::Home: arquivo = "home"; break;
    case Ferramenta::Back: arquivo = "back"; break;
    case Ferramenta::Forward: arquivo = "forward"; break;
    case Ferramenta::Pan: arquivo = "move"; break;
    case Ferramenta::Zoom: arquivo = "zoom_to_rect"; break;
    case Ferramenta::Subplots: arquivo = "subplots"; break;
    case Ferramenta::Save: arquivo = "filesave"; break;
    }
    // One icon per tool for the process: every new figure's toolbar then shares the
    // parsed drawing and its rendered sizes instead of reading the SVG again.
    // Never freed: an icon must not outlive the application's pixmap machinery at exit.
    static auto* icones = new QHash<Ferramenta, QIcon>;
    // The first request for a tool loads ':/icones/<name>.svg' and stores it in the cache. Later
    // requests return the cached icon.
    auto it = icones->find(f);
    if (it == icones->end())
        it = icones->insert(f, QIcon(QStringLiteral(":/icones/%1.svg").arg(QLatin1String(arquivo))));
    return *it;
}

// The icons' full size, in pixels.
constexpr int kIcone = 24;

}  // namespace

// Also used as each action's object name, so an action can be found by this text.
QString BarraNavegacao::nome(Ferramenta f)
{
    switch (f) {
    case Ferramenta::Home: return QStringLiteral("Home");
    case Ferramenta::Back: return QStringLiteral("Back");
    case Ferramenta::Forward: return QStringLiteral("Forward");
    case Ferramenta::Pan: return QStringLiteral("Pan");
    case Ferramenta::Zoom: return QStringLiteral("Zoom");
    case Ferramenta::Subplots: return QStringLiteral("Subplots");
    case Ferramenta::Save: return QStringLiteral("Save");
    }
    // Reached only by a value outside the seven enum cases, and gives an empty string.
    return {};
}

// Tooltip text; a '\n' splits the tooltip into two lines.
QString BarraNavegacao::dica(Ferramenta f)
{
    switch (f) {
    case Ferramenta::Home: return QStringLiteral("Reset original view");
    case Ferramenta::Back: return QStringLiteral("Back to previous view");
    case Ferramenta::Forward: return QStringLiteral("Forward to next view");
    case Ferramenta::Pan: return QStringLiteral("Left button pans, Right button zooms\nx/y fixes axis, CTRL fixes aspect");
    case Ferramenta::Zoom: return QStringLiteral("Zoom to rectangle\nx/y fixes axis");
    case Ferramenta::Subplots: return QStringLiteral("Configure subplots");
    case Ferramenta::Save: return QStringLiteral("Save the figure");
    }
    return {};
}

// Returns a copy, so a caller cannot change the shared list through it.
std::vector<Ferramenta> BarraNavegacao::ferramentasAtuais() { return listaAtual(); }

// Toolbars that already exist keep the list they copied in their constructor.
void BarraNavegacao::usarSubplotsESalvar()
{
    listaAtual() = {Ferramenta::Subplots, Ferramenta::Save};
    listaReduzida() = true;
}

void BarraNavegacao::restaurarPadrao()
{
    listaAtual() = padrao();
    listaReduzida() = false;
}

// ferramentas_ is copied from the shared list here. acoes_ then receives one action per entry, in
// the same order.
BarraNavegacao::BarraNavegacao(Figura* figura, QWidget* pai)
    : QToolBar(pai), figura_(figura), ferramentas_(listaAtual())
{
    setObjectName(QStringLiteral("barra_navegacao"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kIcone, kIcone));
    setAutoFillBackground(true);
    const bool separadores = !listaReduzida();
    for (Ferramenta f : ferramentas_) {
        // Skipped for the reduced list, where Subplots is the first tool and a separator would
        // lead the toolbar.
        if (separadores && (f == Ferramenta::Pan || f == Ferramenta::Subplots))
            addSeparator();
        QAction* a = addAction(icone(f), nome(f));
        a->setToolTip(dica(f));
        a->setObjectName(nome(f));
        acoes_.push_back(a);
        switch (f) {
        case Ferramenta::Home: connect(a, &QAction::triggered, this, [this] { home(); }); break;
        case Ferramenta::Back: connect(a, &QAction::triggered, this, [this] { voltar(); }); break;
        case Ferramenta::Forward: connect(a, &QAction::triggered, this, [this] { avancar(); }); break;
        // Pan and Zoom are checkable and listen to toggled, which carries the new state.
        // Unchecking one from the other's handler therefore calls back with false.
        case Ferramenta::Pan:
            a->setCheckable(true);
            connect(a, &QAction::toggled, this, [this](bool on) { pan(on); });
            break;
        case Ferramenta::Zoom:
            a->setCheckable(true);
            connect(a, &QAction::toggled, this, [this](bool on) { zoom(on); });
            break;
        case Ferramenta::Subplots: connect(a, &QAction::triggered, this, [this] { configurarSubplots(); }); break;
        case Ferramenta::Save: connect(a, &QAction::triggered, this, [this] { salvar(); }); break;
        }
    }
    // An expanding spacer pushes the coordinate label to the right end.
    auto* mola = new QWidget(this);
    mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(mola);
    coordenadas_ = new QLabel(this);
    coordenadas_->setObjectName(QStringLiteral("coordenadas"));
    coordenadas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addWidget(coordenadas_);
    // Without a figure no Navegacao is made, so Pan and Zoom do nothing and the coordinate label
    // stays empty.
    if (figura_) {
        navegacao_ = new Navegacao(figura_, this);
        // Only before the first step is recorded: the view as it was before the first interaction
        // becomes step 0, which Home and Back return to.
        connect(navegacao_, &Navegacao::comecou, this, [this] {
            if (historico_.empty())
                guardarVista();
        });
        // Each finished pan or zoom adds a step after the current one.
        connect(navegacao_, &Navegacao::navegou, this, [this] { guardarVista(); });
        connect(navegacao_, &Navegacao::ponteiro, coordenadas_, &QLabel::setText);
    }
}

QString BarraNavegacao::coordenadas() const { return coordenadas_->text(); }

// Example: a height of 30 gives 20-pixel icons. A height of 40 gives 30, clamped to 24. A height
// of 15 gives 5, raised to 12.
void BarraNavegacao::resizeEvent(QResizeEvent* e)
{
    // Smaller icons where the toolbar is too low for them: a toolbar would hide the
    // tools that do not fit behind an extension button.
    const int lado = std::clamp(e->size().height() - 10, 12, kIcone);
    // Setting the size only when it changes avoids relayouting the toolbar on every resize.
    if (iconSize().height() != lado)
        setIconSize(QSize(lado, lado));
    QToolBar::resizeEvent(e);
}

// Linear search that relies on acoes_[i] belonging to ferramentas_[i].
QAction* BarraNavegacao::acao(Ferramenta f) const
{
    for (size_t i = 0; i < ferramentas_.size(); ++i)
        if (ferramentas_[i] == f)
            return acoes_[i];
    return nullptr;
}

// Snapshot of every panel's x and y limits, in the order figura_->paineis() lists the panels.
void BarraNavegacao::guardarVista()
{
    if (!figura_)
        return;
    Vista v;
    for (Eixos* e : figura_->paineis()) {
        v.x.push_back(e->xlim());
        v.y.push_back(e->ylim());
    }
    // From the first recorded view on, the panels keep what navigation shows.
    for (Eixos* e : figura_->paineis())
        e->setVistaNavegada(true);
    // A snapshot equal to the current step is dropped, so a pan that moved nothing adds no step.
    if (posicao_ >= 0 && posicao_ < static_cast<int>(historico_.size())) {
        const Vista& atual = historico_[posicao_];
        if (atual.x == v.x && atual.y == v.y)
            return;
    }
    // Truncating after the current position discards any forward steps, as a new view after Back
    // should. Example: 4 steps at posicao_ 1 resize to 2, the push makes 3, and posicao_ becomes
    // 2. On an empty history posicao_ is -1, so the resize is to 0.
    historico_.resize(posicao_ + 1);
    historico_.push_back(v);
    posicao_ = static_cast<int>(historico_.size()) - 1;
}

void BarraNavegacao::aplicarVista(int i)
{
    // An index out of range makes Back at the first step and Forward at the last do nothing.
    if (!figura_ || i < 0 || i >= static_cast<int>(historico_.size()))
        return;
    posicao_ = i;
    const auto ps = figura_->paineis();
    // Only panels present both now and in the snapshot are set. A panel added since then keeps its
    // range.
    for (size_t k = 0; k < ps.size() && k < historico_[i].x.size(); ++k) {
        ps[k]->setVistaNavegada(true);
        ps[k]->eixoX()->setRange(historico_[i].x[k].first, historico_[i].x[k].second);
        ps[k]->eixoY()->setRange(historico_[i].y[k].first, historico_[i].y[k].second);
    }
    // One redraw after all panels are set.
    figura_->desenhar();
}

// Example: steps [A,B,C] at position 2 become [A,B,C,A] at position 3, so Back then returns to C.
void BarraNavegacao::home()
{
    if (!figura_ || historico_.empty())
        return;
    // The first view becomes the newest step, so Back returns to the navigated one.
    const Vista primeira = historico_.front();
    historico_.resize(posicao_ + 1);
    historico_.push_back(primeira);
    aplicarVista(static_cast<int>(historico_.size()) - 1);
}

void BarraNavegacao::voltar() { aplicarVista(posicao_ - 1); }
void BarraNavegacao::avancar() { aplicarVista(posicao_ + 1); }

// Zoom is unchecked first. Its handler still sees the Zoom mode and sets Nenhum, and then this
// method sets Pan. Unchecking Pan resets the mode only when Pan is the active one.
void BarraNavegacao::pan(bool ligado)
{
    if (!navegacao_)
        return;
    if (ligado) {
        if (QAction* z = acao(Ferramenta::Zoom))
            z->setChecked(false);
        navegacao_->setModo(Navegacao::Modo::Pan);
    } else if (navegacao_->modo() == Navegacao::Modo::Pan) {
        navegacao_->setModo(Navegacao::Modo::Nenhum);
    }
}

// Mirror of pan(): unchecking Pan first lets its handler clear the Pan mode before Zoom is set.
void BarraNavegacao::zoom(bool ligado)
{
    if (!navegacao_)
        return;
    if (ligado) {
        if (QAction* p = acao(Ferramenta::Pan))
            p->setChecked(false);
        navegacao_->setModo(Navegacao::Modo::Zoom);
    } else if (navegacao_->modo() == Navegacao::Modo::Zoom) {
        navegacao_->setModo(Navegacao::Modo::Nenhum);
    }
}

// Non-modal and deleted on close. The dialog is returned so a caller can drive its boxes.
QWidget* BarraNavegacao::configurarSubplots()
{
    if (!figura_)
        return nullptr;
    auto* d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Subplot configuration tool"));
    d->setObjectName(QStringLiteral("configurar_subplots"));
    auto* form = new QFormLayout(d);
    struct Campo {
        const char* nome;
        double Margens::*membro;
    };
    // Member pointers in box order: 0 top, 1 bottom, 2 left, 3 right. limitar's index pairs depend
    // on this order.
    static constexpr Campo campos[] = {{"top", &Margens::top},     {"bottom", &Margens::bottom},
                                       {"left", &Margens::left},   {"right", &Margens::right},
                                       {"hspace", &Margens::hspace}, {"wspace", &Margens::wspace}};
    std::array<QDoubleSpinBox*, std::size(campos)> caixas{};
    for (size_t i = 0; i < caixas.size(); ++i) {
        auto* caixa = caixas[i] = new QDoubleSpinBox(d);
        caixa->setObjectName(QLatin1String(campos[i].nome));
        // The C locale makes the decimal separator a point whatever the system locale is.
        caixa->setLocale(QLocale::c());
        caixa->setDecimals(3);
        caixa->setSingleStep(0.01);
        // A typed value counts on Enter or on leaving the field, not at every key.
        caixa->setKeyboardTracking(false);
        form->addRow(QLatin1String(campos[i].nome), caixa);
    }
    // Bottom stays below top and left left of right.
    auto limitar = [caixas] {
        // Each pair is (lower, upper). Example: with top at 0.880, bottom's maximum becomes 0.879,
        // and top's minimum becomes bottom + 0.001.
        for (auto [menor, maior] : {std::pair{1, 0}, std::pair{2, 3}}) {
            caixas[maior]->setMinimum(caixas[menor]->value() + 0.001);
            caixas[menor]->setMaximum(caixas[maior]->value() - 0.001);
        }
    };
    // Signals are blocked while the values load, so filling the boxes writes nothing back to the
    // figure. Resetting the range to [0, 1] first stops a bound narrowed by limitar from clamping
    // the new value.
    auto mostrar = [caixas, limitar](const Margens& m) {
        for (size_t i = 0; i < caixas.size(); ++i) {
            const QSignalBlocker calada(caixas[i]);
            caixas[i]->setRange(0.0, 1.0);
            caixas[i]->setValue(m.*(campos[i].membro));
        }
        limitar();
    };
    // What the figure shows now, its margins grown to fit its labels included: a change
    // then moves only what was changed.
    const Margens inicial = figura_->margens();
    mostrar(inicial);
    // A QPointer, so every handler does nothing once the figure is deleted while the dialog is
    // still open.
    QPointer<Figura> fig = figura_;
    for (size_t i = 0; i < caixas.size(); ++i)
        connect(caixas[i], &QDoubleSpinBox::valueChanged, d, [fig, limitar, membro = campos[i].membro](double v) {
            if (!fig)
                return;
            Margens m = fig->margens();
            m.*membro = v;
            fig->setMargens(m);
            limitar();
        });

    auto* botoes = new QHBoxLayout;
    // Adds a button that Enter does not press to the row of buttons.
    auto botao = [d, botoes](const char* texto) {
        auto* b = new QPushButton(QLatin1String(texto), d);
        // Enter belongs to the field being typed in: no button is pressed by it.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    // The figure computes the margins, and the boxes are then refreshed from them without feeding
    // back.
    connect(botao("Tight layout"), &QPushButton::clicked, d, [fig, mostrar] {
        if (!fig)
            return;
        fig->layoutJusto();
        mostrar(fig->margens());
    });
    // Restores the margins captured when the dialog opened.
    connect(botao("Reset"), &QPushButton::clicked, d, [fig, inicial, mostrar] {
        if (!fig)
            return;
        fig->setMargens(inicial);
        mostrar(inicial);
    });
    connect(botao("Close"), &QPushButton::clicked, d, &QDialog::close);
    form->addRow(botoes);
    // The window manager's title bar shows the whole title beside its icon and buttons.
    QFont negrito = d->font();
    negrito.setBold(true);
    const QFontMetrics fm(negrito);
    // Title width plus six line heights of room for the title bar's icon and buttons.
    d->setMinimumWidth(fm.horizontalAdvance(d->windowTitle()) + 6 * fm.height());
    d->show();
    return d;
}

// Non-modal: open() returns at once, and the dialog deletes itself when closed.
void BarraNavegacao::salvar()
{
    if (!figura_)
        return;
    auto* d = new QFileDialog(this, QStringLiteral("Save the figure"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filtros = filtrosDeFormato();
    d->setNameFilters(filtros);
    d->selectFile(QStringLiteral("Figure_1.png"));
    QPointer<Figura> fig = figura_;
    connect(d, &QFileDialog::fileSelected, this, [this, fig, d](const QString& arquivo) {
        if (!fig)
            return;
        // The selected name filter is passed along with the chosen name to build the path that is
        // saved.
        const QString caminho = caminhoComFormato(arquivo, d->selectedNameFilter());
        QString motivo;
        // On success nothing more is shown. On failure motivo holds the reason, which goes into
        // the message box.
        if (fig->salvar(caminho, &motivo))
            return;
        std::fprintf(stderr, "plot: não foi possível salvar %s\n", caminho.toLocal8Bit().constData());
        // Started from the menu, the program has no terminal to read.
        auto* erro = new QMessageBox(QMessageBox::Critical, QStringLiteral("Error saving file"),
                                     QStringLiteral("%1: '%2'").arg(motivo, caminho), QMessageBox::Ok, this);
        erro->setAttribute(Qt::WA_DeleteOnClose);
        // open() shows the message box window-modal without blocking this handler.
        erro->open();
    });
    d->open();
}

}  // namespace plot
