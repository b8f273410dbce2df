/*
 * Standalone plot windows, each holding a figure with its navigation toolbar below it. criar
 * builds a window that is not shown. mostrar takes it from the caller's pointer, numbers and
 * registers it, fits it to the screen and shows it; the destructor drops it from the registry that
 * abertas and fecharTodas read. Closing stops any animation and emits fechada once, which aoFechar
 * hooks into. Animations run frames on a timer, and avancarAnimacao can also step them by hand.
 */
#include "shell/plot/janela.hpp"

#include "shell/plot/barra.hpp"
#include "shell/plot/figura.hpp"
#include "shell/widgets/na_tela.hpp"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace plot {

namespace {

// Every window shown and not yet destroyed, in the order shown.
QList<JanelaGrafico*>& registro()
{
    static QList<JanelaGrafico*> lista;
    return lista;
}

}  // namespace

JanelaGrafico::JanelaGrafico(double w, double h, double dpi) : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Plot windows never keep the program running once the main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("janela_grafico"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    figura_ = new Figura(w, h, dpi, this);
    barra_ = new BarraNavegacao(figura_, this);
    l->addWidget(figura_, 1);
    l->addWidget(barra_);
}

std::unique_ptr<JanelaGrafico> JanelaGrafico::criar(double larguraPolegadas, double alturaPolegadas, double dpi)
{
    return std::unique_ptr<JanelaGrafico>(new JanelaGrafico(larguraPolegadas, alturaPolegadas, dpi));
}

JanelaGrafico* JanelaGrafico::mostrar(std::unique_ptr<JanelaGrafico> janela)
{
    JanelaGrafico* j = janela.release();
    // Numbered like the plotting convention's figures: one past the highest open.
    int numero = 1;
    for (JanelaGrafico* outra : registro())
        numero = std::max(numero, outra->property("numero").toInt() + 1);
    j->setProperty("numero", numero);
    j->setWindowTitle(QStringLiteral("Figure %1").arg(numero));
    registro().push_back(j);
    j->resize(j->sizeHint());
    widgets::caberNaTela(j);  // a smaller figure, drawn whole, rather than one cut off
    j->show();
    j->figura().desenhar();
    return j;
}

JanelaGrafico::~JanelaGrafico()
{
    registro().removeAll(this);
}

void JanelaGrafico::aoFechar(QObject* guarda, std::function<void()> f)
{
    // `guarda` is the connection's context: once it is destroyed the step never runs.
    connect(this, &JanelaGrafico::fechada, guarda, [f = std::move(f)] { f(); });
}

void JanelaGrafico::animar(int quadros, int intervaloMs, std::function<void(int)> quadro, std::function<void()> fim)
{
    if (animacao_)
        animacao_->stop();
    else
        animacao_ = new QTimer(this);
    // Drops the previous animation's connection so that only one step runs per tick.
    animacao_->disconnect();
    animacao_->setInterval(intervaloMs);
    auto i = std::make_shared<int>(0);
    passo_ = [this, i, quadros, quadro = std::move(quadro), fim = std::move(fim)] {
        // With quadros 3, frames 0, 1 and 2 are drawn, and the fourth call stops the timer and
        // runs fim.
        if (*i >= quadros) {
            animacao_->stop();
            if (fim)
                fim();
            return;
        }
        quadro((*i)++);
        figura_->desenhar();
    };
    connect(animacao_, &QTimer::timeout, this, [this] {
        const auto passo = passo_;
        passo();
    });
    animacao_->start();
}

bool JanelaGrafico::avancarAnimacao()
{
    // False when no animation is running, including after one has finished.
    if (!animacao_ || !animacao_->isActive())
        return false;
    const auto passo = passo_;  // alive while it runs, should a frame start another animation
    passo();
    return true;
}

QList<JanelaGrafico*> JanelaGrafico::abertas() { return registro(); }

void JanelaGrafico::fecharTodas()
{
    for (JanelaGrafico* j : registro())
        j->close();
}

void JanelaGrafico::closeEvent(QCloseEvent* e)
{
    if (animacao_)
        animacao_->stop();
    // fechou_ keeps fechada from being emitted a second time if close is called again.
    if (!fechou_) {
        fechou_ = true;
        emit fechada();
    }
    e->accept();
}

}  // namespace plot
