#pragma once
// The frame every discipline window lays over the launcher: `frame_principal`
// covering the root window (in a scroll area over it where the screen is too small for
// the whole window), "Voltar" at its top left, and the notebook of pages.
// Each discipline's Toplevel1 derives from it and adds its pages in order.
// While the frame is up, the launcher's buttons under it take no focus and no key,
// and Tab wraps from a page's last stop to the tab bar, never onto "Voltar".
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>

class QPushButton;
class QTabWidget;
class QWidget;

namespace shell {

enum class DisposicaoNotebook {
    Preenche,  // fills frame_principal below "Voltar" (numerical methods, timber)
    Natural,   // full width, natural height of its page, at the top (materials)
    Tela,      // inside `tela`, which fills below "Voltar" (mechanics)
};

class MolduraDisciplina : public QObject {
public:
    MolduraDisciplina(QWidget* top, DisposicaoNotebook disposicao);

    // Shows the finished window over the launcher. Called once the subclass has built
    // its pages: widgets created under an already visible parent would stay hidden.
    void mostrar();

    // Destroys frame_principal with everything in it; the launcher shows again and its
    // buttons take the keyboard again.
    void voltar();

    QFont defaultFont;
    QWidget* frame_principal = nullptr;
    QPushButton* botao_voltar = nullptr;
    QWidget* tela = nullptr;  // mechanics window only
    QTabWidget* TNotebook1 = nullptr;

private:
    void cobrirLauncher(QWidget* top);

    QWidget* cobertura_ = nullptr;  // over the launcher: frame_principal or its scroll area
    QList<QPointer<QWidget>> cobertos_;  // launcher widgets disabled while covered
};

// Re-applies the root window's settings: geometry, title, background and icon. The
// geometry is kept inside the available area of the screen.
void configurarJanelaRaiz(QWidget* raiz);

}  // namespace shell
