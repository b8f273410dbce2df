/*
 * Builds the consolidation tab in two framed halves and wires its buttons to handlers that read
 * entries, call the adensamento calculations and write formatted text into read-outs. The left
 * frame holds nine labelled settlement entries, a reset button, a calculate button and a large
 * result label. The right frame stacks three calculators over a white canvas for plots. plotar1
 * and plotar2 share mostrarCurva and the two QPointer fields recalque1 and recalque2, so each
 * button replaces only its own figure and hides the other's. Every handler relies on the widgets
 * made by the constructor.
 */
#include "mecanica_dos_solos/abas/AbaAdensamento.hpp"

#include "shell/widgets/posicao.hpp"
#include "mecanica_dos_solos/abas/Pecas.hpp"
#include "mecanica_dos_solos/calculos/Adensamento.hpp"
#include "shell/estilo.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QLabel>

#include <memory>

namespace mecanica_dos_solos {

namespace {

namespace a = adensamento;

// Everything is placed against the parent's whole area, border included.
using widgets::relInteira;

// Fill colour of every Calcular and Plotar button on this tab; the reset button is white instead.
const QColor kVerde{0xa0, 0xe8, 0xaa};

// Parenting to `pai` gives the frame to Qt's object tree, so the tab never deletes these widgets
// itself.
widgets::MolduraRotulo* moldura(QWidget* pai, const QString& nome, const QString& titulo)
{
    auto* m = new widgets::MolduraRotulo(titulo, pai);
    m->setObjectName(nome);
    m->setCorTitulo(Qt::black);
    return m;
}

// Callers give only the horizontal alignment because vertical centring is always added; the
// objectName is set only when one is given, and the right half's captions pass none.
QLabel* legenda(QWidget* pai, const QString& texto, Qt::Alignment alinhamento, const QString& nome = {})
{
    auto* l = new QLabel(texto, pai);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    l->setAlignment(alinhamento | Qt::AlignVCenter);
    return l;
}

widgets::Entrada* entrada(QWidget* pai, const QString& nome)
{
    auto* e = new widgets::Entrada(pai);
    e->setObjectName(nome);
    return e;
}

// Read-outs all use font17; the left half's result is a plain QLabel with font18 instead.
widgets::Mostrador* mostrador(QWidget* pai, const QString& nome)
{
    auto* m = new widgets::Mostrador(estilo::font17(), pai);
    m->setObjectName(nome);
    return m;
}

// Parses the entry's text with adensamento::lerValor; every handler calls this inside its
// numeros::executar body.
double valor(const widgets::Entrada* e)
{
    return a::lerValor(e->text().toStdString());
}

QString texto(const std::string& t)
{
    return QString::fromStdString(t);
}

}  // namespace

// Parenting this object to `aba` ties its lifetime to the tab, which also ends the button
// connections made with `this` as context.
AbaAdensamento::AbaAdensamento(QWidget* aba) : QObject(aba)
{
    construirRecalque(aba);
    construirTempo(aba);
}

void AbaAdensamento::construirRecalque(QWidget* aba)
{
    rec = moldura(aba, QStringLiteral("rec"), QStringLiteral("Recalque por Adensamento Primário"));
    widgets::colocar(rec, relInteira(0, 0, 0.5, 1));

    // One row per settlement input: caption objectName, caption text, entry objectName and the
    // member that stores the entry, so the loop fills the header's named fields and legendas in
    // this order.
    const struct {
        const char* campoLegenda;
        const char* legenda;
        const char* campo;
        widgets::Entrada* AbaAdensamento::*membro;
    } linhas[9] = {
        {"textoA_1", "Tensão Vertical Efetiva Inicial", "tvei", &AbaAdensamento::tvei},
        {"textoA_2", "Tensão de Pré-Adensamento", "tvm", &AbaAdensamento::tvm},
        {"textoA_3", "Acréscimo de Tensão Vertical", "tvdelta", &AbaAdensamento::tvdelta},
        {"textoA_4", "Espessura da Camada de Solo Analisada", "ecsa", &AbaAdensamento::ecsa},
        {"textoA_5", "Índice de Vazios Inicial", "recEI", &AbaAdensamento::recEI},
        {"textoA_6", "Índice de Vazios Final", "recEF", &AbaAdensamento::recEF},
        {"textoA_7", "Índice de Compressibilidade Cc", "recCC", &AbaAdensamento::recCC},
        {"LrecCR", "Índice de Compressibilidade Cr", "recCR", &AbaAdensamento::recCR},
        {"LrecAV", "Coeficiente de Compressibilidade Av", "recAV", &AbaAdensamento::recAV},
    };
    for (int k = 0; k < 9; ++k) {
        // Rows start at 0.04 and step 0.09: row 8 sits at 0.76 and ends at 0.81, just above ResulA
        // at 0.825.
        const double y = 0.04 + 0.09 * k;
        legendas[k] = legenda(rec, QString::fromUtf8(linhas[k].legenda), Qt::AlignRight,
                              QString::fromLatin1(linhas[k].campoLegenda));
        widgets::colocar(legendas[k], relInteira(0.04, y, 0.36, 0.05));
        widgets::Entrada* e = entrada(rec, QString::fromLatin1(linhas[k].campo));
        widgets::colocar(e, relInteira(0.4, y, 0.25, 0.05));
        // Stores the new entry through the member pointer, e.g. the third row sets tvdelta, which
        // calcular15 and resetar10 read later.
        this->*linhas[k].membro = e;
    }
    selecaoPadrao(tvei);

    botaoResetar10 = botao(rec, QStringLiteral("resetar10"), QStringLiteral("Resetar"), Qt::white);
    widgets::colocar(botaoResetar10, relInteira(0.725, 0.3, 0.2, 0.0625));
    // With `this` as context, Qt drops the connection when this object is destroyed.
    connect(botaoResetar10, &QPushButton::clicked, this, [this] { resetar10(); });
    botaoCalcular15 = botao(rec, QStringLiteral("calcular15"), QStringLiteral("Calcular"), kVerde);
    widgets::colocar(botaoCalcular15, relInteira(0.725, 0.5, 0.2, 0.0625));
    connect(botaoCalcular15, &QPushButton::clicked, this, [this] { calcular15(); });

    // Auto-fill is needed for the Window colour to paint; setting all three palette groups keeps
    // white on black when the window is inactive or the label is disabled.
    ResulA = new QLabel(rec);
    ResulA->setObjectName(QStringLiteral("ResulA"));
    ResulA->setFont(estilo::font18());
    ResulA->setAlignment(Qt::AlignCenter);
    ResulA->setAutoFillBackground(true);
    QPalette p = ResulA->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, Qt::white);
        p.setColor(g, QPalette::WindowText, Qt::black);
    }
    ResulA->setPalette(p);
    widgets::colocar(ResulA, relInteira(0.1, 0.825, 0.8, 0.15));
}

void AbaAdensamento::construirTempo(QWidget* aba)
{
    rec_1 = moldura(aba, QStringLiteral("rec_1"), QStringLiteral("Recalque com o tempo"));
    widgets::colocar(rec_1, relInteira(0.5, 0, 0.5, 1));

    // The three sub-frames sit at y 0.02, 0.19 and 0.36, each 0.17 high, ending at 0.53 where the
    // canvas begins.
    CVB = moldura(rec_1, QStringLiteral("CVB"), QStringLiteral("Cálculo do Coeficiente de Adensamento"));
    widgets::colocar(CVB, relInteira(0.02, 0.02, 0.96, 0.17));
    CVB_25 = moldura(rec_1, QStringLiteral("CVB_25"), QStringLiteral("Cálculo do Tempo Correspondente ao Recalque"));
    widgets::colocar(CVB_25, relInteira(0.02, 0.19, 0.96, 0.17));
    CVB_24 = moldura(rec_1, QStringLiteral("CVB_24"),
                     QStringLiteral("Cálculo do Fator Tempo e Porcentagem de Recalque"));
    widgets::colocar(CVB_24, relInteira(0.02, 0.36, 0.96, 0.17));

    // Captions 0.15 high; entries, buttons and read-outs 0.25.
    auto titulo = [](QWidget* pai, const char* t, double x, double y, double w) {
        widgets::colocar(legenda(pai, QString::fromUtf8(t), Qt::AlignHCenter), relInteira(x, y, w, 0.15));
    };
    auto campo = [](QWidget* pai, const char* nome, double x, double y, double w) {
        widgets::Entrada* e = entrada(pai, QString::fromLatin1(nome));
        widgets::colocar(e, relInteira(x, y, w, 0.25));
        return e;
    };
    // The member-function pointer lets one lambda make and wire every Calcular and Plotar button
    // to its own handler.
    auto acao = [this](QWidget* pai, const char* nome, const char* t, double x, double y, double w,
                       void (AbaAdensamento::*operacao)()) {
        widgets::Botao* b = botao(pai, QString::fromLatin1(nome), QString::fromUtf8(t), kVerde);
        widgets::colocar(b, relInteira(x, y, w, 0.25));
        connect(b, &QPushButton::clicked, this, [this, operacao] { (this->*operacao)(); });
        return b;
    };
    auto leitura = [](QWidget* pai, const char* nome, double x, double y, double w) {
        widgets::Mostrador* m = mostrador(pai, QString::fromLatin1(nome));
        widgets::colocar(m, relInteira(x, y, w, 0.25));
        return m;
    };

    // Each sub-frame uses caption rows at 0.125 and 0.525, with the entry or read-out 0.15 below
    // its caption.
    titulo(CVB, "Índice de Vazios (e)", 0.025, 0.125, 0.3);
    recbE = campo(CVB, "recbE", 0.025, 0.275, 0.3);
    selecaoPadrao(recbE);
    titulo(CVB, "Coef. de Permeabilidade (k)", 0.36, 0.125, 0.3);
    recbK = campo(CVB, "recbK", 0.36, 0.275, 0.3);
    titulo(CVB, "Peso Esp. da Água Considerado", 0.025, 0.525, 0.3);
    recbG = campo(CVB, "recbG", 0.025, 0.675, 0.3);
    titulo(CVB, "Coef. de Compressibilidade (av)", 0.36, 0.525, 0.3);
    recbA = campo(CVB, "recbA", 0.36, 0.675, 0.3);
    botaoCalcular16 = acao(CVB, "calcular16", "Calcular", 0.725, 0.175, 0.2, &AbaAdensamento::calcular16);
    titulo(CVB, "Resultado", 0.7, 0.5, 0.25);
    resulAV = leitura(CVB, "resulAV", 0.725, 0.65, 0.2);

    titulo(CVB_25, "Coef. de Adensamento (Cv)", 0.02, 0.125, 0.3);
    reccC = campo(CVB_25, "reccC", 0.02, 0.275, 0.3);
    titulo(CVB_25, "Fator Tempo (T)", 0.36, 0.125, 0.3);
    reccT = campo(CVB_25, "reccT", 0.36, 0.275, 0.3);
    titulo(CVB_25, "Distância de Drenagem (Hd)", 0.7, 0.125, 0.275);
    reccH = campo(CVB_25, "reccH", 0.7, 0.275, 0.275);
    botaoCalcular18 = acao(CVB_25, "calcular18", "Calcular", 0.045, 0.625, 0.25, &AbaAdensamento::calcular18);
    titulo(CVB_25, "Tempo Correspondente", 0.36, 0.525, 0.3);
    tempocorr = leitura(CVB_25, "tempocorr", 0.36, 0.675, 0.3);
    botaoPlotar2 = acao(CVB_25, "plotar2", "Plotar", 0.7125, 0.625, 0.25, &AbaAdensamento::plotar2);

    titulo(CVB_24, "Coef. de Adensamento (Cv)", 0.025, 0.125, 0.3);
    recbC = campo(CVB_24, "recbC", 0.02, 0.275, 0.3);
    titulo(CVB_24, "Tempo (t)", 0.36, 0.125, 0.3);
    recbt = campo(CVB_24, "recbt", 0.36, 0.275, 0.3);
    titulo(CVB_24, "Distância de Drenagem (Hd)", 0.7, 0.125, 0.275);
    recbH = campo(CVB_24, "recbH", 0.7, 0.275, 0.275);
    botaoCalcular17 = acao(CVB_24, "calcular17", "Calcular", 0.01, 0.625, 0.15, &AbaAdensamento::calcular17);
    botaoPlotar1 = acao(CVB_24, "plotar1", "Plotar", 0.18, 0.625, 0.15, &AbaAdensamento::plotar1);
    titulo(CVB_24, "Fator Tempo", 0.36, 0.525, 0.3);
    fatortempo = leitura(CVB_24, "fatortempo", 0.36, 0.675, 0.3);
    titulo(CVB_24, "Porcentagem de Recalque", 0.7, 0.525, 0.275);
    porcentagem = leitura(CVB_24, "porcentagem", 0.7, 0.675, 0.275);

    // The plot area: a white plain widget over the lower 0.46 of the right frame, into which
    // mostrarCurva places figures.
    recalquecanvas = new QWidget(rec_1);
    recalquecanvas->setObjectName(QStringLiteral("recalquecanvas"));
    recalquecanvas->setAutoFillBackground(true);
    QPalette p = recalquecanvas->palette();
    p.setColor(QPalette::Window, Qt::white);
    recalquecanvas->setPalette(p);
    widgets::colocar(recalquecanvas, relInteira(0.01, 0.53, 0.98, 0.46));
}

void AbaAdensamento::calcular15()
{
    // The initializer order must match DadosRecalque's member order, since every field is a double
    // and a swap would still compile.
    numeros::executar("calcular15", [this] {
        const a::DadosRecalque d{valor(tvei),  valor(tvm),   valor(tvdelta), valor(ecsa), valor(recEI),
                                 valor(recEF), valor(recCC), valor(recCR),   valor(recAV)};
        ResulA->setText(texto(a::recalque(d)));
    });
}

// Clears only the left half's nine entries and its result; the right half's fields and plots are
// untouched.
void AbaAdensamento::resetar10()
{
    for (widgets::Entrada* e : {tvei, tvm, tvdelta, ecsa, recEI, recEF, recCC, recCR, recAV})
        e->clear();
    ResulA->setText(QStringLiteral(" "));
}

// Uses the four CVB entries; the resulting coefficient is shown, not copied into reccC or recbC.
void AbaAdensamento::calcular16()
{
    numeros::executar("calcular16", [this] {
        const double cv = a::coeficienteAdensamento(valor(recbE), valor(recbK), valor(recbG), valor(recbA));
        resulAV->setText(texto(a::textoCoeficiente(cv)));
    });
}

// One call yields both the time factor T and the degree U, so neither read-out can be left updated
// alone.
void AbaAdensamento::calcular17()
{
    numeros::executar("calcular17", [this] {
        // Both read-outs are written only once both values exist.
        const a::Consolidacao c = a::fatorTempo(valor(recbC), valor(recbt), valor(recbH));
        porcentagem->setText(texto(a::textoFatorOuGrau(c.U)));
        fatortempo->setText(texto(a::textoFatorOuGrau(c.T)));
    });
}

void AbaAdensamento::calcular18()
{
    numeros::executar("calcular18", [this] {
        tempocorr->setText(texto(a::textoTempo(a::tempoCorrespondente(valor(reccC), valor(reccT), valor(reccH)))));
    });
}

// Uses the same three entries as calcular17; the point is computed before any drawing, and the
// objectName is set only after mostrarCurva has stored the new figure.
void AbaAdensamento::plotar1()
{
    numeros::executar("plotar1", [this] {
        const double cv = valor(recbC), t = valor(recbt), Hd = valor(recbH);
        // A stop here leaves the plot area as it was.
        const a::Ponto ponto = a::pontoPorTempo(cv, t, Hd);
        mostrarCurva(cv, Hd, ponto, QStringLiteral("lightgray"), recalque1, recalque2);
        recalque1->setObjectName(QStringLiteral("recalque1"));
    });
}

// Same as plotar1 but from the CVB_25 entries, locating the point by time factor instead of time.
void AbaAdensamento::plotar2()
{
    numeros::executar("plotar2", [this] {
        const double cv = valor(reccC), T = valor(reccT), Hd = valor(reccH);
        const a::Ponto ponto = a::pontoPorFator(cv, T, Hd);
        mostrarCurva(cv, Hd, ponto, QStringLiteral("lightgrey"), recalque2, recalque1);
        recalque2->setObjectName(QStringLiteral("recalque2"));
    });
}

void AbaAdensamento::mostrarCurva(double cv, double Hd, const a::Ponto& ponto, const QString& corGrade,
                                  QPointer<plot::Figura>& campo, QPointer<plot::Figura>& outra)
{
    // Held by unique_ptr until embedded, so a failure while drawing discards the figure and leaves
    // the canvas unchanged.
    auto figura = std::make_unique<plot::Figura>(9, 3.5, 82.5);
    // The default margins, kept whatever the labels need.
    figura->setMargens(figura->margens());
    plot::Eixos& ax = figura->eixos();
    ax.grade(true, corGrade);
    // The curve comes in two segments, both drawn red; the marked point is a blue star labelled
    // with its percentage.
    const a::Curva curva = a::curvaRecalque(cv, Hd);
    ax.plot(curva.t1, curva.p1, QStringLiteral("r"));
    ax.plot(curva.t2, curva.p2, QStringLiteral("r"));
    ax.plot({ponto.t}, {ponto.p}, QStringLiteral("*b"));
    ax.texto(ponto.t, ponto.p, texto(a::textoPonto(ponto.p)));
    ax.rotuloX(QStringLiteral("Tempo"));
    ax.rotuloY(QStringLiteral("Porcentagem de recalque"));

    // The new figure covers both earlier ones: this button's old figure goes, the
    // other button's stays in its field, hidden underneath.
    plot::retirar(campo);
    // `outra` is null before the other button's first plot, and QPointer also goes null if that
    // figure is deleted.
    if (outra)
        outra->hide();
    // The old figure is already removed, so the field now holds only the new one.
    campo = figura.release();
    // The figure takes the top 0.875 of the canvas and its bar the remaining 0.125 below.
    plot::colocar(recalquecanvas, campo, relInteira(0, 0, 1, 0.875));
    plot::barraEm(recalquecanvas, campo, relInteira(0, 0.875, 1, 0.125));
}

}  // namespace mecanica_dos_solos
