#include "mecanica/JanelaMecanica.hpp"

#include "mecanica_dos_solidos/DeformacaoTermica.hpp"
#include "mecanica_dos_solidos/abas/AbaCGMI.hpp"
#include "mecanica_dos_solidos/abas/AbaMohrEGT.hpp"
#include "mecanica_dos_solidos/abas/AbaMohrEP.hpp"
#include "mecanica_dos_solidos/abas/AbaNormal.hpp"
#include "mecanica/abas/AbaSobre.hpp"
#include "mecanica_dos_solidos/abas/AbaTorcao.hpp"
#include "mecanica_dos_solos/abas/AbaAcrescimo.hpp"
#include "mecanica_dos_solos/abas/AbaAdensamento.hpp"
#include "mecanica_dos_solos/abas/AbaCompactacao.hpp"
#include "mecanica_dos_solos/abas/AbaTensoesEfetivas.hpp"
#include "shell/estilo.hpp"

#include <QTabWidget>
#include <QVBoxLayout>

namespace mecanica_dos_solidos {

namespace {

// Tab titles carry their blanks; "&&" shows one "&" (a single one would be a mnemonic).
const QString kTituloCGMI = QStringLiteral("   CG&&MI   ");
const QString kTituloNormal = QStringLiteral("   Esforço Normal em Eixos E.I.   ");
const QString kTituloMohrEP = QStringLiteral("   Círculo de Mohr EP   ");
const QString kTituloMohrEGT = QStringLiteral("   Círculo de Mohr EGT   ");
const QString kTituloTorcao = QStringLiteral("   Torção em Eixos E.I.   ");
const QString kTituloDeltaSigma = QStringLiteral("   \u2206σz em Massa de Solo   ");
const QString kTituloCompactacao = QStringLiteral("   Curva de Compactação   ");
const QString kTituloTensoes = QStringLiteral(" Diagrama de Tensões Efetivas ");
const QString kTituloAdensamento = QStringLiteral(" Adensamento ");
const QString kTituloSobre = QStringLiteral(" Sobre ");

}  // namespace

JanelaMecanica::JanelaMecanica(QWidget* top, Disciplina disciplina)
    : MolduraDisciplina(top, shell::DisposicaoNotebook::Tela)
{
    // Tab frames first, in notebook order; then the widgets of each tab.
    QWidget* termica = nullptr;
    if (disciplina == Disciplina::Solidos) {
        TNotebook1_t0 = adicionarAba("TNotebook1_t0", kTituloCGMI);
        TNotebook1_t4 = adicionarAba("TNotebook1_t4", kTituloNormal);
        TNotebook1_t1 = adicionarAba("TNotebook1_t1", kTituloMohrEP);
        TNotebook1_t2 = adicionarAba("TNotebook1_t2", kTituloMohrEGT);
        TNotebook1_t3 = adicionarAba("TNotebook1_t3", kTituloTorcao);
        termica = creatViewDeforTermica(TNotebook1);
    } else {
        TNotebook1_t5 = adicionarAba("TNotebook1_t5", kTituloDeltaSigma);
        TNotebook1_t6 = adicionarAba("TNotebook1_t6", kTituloCompactacao);
        TNotebook1_t7 = adicionarAba("TNotebook1_t7", kTituloTensoes);
        TNotebook1_t8 = adicionarAba("TNotebook1_t8", kTituloAdensamento);
    }
    TNotebook1_t9 = adicionarAba("TNotebook1_t9", kTituloSobre);

    // Tab contents in the same order as ever. The first tab of each discipline and the
    // light ones are built now; the heavy ones (rows of entries, lists, pictures) when
    // the user first selects them, so the window shows without waiting for them.
    if (TNotebook1_t0)
        cgmi = new AbaCGMI(TNotebook1_t0);
    if (TNotebook1_t1)
        new AbaMohrEP(TNotebook1_t1);
    if (TNotebook1_t2)
        new AbaMohrEGT(TNotebook1_t2);
    if (TNotebook1_t3)
        adiar(TNotebook1_t3, [this] { torcao = new AbaTorcao(TNotebook1_t3); });
    if (TNotebook1_t4)
        adiar(TNotebook1_t4, [this] { normal = new AbaNormal(TNotebook1_t4); });
    if (termica)
        adiar(termica, [termica] { new DeformacaoTermica::Criar(termica); });
    if (TNotebook1_t5)
        new mecanica_dos_solos::AbaAcrescimo(TNotebook1_t5);
    if (TNotebook1_t6)
        adiar(TNotebook1_t6, [this] { new mecanica_dos_solos::AbaCompactacao(TNotebook1_t6); });
    if (TNotebook1_t7)
        adiar(TNotebook1_t7, [this] { new mecanica_dos_solos::AbaTensoesEfetivas(TNotebook1_t7); });
    if (TNotebook1_t8)
        adiar(TNotebook1_t8, [this] { new mecanica_dos_solos::AbaAdensamento(TNotebook1_t8); });
    adiar(TNotebook1_t9, [this] { sobre = new AbaSobre(TNotebook1_t9); });
    TNotebook1->setCurrentIndex(0);
    QObject::connect(TNotebook1, &QTabWidget::currentChanged, this, [this](int i) { construirAba(i); });
}

void JanelaMecanica::adiar(QWidget* frame, std::function<void()> construir)
{
    pendentes_.push_back({frame, std::move(construir)});
}

void JanelaMecanica::construirAba(int indice)
{
    QWidget* pagina = TNotebook1->widget(indice);
    for (auto it = pendentes_.begin(); it != pendentes_.end(); ++it)
        if (pagina && (pagina == it->frame || pagina->isAncestorOf(it->frame))) {
            const std::function<void()> construir = std::move(it->construir);
            pendentes_.erase(it);
            // The notebook shows a page before it reports the change. Built hidden and
            // shown again, the page shows whole in its first paint, and what runs at a
            // page's first showing (its Tab order) runs once it is complete.
            const bool visivel = pagina->isVisible();
            if (visivel)
                pagina->hide();
            construir();
            if (visivel)
                pagina->show();
            return;
        }
}

QWidget* JanelaMecanica::adicionarAba(const char* nome, const QString& titulo)
{
    auto* pagina = new QWidget;
    auto* frame = new QWidget(pagina);
    frame->setObjectName(QString::fromLatin1(nome));
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, estilo::_bgcolor);
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
    auto* margem = new QVBoxLayout(pagina);
    margem->setContentsMargins(3, 3, 3, 3);
    margem->addWidget(frame);
    TNotebook1->addTab(pagina, titulo);
    return frame;
}

}  // namespace mecanica_dos_solidos
