#pragma once
// Separate plot windows: each shows one new figure, toolbar at the bottom.
//
//   auto janela = plot::JanelaGrafico::criar();      // default 6.4 x 4.8 in, 100 dpi
//   plot::Eixos& ax = janela->figura().eixos();
//   ... draw (an exception here discards the window: nothing opens) ...
//   auto* aberta = plot::JanelaGrafico::mostrar(std::move(janela));
//   aberta->aoFechar(this, [this] { passosSeguintes(); });
//
// No nested event loop: what runs "after the user has closed the window" runs from
// its close, and only if `guarda` (the page) still exists. The windows are top-level,
// survive "Voltar", and do not keep the program alive once the main window closes.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QTimer;

namespace plot {

class Figura;
class BarraNavegacao;

class JanelaGrafico : public QWidget {
    Q_OBJECT
public:
    static std::unique_ptr<JanelaGrafico> criar(double larguraPolegadas = 6.4, double alturaPolegadas = 4.8,
                                                double dpi = 100);
    static JanelaGrafico* mostrar(std::unique_ptr<JanelaGrafico> janela);
    ~JanelaGrafico() override;

    Figura& figura() const { return *figura_; }
    BarraNavegacao* barra() const { return barra_; }

    void aoFechar(QObject* guarda, std::function<void()> f);
    // Calls quadro(0 .. quadros-1), one every intervaloMs, then fim() (if given); stops
    // when the window closes.
    void animar(int quadros, int intervaloMs, std::function<void(int)> quadro, std::function<void()> fim = {});
    // Runs the animation's next timer step at once, without waiting (tests drive or
    // skip frames with it): a frame, or, after the last, the end. False when no
    // animation is running.
    bool avancarAnimacao();

    static QList<JanelaGrafico*> abertas();
    static void fecharTodas();

signals:
    void fechada();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    JanelaGrafico(double w, double h, double dpi);
    Figura* figura_;
    BarraNavegacao* barra_;
    QTimer* animacao_ = nullptr;
    std::function<void()> passo_;
    bool fechou_ = false;
};

}  // namespace plot
