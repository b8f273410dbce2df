#include "shell/MolduraDisciplina.hpp"

#include "shell/estilo.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/posicionamento.hpp"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

void configurarJanelaRaiz(QWidget* raiz)
{
    raiz->setWindowTitle(QStringLiteral("Quarvel"));
    raiz->resize(1342, 959);
    raiz->move(173, 14);
    QPalette p = raiz->palette();
    p.setColor(QPalette::Window, estilo::_bgcolor);
    raiz->setPalette(p);
    raiz->setAutoFillBackground(true);
    raiz->setWindowIcon(QIcon(resource_path(QStringLiteral("Icone3.ico"))));
}

MolduraDisciplina::MolduraDisciplina(QWidget* top, DisposicaoNotebook disposicao)
{
    estilo::aplicarFontePadrao();
    estilo::aplicarEstilo();
    defaultFont = QApplication::font();
    configurarJanelaRaiz(top);

    frame_principal = new QWidget(top);
    frame_principal->setObjectName(QStringLiteral("frame_principal"));
    frame_principal->setAutoFillBackground(true);
    widgets::cobrir(frame_principal);
    setParent(frame_principal);  // the window object lives as long as its frame

    auto* layout = new QVBoxLayout(frame_principal);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    botao_voltar = new QPushButton(QStringLiteral("Voltar"), frame_principal);
    botao_voltar->setObjectName(QStringLiteral("botao_voltar"));
    layout->addWidget(botao_voltar, 0, Qt::AlignLeft | Qt::AlignTop);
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

void MolduraDisciplina::mostrar()
{
    frame_principal->show();
    frame_principal->raise();
}

void MolduraDisciplina::voltar()
{
    // The button that calls this lives inside the frame: delete it once the click is done.
    frame_principal->hide();
    frame_principal->deleteLater();
}

}  // namespace shell
