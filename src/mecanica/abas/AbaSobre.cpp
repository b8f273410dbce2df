/*
 * Builds the "Sobre" tab: two image labels and five centred text labels, each placed at a
 * fractional position of the tab, and one coloured button that opens the manual. AbaSobre is a
 * QObject whose parent is the tab, so it is destroyed with the tab, and every widget it makes is a
 * child of the tab. A click on the button calls manual(). manual() checks that the file exists and
 * only then asks the desktop to open it.
 */
#include "mecanica/abas/AbaSobre.hpp"

#include "shell/widgets/posicao.hpp"
#include "mecanica_dos_solidos/abas/TextosSobre.hpp"
#include "shell/estilo.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <iostream>

namespace mecanica_dos_solidos {

namespace {

using widgets::rel;

// Makes a centred label from UTF-8 text, names it so tests can find it with findChild, and places
// it at the relative position `onde`.
QLabel* rotulo(QWidget* aba, const char* nome, const QFont& fonte, const char* texto,
               widgets::Colocacao onde)
{
    auto* l = new QLabel(QString::fromUtf8(texto), aba);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(fonte);
    l->setAlignment(Qt::AlignCenter);
    widgets::colocar(l, onde);
    return l;
}

// A logo that cannot be read leaves its label empty (one line on stderr).
QLabel* logo(QWidget* aba, const char* nome, const char* arquivo, widgets::Colocacao onde)
{
    // resource_path turns the bare file name into its path under the program's resource folder.
    auto* l = new widgets::RotuloImagem(resource_path(QString::fromLatin1(arquivo)), aba);
    l->setObjectName(QString::fromLatin1(nome));
    widgets::colocar(l, onde);
    return l;
}

}  // namespace

// With the tab as parent, this object and the button connection below, which uses `this` as its
// context, go away together with the tab.
AbaSobre::AbaSobre(QWidget* aba) : QObject(aba)
{
    Label68 = logo(aba, "Label68", "Dravona.png", rel(0.25, 0.1, 0.2, 0.2));
    Label70 = logo(aba, "Label70", "DravonaPellwyn.png", rel(0.55, 0.1, 0.2, 0.2));
    // Each rel(x, y, w, h) is a fraction of the tab. For example, Label72 sits at y = 0.55 × the
    // tab height, which the test checks.
    Label69 = rotulo(aba, "Label69", estilo::font14(), sobre::kInstituicao, rel(0.1, 0.3, 0.8, 0.1));
    Label71 = rotulo(aba, "Label71", estilo::font14(), sobre::kGrupo, rel(0.1, 0.4, 0.8, 0.1));
    Label72 = rotulo(aba, "Label72", estilo::font14(), sobre::kDesenvolvedores, rel(0.1, 0.55, 0.8, 0.1));
    Label73 = rotulo(aba, "Label73", estilo::font18(), sobre::kDesenvolvedor1, rel(0.1, 0.65, 0.8, 0.05));
    Label74 = rotulo(aba, "Label74", estilo::font18(), sobre::kDesenvolvedor2, rel(0.1, 0.7, 0.8, 0.05));

    auto* botao = new widgets::Botao(QString::fromUtf8(sobre::kBotaoManual), aba);
    botao->setObjectName(QStringLiteral("manual"));
    botao->setFont(estilo::font14());
    widgets::CoresBotao cores;
    // The test reads this colour back as the button palette's Button role.
    cores.fundo = QColor(0xce, 0xbe, 0xd4);
    botao->setCores(cores);
    botaoManual = botao;
    widgets::colocar(botaoManual, rel(0.375, 0.85, 0.25, 0.1));
    connect(botaoManual, &QPushButton::clicked, this, [this] { manual(); });
}

void AbaSobre::manual()
{
    const QString caminho = resource_path(QString::fromLatin1(sobre::kArquivoManual));
    // Checking first means a missing file gives one stderr line and openUrl is never called.
    if (!QFileInfo::exists(caminho)) {
        std::cerr << "Quarvel: manual: " << caminho.toStdString() << " não encontrado" << std::endl;
        return;
    }
    // Returns at once; the desktop opens the file in its own process.
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

}  // namespace mecanica_dos_solidos
