#include "mecanica_dos_solos/abas/AbaTensoesEfetivas.hpp"

#include "shell/widgets/posicao.hpp"
#include "shell/estilo.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/plot/barra.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"

#include <QFrame>
#include <QLabel>

#include <optional>

namespace mecanica_dos_solos {

namespace {

using widgets::Area;
using widgets::Colocacao;

// Relative places count the label frame's border and caption strip (relInteira) or
// lie inside them (rel).
using widgets::rel;
using widgets::relInteira;

QString nome(const char* base, int k)
{
    return QString::fromLatin1(base) + QString::number(k);
}

const QColor kVerde(0xa0, 0xe8, 0xaa);  // active row number; "Plotar"
const QColor kCinza(0xa3, 0xa3, 0xa3);  // inactive row number; disabled text

void fundo(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Grey caption with black text, centred, in the application default font.
QLabel* legenda(QWidget* pai, const char* nomeObjeto, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nomeObjeto));
    l->setAlignment(Qt::AlignCenter);
    fundo(l, estilo::_bgcolor);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, kCinza);
    l->setPalette(p);
    return l;
}

widgets::Entrada* entrada(QWidget* pai, const QString& nomeObjeto)
{
    auto* e = new widgets::Entrada(pai);
    e->setObjectName(nomeObjeto);
    pagina::configureEntry(e);
    return e;
}

// A font that no later change of the application default reaches.
QFont fixada(QFont f)
{
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

}  // namespace

AbaTensoesEfetivas::AbaTensoesEfetivas(QWidget* aba)
    : QObject(aba),
      Lista5{QStringLiteral("γ Natural"), QStringLiteral("γ Saturado"), QStringLiteral("γ Submerso")}
{
    construirEntradas(aba);

    Canvas6 = new QFrame(aba);
    Canvas6->setObjectName(QStringLiteral("Canvas6"));
    Canvas6->setFrameStyle(QFrame::Box | QFrame::Raised);  // ridge, 2 pixels
    Canvas6->setLineWidth(1);
    fundo(Canvas6, Qt::white);
    widgets::colocar(Canvas6, relInteira(0.4, 0, 0.6, 1));
}

void AbaTensoesEfetivas::construirEntradas(QWidget* aba)
{
    LabelframeDTV1 = new widgets::MolduraRotulo(QStringLiteral("Dados de entrada"), aba);
    LabelframeDTV1->setObjectName(QStringLiteral("LabelframeDTV1"));
    LabelframeDTV1->setCorTitulo(Qt::black);
    LabelframeDTV1->setFundo(estilo::_bgcolor);
    widgets::colocar(LabelframeDTV1, relInteira(0, 0, 0.4, 1));
    QWidget* lf = LabelframeDTV1;

    // Unit choice: only read by "Plotar".
    grupoUnidades = new widgets::GrupoRadio(this);
    auto radio = [&](const char* nomeObjeto, const char* texto, const char* valor, double x) {
        auto* r = new widgets::Radio(QString::fromUtf8(texto), lf);
        r->setObjectName(QString::fromLatin1(nomeObjeto));
        grupoUnidades->adicionar(r, QString::fromLatin1(valor));
        Colocacao c = relInteira(x, 0.035, 0.2, {});
        c.height = 26;
        widgets::colocar(r, c);
        return r;
    };
    TRDTV1 = radio("TRDTV1", "kN e metros", "1", 0.15);
    TRDTV2 = radio("TRDTV2", "tf e metros", "2", 0.425);
    TRDTV3 = radio("TRDTV3", "lbf e ft", "3", 0.7);
    grupoUnidades->setValor(QStringLiteral("1"));

    auto cabeca = [&](const char* nomeObjeto, const char* texto, double x) {
        QLabel* l = legenda(lf, nomeObjeto, QString::fromUtf8(texto));
        widgets::colocar(l, relInteira(x, 0.075, 0.23, 0.025));
        return l;
    };
    zDTV = cabeca("zDTV", "Camada", 0.01);
    eDTV = cabeca("eDTV", "Espessura", 0.24);
    pDTV = cabeca("pDTV", "Peso Específico", 0.47);
    cDTV = cabeca("cDTV", "Tipo", 0.7);

    for (int k = 1; k <= kLinhas; ++k)
        construirLinha(k);

    // Each caption reaches 0.01 into its entry, which lies on top.
    sobr = legenda(lf, "sobr", QStringLiteral("Sobrecarga no terreno"));
    // The caption is wider than its place in the substitute of the default face.
    QFont estreita = sobr->font();
    estreita.setStretch(QFont::SemiCondensed);
    sobr->setFont(estreita);
    widgets::colocar(sobr, relInteira(0.03, 0.895, 0.24, 0.05));
    qd1 = entrada(lf, QStringLiteral("qd1"));
    widgets::colocar(qd1, relInteira(0.05, 0.935, 0.2, 0.045));
    pea = legenda(lf, "pea", QStringLiteral("γ da água"));
    widgets::colocar(pea, relInteira(0.275, 0.895, 0.15, 0.05));
    wd1 = entrada(lf, QStringLiteral("wd1"));
    widgets::colocar(wd1, relInteira(0.275, 0.935, 0.15, 0.045));

    auto botao = [&](const char* nomeObjeto, const char* texto, const QColor& cor, double x, double w) {
        auto* b = new widgets::Botao(QString::fromUtf8(texto), lf);
        b->setObjectName(QString::fromLatin1(nomeObjeto));
        // The face that stands in for font11 is wider than the design's light face:
        // its condensed cut keeps "Resetar Valores" inside its button.
        QFont fonte = fixada(estilo::font11());
        fonte.setStretch(QFont::Condensed);
        b->setFont(fonte);
        b->setCores({.fundo = cor});
        // The buttons alone sit inside the frame's border and below its caption.
        widgets::colocar(b, rel(x, 0.925, w, 0.05));
        return b;
    };
    botaoCalcular14 = botao("calcular14", "Plotar", kVerde, 0.45, 0.225);
    botaoResetar9 = botao("resetar9", "Resetar Valores", Qt::white, 0.7, 0.25);
    connect(botaoCalcular14, &QPushButton::clicked, this, [this] { calcular14(); });
    connect(botaoResetar9, &QPushButton::clicked, this, [this] { resetar9(); });
}

void AbaTensoesEfetivas::construirLinha(int k)
{
    QWidget* lf = LabelframeDTV1;
    Linha& l = linhas[k - 1];
    const double y = 0.1 + 0.04 * (k - 1);
    constexpr double h = 0.035;

    l.zd = new QLabel(QString::number(k), lf);
    l.zd->setObjectName(nome("zd", k));
    l.zd->setFont(fixada(estilo::faceEntrada()));
    l.zd->setAlignment(Qt::AlignCenter);
    QPalette p = l.zd->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l.zd->setPalette(p);
    widgets::colocar(l.zd, relInteira(0.01, y, 0.23, h));

    l.ed = entrada(lf, nome("ed", k));
    widgets::colocar(l.ed, relInteira(0.24, y, 0.23, h));
    l.pd = entrada(lf, nome("pd", k));
    widgets::colocar(l.pd, relInteira(0.47, y, 0.23, h));

    l.ComboDTV = new widgets::Lista(widgets::Lista::Modo::SomenteLeitura, lf);
    l.ComboDTV->setObjectName(nome("ComboDTV", k));
    l.ComboDTV->addItems(Lista5);
    l.ComboDTV->setTexto(Lista5[0]);
    l.ComboDTV->setFont(fixada(estilo::font16()));
    l.ComboDTV->setAlinhamento(Qt::AlignCenter);
    widgets::colocar(l.ComboDTV, relInteira(0.7, y, 0.23, h));

    l.dtv = new widgets::Caixa(QString(), lf);
    l.dtv->setObjectName(nome("dtv", k));
    widgets::colocar(l.dtv, relInteira(0.95, y, 0.04, h));

    ativarLinha(k, k == 1);
    if (k == 1) {
        // Layer 1 always belongs to the profile: its box is only a marker.
        l.dtv->setEnabled(false);
    } else {
        l.dtv->setEnabled(k == 2);
        l.dtv->aoClicar([this, k] { dtv(k); });
    }
}

void AbaTensoesEfetivas::ativarLinha(int k, bool ativa)
{
    Linha& l = linhas[k - 1];
    fundo(l.zd, ativa ? kVerde : kCinza);
    l.ed->setEnabled(ativa);
    l.pd->setEnabled(ativa);
    if (ativa)
        l.ComboDTV->setModo(widgets::Lista::Modo::SomenteLeitura);
    l.ComboDTV->setEnabled(ativa);
}

QString AbaTensoesEfetivas::rbdtv() const
{
    return grupoUnidades->valor();
}

bool AbaTensoesEfetivas::DTV(int k) const
{
    return k >= 2 && k <= kLinhas && linhas[k - 1].dtv->isChecked();
}

void AbaTensoesEfetivas::dtv(int k)
{
    if (!DTV(k)) {
        // Unticked: this row and every row below it leave the profile; their texts stay
        // in the disabled entries for when they are switched on again.
        for (int j = k + 1; j <= kLinhas; ++j)
            linhas[j - 1].dtv->setEnabled(false);
        for (int j = k; j <= kLinhas; ++j) {
            Linha& l = linhas[j - 1];
            l.ed->setEnabled(false);
            l.pd->setEnabled(false);
            l.ComboDTV->setEnabled(false);
        }
        for (int j = k + 1; j <= kLinhas; ++j)
            linhas[j - 1].dtv->setChecked(false);
        for (int j = k; j <= kLinhas; ++j)
            fundo(linhas[j - 1].zd, kCinza);
    } else {
        if (k < kLinhas)
            linhas[k].dtv->setEnabled(true);
        ativarLinha(k, true);
    }
}

tensoes::Perfil AbaTensoesEfetivas::lerPerfil() const
{
    tensoes::Perfil p;
    p.unidades = rbdtv().toStdString();
    p.agua = wd1->text().toStdString();
    for (int k = 1; k <= kLinhas; ++k) {
        const Linha& l = linhas[k - 1];
        p.camadas[k - 1] = {l.ed->text().toStdString(), l.pd->text().toStdString(),
                            l.ComboDTV->texto().toStdString()};
    }
    p.sobrecarga = qd1->text().toStdString();
    std::array<bool, kLinhas + 1> marcadas{};
    for (int k = 2; k <= kLinhas; ++k)
        marcadas[k] = DTV(k);
    p.n = tensoes::contarCamadas(marcadas);
    return p;
}

void AbaTensoesEfetivas::calcular14()
{
    numeros::executar("calcular14", [this] {
        const tensoes::Diagrama d = tensoes::calcular(lerPerfil());

        // Only the newest figure (and so its toolbar) is ever seen: the older one goes.
        plot::retirar(figura);

        auto* fig = new plot::Figura(10, 10, 100, Canvas6);
        fig->grade(2, {2, 3}, 0.15);
        // The default outer margins, kept whatever the labels need.
        fig->setMargens(fig->margens());
        // The right panel first, so that the profile panel lies over it.
        plot::Eixos& tensao = fig->painel(1);
        plot::Eixos& perfil = fig->painel(0);
        perfil.marcas(plot::Lado::Baixo, false, false);
        tensao.marcas(plot::Lado::Esquerda, false, false);

        plot::Linha limite;
        limite.cor = QStringLiteral("olive");
        for (int j = 0; j <= d.n; ++j)
            perfil.plot({0, 10}, {-d.z[j], -d.z[j]}, limite);
        for (int k = 1; k <= d.n; ++k)
            perfil.texto(0.25, -d.z[k - 1] - d.espessura[k - 1] / 2, QString::fromStdString(d.legenda(k)));

        std::vector<double> xs, ys;
        for (int j = 0; j <= d.n; ++j) {
            xs.push_back(d.tensao[j]);
            ys.push_back(-d.z[j]);
        }
        tensao.plot(xs, ys);
        for (int j = 0; j <= d.n; ++j)
            tensao.texto(d.tensao[j], -d.z[j], QString::fromStdString(d.rotuloTensao(j)));

        // From the first diagram on, every toolbar of the program offers these two tools.
        plot::BarraNavegacao::usarSubplotsESalvar();
        plot::barraEm(Canvas6, fig, rel(0, 0.95, 1, 0.05));
        plot::empacotar(Canvas6, fig);
        figura = fig;
    });
}

void AbaTensoesEfetivas::resetar9()
{
    // Disabled entries (rows switched off) ignore the clear and keep their texts.
    qd1->clear();
    for (Linha& l : linhas)
        l.ed->clear();
    for (Linha& l : linhas)
        l.pd->clear();
    wd1->clear();
}

}  // namespace mecanica_dos_solos
