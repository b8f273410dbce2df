#pragma once
// The navigation toolbar of every figure, embedded or in a plot window.
//
//   auto* barra = new plot::BarraNavegacao(fig, canvas);
//
// Its tools come from a process-wide list read when the toolbar is built: by default
// Home, Back, Forward, Pan, Zoom, Subplots, Save. usarSubplotsESalvar() switches the
// list for good to exactly "Subplots" and "Save"; toolbars built earlier keep theirs.
// Each tool shows its icon; its name stays the action's text and accessible name,
// its description the tooltip. At the right end the data coordinates under the pointer ("x=… y=…").
// History: the view before the first pan or zoom, then one step per finished pan or
// zoom; Home goes back to that first view as a new step.
#include <QPointer>
#include <QToolBar>
#include <vector>

class QLabel;
class QResizeEvent;

namespace plot {

class Figura;
class Navegacao;

enum class Ferramenta { Home, Back, Forward, Pan, Zoom, Subplots, Save };

class BarraNavegacao : public QToolBar {
    Q_OBJECT
public:
    explicit BarraNavegacao(Figura* figura, QWidget* pai = nullptr);

    const std::vector<Ferramenta>& ferramentas() const { return ferramentas_; }
    QAction* acao(Ferramenta f) const;  // nullptr when this toolbar lacks the tool
    Figura* figura() const { return figura_; }

    static std::vector<Ferramenta> ferramentasAtuais();
    static void usarSubplotsESalvar();
    static void restaurarPadrao();  // tests only: nothing in the program restores it
    static QString nome(Ferramenta f);
    static QString dica(Ferramenta f);

    // The tools' actions, callable from tests.
    void home();
    void voltar();
    void avancar();
    void pan(bool ligado);
    void zoom(bool ligado);
    QWidget* configurarSubplots();  // the (non-modal) margins dialog
    void salvar();                  // file dialog, then PNG, JPEG, PDF or SVG
    QString coordenadas() const;    // the text now shown at the right end

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void guardarVista();
    void aplicarVista(int i);

    QPointer<Figura> figura_;
    std::vector<Ferramenta> ferramentas_;
    std::vector<QAction*> acoes_;
    struct Vista { std::vector<std::pair<double, double>> x, y; };
    std::vector<Vista> historico_;
    int posicao_ = -1;
    QLabel* coordenadas_ = nullptr;
    Navegacao* navegacao_ = nullptr;
};

}  // namespace plot
