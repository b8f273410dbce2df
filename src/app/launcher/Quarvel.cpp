/*
 * Builds the launcher's root window: a widget that deletes itself when closed, holding five push
 * buttons placed on a grid of quarter-screen cells, each of which passes the root window to one
 * discipline's start function when clicked. The parameterless construirRaiz takes the primary
 * screen's size and forwards it to the sized one. init creates the application, shows the root
 * window and blocks in the event loop. The open_disciplina_* functions only forward the root
 * window to each discipline module, so every discipline window is built over the launcher.
 */
#include "app/launcher/Quarvel.hpp"

#include "calculo_numerico/View/View.hpp"
#include "estruturas_de_madeira/MadeiraInit.hpp"
#include "materiais/MateriaisInit.hpp"
#include "mecanica/MecanicaDosSolidos.hpp"
#include "mecanica/MecanicaDosSolos.hpp"
#include "shell/MolduraDisciplina.hpp"
#include "shell/widgets/na_tela.hpp"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

namespace shell {

void open_disciplina_mec_solidos(QWidget* root) { mecanica_dos_solidos::vp_start_gui_mecanica_dos_solidos(root); }
void open_disciplina_mec_solos(QWidget* root) { mecanica_dos_solos::vp_start_gui_mecanica_dos_solos(root); }
void open_disciplina_materiais(QWidget* root) { materiais::vp_start_gui_materiais(root); }
void open_disciplina_madeira(QWidget* root) { estruturas_de_madeira::vp_start_gui_madeira(root); }
void open_disciplina_cn(QWidget* root) { calculo_numerico::vp_start_gui_calculo_numerico(root); }

QWidget* construirRaiz(QSize tela)
{
    auto* raiz = new QWidget;
    raiz->setObjectName(QStringLiteral("root"));
    // Closing the root window deletes it along with its buttons, so a pointer to a closed root
    // must not be used again.
    raiz->setAttribute(Qt::WA_DeleteOnClose);
    configurarJanelaRaiz(raiz);
    // Placed again once the window manager's frame is known, as every opening places it.
    widgets::ajustarComMoldura(raiz, [raiz] { configurarJanelaRaiz(raiz); });

    // Cells are a quarter of the screen in each direction, truncated by integer division:
    // 1920x1080 gives 480x270, and 1366x769 gives 341x192.
    const int bw = tela.width() / 4;
    const int bh = tela.height() / 4;
    struct Botao {
        const char* nome;
        const char* texto;
        int x, y;
        void (*acao)(QWidget*);
    };
    // Cell positions are multiples of the cell size: the fifth button starts a third row at (0,
    // 2*bh).
    const Botao botoes[] = {
        {"botao_mec_solidos", "Mecânica dos Sólidos", 0, 0, open_disciplina_mec_solidos},
        {"botao_mec_solos", "Mecânica dos Solos", bw, 0, open_disciplina_mec_solos},
        {"botao_materiais", "Materiais de Construção", 0, bh, open_disciplina_materiais},
        {"botao_madeira", "Estruturas de Madeira", bw, bh, open_disciplina_madeira},
        {"botao_cn", "Cálculo Numérico", 0, 2 * bh, open_disciplina_cn},
    };
    for (const Botao& b : botoes) {
        auto* botao = new QPushButton(QString::fromUtf8(b.texto), raiz);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setGeometry(b.x, b.y, bw, bh);
        // The function pointer is copied out so the lambda captures it by value, and raiz is the
        // connection's context object, so Qt drops the connection when the root window is
        // destroyed.
        auto acao = b.acao;
        QObject::connect(botao, &QPushButton::clicked, raiz, [raiz, acao] { acao(raiz); });
    }
    return raiz;
}

QWidget* construirRaiz()
{
    return construirRaiz(QGuiApplication::primaryScreen()->geometry().size());
}

int init(int argc, char** argv)
{
    const auto app = criarAplicacao(argc, argv);
    QWidget* raiz = construirRaiz();
    raiz->show();
    return QApplication::exec();
}

}  // namespace shell
