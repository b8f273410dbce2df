/*
 * Builds the six load-case calculators of the stress-increase tab as a 3×2 grid of framed panels.
 * Each panel holds a sketch, right- or centre-aligned captions, entries, a "Calcular" button and a
 * result read-out. The constructor builds every frame first and only then connects the buttons,
 * because the connections use the member pointers the builders set. A press gathers its own
 * frame's entry texts into an acrescimo text struct and runs acrescimo::calcular inside
 * numeros::executar; the read-out is updated only when that run does not stop. Two "Ver Tabela"
 * buttons open coefficient pictures in the desktop's image viewer.
 */
#include "mecanica_dos_solos/abas/AbaAcrescimo.hpp"

#include "shell/widgets/posicao.hpp"
#include "mecanica_dos_solos/calculos/AcrescimoTensao.hpp"
#include "shell/estilo.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

#include <iostream>

namespace mecanica_dos_solos {

namespace {

using widgets::Area;
using widgets::Colocacao;

const QColor kBranco(0xff, 0xff, 0xff);
const QColor kFundoEntrada(0xfc, 0xfc, 0xfc);
// Only the background is set; the other button colours keep their defaults.
const widgets::CoresBotao kCorCalcular{.fundo = QColor(0xa0, 0xe8, 0xaa)};

// Inside a load-case frame everything is placed against the frame's whole area,
// its groove included.
using widgets::relInteira;

// Autofill is needed, or the palette's Window colour is never painted behind the widget.
void fundoBranco(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kBranco);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Every frame is a third of the tab wide and half as tall, so x in {0, 0.333, 0.666} and y in {0,
// 0.5} tile the tab; for example (0.333, 0.5) is the bottom-middle panel.
widgets::MolduraRotulo* moldura(QWidget* aba, const char* nome, const char* titulo, double x, double y)
{
    auto* f = new widgets::MolduraRotulo(QString::fromUtf8(titulo), aba);
    f->setObjectName(QString::fromLatin1(nome));
    f->setFonteTitulo(estilo::font9());
    f->setCorTitulo(Qt::black);
    f->setLarguraBorda(6);
    f->setFundo(kBranco);
    Colocacao c;
    c.relx = x;
    c.rely = y;
    c.relwidth = 0.333;
    c.relheight = 0.5;
    widgets::colocar(f, c);
    return f;
}

// The load-case sketch; a missing picture leaves the label empty (and a line on
// stderr), the calculator still works.
widgets::RotuloImagem* esboco(QWidget* f, const char* nome, const char* arquivo, Colocacao onde)
{
    auto* l = new widgets::RotuloImagem(resource_path(QString::fromLatin1(arquivo)), f);
    l->setObjectName(QString::fromLatin1(nome));
    fundoBranco(l);
    widgets::colocar(l, onde);
    return l;
}

// A fixed caption in the application default font, black on white.
QLabel* legenda(QWidget* f, const char* nome, const char* texto, Qt::Alignment alinhamento, Colocacao onde)
{
    auto* l = new QLabel(QString::fromUtf8(texto), f);
    l->setObjectName(QString::fromLatin1(nome));
    // The horizontal alignment is the caller's; vertical centring is always added.
    l->setAlignment(alinhamento | Qt::AlignVCenter);
    fundoBranco(l);
    // The text colour is set after fundoBranco, on the palette that already carries the white
    // background.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    widgets::colocar(l, onde);
    return l;
}

QLabel* legendaDireita(QWidget* f, const char* nome, const char* texto, Colocacao onde)
{
    return legenda(f, nome, texto, Qt::AlignRight, onde);
}

widgets::Entrada* entrada(QWidget* f, const char* nome, Colocacao onde)
{
    auto* e = new widgets::Entrada(f);
    e->setObjectName(QString::fromLatin1(nome));
    // The shared entry setup runs first, and the light background set afterwards is the one that
    // remains.
    pagina::configureEntry(e);
    e->setFundo(kFundoEntrada);
    widgets::colocar(e, onde);
    return e;
}

widgets::Botao* botao(QWidget* f, const char* nome, const char* texto, Colocacao onde)
{
    auto* b = new widgets::Botao(QString::fromUtf8(texto), f);
    b->setObjectName(QString::fromLatin1(nome));
    widgets::colocar(b, onde);
    return b;
}

// Only x differs between frames; every button sits at y 0.675 and is 0.225 wide and 0.1 tall.
widgets::Botao* botaoCalcular(QWidget* f, const char* nome, double x)
{
    auto* b = botao(f, nome, "Calcular", relInteira(x, 0.675, 0.225, 0.1));
    b->setFont(estilo::font12());
    b->setCores(kCorCalcular);
    return b;
}

// "Resultado" and the read-out, at the same place in every frame.
widgets::Mostrador* resultado(QWidget* f, QLabel*& rotulo, const char* nomeRotulo, const char* nomeLeitura)
{
    // The caption is handed back through the reference, and the read-out is the return value. Both
    // sit on the row at y 0.825, the caption spanning x 0.25–0.5 and the read-out 0.5–0.75.
    rotulo = legendaDireita(f, nomeRotulo, "Resultado", relInteira(0.25, 0.825, 0.25, 0.125));
    rotulo->setFont(estilo::font12());
    auto* leitura = new widgets::Mostrador(estilo::font17(), f);
    leitura->setObjectName(QString::fromLatin1(nomeLeitura));
    leitura->setAlignment(Qt::AlignCenter);
    widgets::colocar(leitura, relInteira(0.5, 0.825, 0.25, 0.125));
    return leitura;
}

std::string texto(const widgets::Entrada* e)
{
    // Converts through QString::toStdString, which yields UTF-8.
    return e->text().toStdString();
}

// One load case: the calculation on its frame's texts, written to its read-out only
// when it does not stop.
template <class Textos>
void calcularCaso(const char* handler, QLabel* leitura, const Textos& textos)
{
    // setText is inside the wrapped callable, so when acrescimo::calcular stops the read-out keeps
    // its old text; handler names the case in whatever numeros::executar reports.
    numeros::executar(handler, [&] { leitura->setText(QString::fromStdString(acrescimo::calcular(textos))); });
}

// Shows a resource picture in the desktop's image viewer, outside the window.
void mostrarImagem(const char* onde, const char* arquivo)
{
    // A missing file is reported and nothing is opened; a refusal by the desktop to open it is
    // reported separately.
    const QString caminho = resource_path(QString::fromLatin1(arquivo));
    if (!QFileInfo::exists(caminho)) {
        numeros::reportar(onde, caminho.toStdString() + " não encontrado");
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)))
        numeros::reportar(onde, "nenhum programa abriu " + caminho.toStdString());
}

}  // namespace

// Parented to the tab, so this object, and with it every connection made below, is destroyed along
// with the tab.
AbaAcrescimo::AbaAcrescimo(QWidget* aba) : QObject(aba)
{
    construirPontual(aba);
    construirRetangular(aba);
    construirCircular(aba);
    construirLinha(aba);
    construirFaixaUniforme(aba);
    construirFaixaCrescente(aba);

    // this is passed as the context object, so each connection is dropped when this object is
    // destroyed.
    connect(botaoCalcular7, &QPushButton::clicked, this, [this] { calcular7(); });
    connect(botaoCalcular8, &QPushButton::clicked, this, [this] { calcular8(); });
    connect(botaoCalcular9, &QPushButton::clicked, this, [this] { calcular9(); });
    connect(botaoCalcular10, &QPushButton::clicked, this, [this] { calcular10(); });
    connect(botaoCalcular11, &QPushButton::clicked, this, [this] { calcular11(); });
    connect(botaoCalcular12, &QPushButton::clicked, this, [this] { calcular12(); });
    connect(botaoTabelaA, &QPushButton::clicked, this, [this] { tabelaA(); });
    connect(botaoTabelaB, &QPushButton::clicked, this, [this] { tabelaB(); });
}

void AbaAcrescimo::construirPontual(QWidget* aba)
{
    // The chained assignment stores the frame in its member and in f, which every widget of this
    // case is parented to.
    QWidget* f = Labelframe12 = moldura(aba, "Labelframe12", "Carga Pontual", 0.0, 0.0);
    Label5 = esboco(f, "Label5", "ts1.png", relInteira(0.02, 0.05, 0.6, 0.725));
    Label11 = legendaDireita(f, "Label11", "Carga P", relInteira(0.625, 0.075, 0.175, 0.1));
    carga1 = entrada(f, "carga1", relInteira(0.8, 0.075, 0.175, 0.1));
    Label13 = legendaDireita(f, "Label13", "Distância x", relInteira(0.625, 0.225, 0.175, 0.1));
    xx1 = entrada(f, "xx1", relInteira(0.8, 0.225, 0.175, 0.1));
    Label14 = legendaDireita(f, "Label14", "Distância y", relInteira(0.625, 0.375, 0.175, 0.1));
    yy1 = entrada(f, "yy1", relInteira(0.8, 0.375, 0.175, 0.1));
    Label15 = legendaDireita(f, "Label15", "Profundidade", relInteira(0.625, 0.525, 0.175, 0.1));
    zz1 = entrada(f, "zz1", relInteira(0.8, 0.525, 0.175, 0.1));
    botaoCalcular7 = botaoCalcular(f, "calcular7", 0.7);
    // The read-out goes into Label17 and the caption into Label16.
    Label17 = resultado(f, Label16, "Label16", "Label17");
}

void AbaAcrescimo::construirRetangular(QWidget* aba)
{
    QWidget* f = Labelframe13 = moldura(aba, "Labelframe13", "Área Retangular Uniformemente Carregada", 0.333, 0.0);
    Label6 = esboco(f, "Label6", "ts2.png", relInteira(0.02, 0.05, 0.45, 0.75));
    // Captions sit above their entries, centred, 0.05 tall and as wide as the entry below them.
    auto centrada = [f](const char* nome, const char* texto, double x, double y) {
        return legenda(f, nome, texto, Qt::AlignHCenter, relInteira(x, y, 0.225, 0.05));
    };
    Label19 = centrada("Label19", "Carregamento q", 0.5, 0.1);
    Label20 = centrada("Label20", "Profundidade", 0.75, 0.1);
    carga2 = entrada(f, "carga2", relInteira(0.5, 0.15, 0.225, 0.1));
    zz2 = entrada(f, "zz2", relInteira(0.75, 0.15, 0.225, 0.1));
    Label21 = centrada("Label21", "Comprimento L", 0.5, 0.275);
    Label22 = centrada("Label22", "Largura B", 0.75, 0.275);
    LL2 = entrada(f, "LL2", relInteira(0.5, 0.325, 0.225, 0.1));
    BB2 = entrada(f, "BB2", relInteira(0.75, 0.325, 0.225, 0.1));
    Label23 = centrada("Label23", "Posição x", 0.5, 0.45);
    Label24 = centrada("Label24", "Posição y", 0.75, 0.45);
    xx2 = entrada(f, "xx2", relInteira(0.5, 0.5, 0.225, 0.1));
    yy2 = entrada(f, "yy2", relInteira(0.75, 0.5, 0.225, 0.1));
    // The button is placed at 0.625 here rather than 0.7.
    botaoCalcular8 = botaoCalcular(f, "calcular8", 0.625);
    Label26 = resultado(f, Label25, "Label25", "Label26");
}

void AbaAcrescimo::construirCircular(QWidget* aba)
{
    QWidget* f = Labelframe14 = moldura(aba, "Labelframe14", "Área Circular Uniformemente Carregada", 0.666, 0.0);
    Label7 = esboco(f, "Label7", "ts3.png", relInteira(0.02, 0.05, 0.5, 0.725));
    Label28 = legendaDireita(f, "Label28", "Carregamento q", relInteira(0.5, 0.15, 0.25, 0.1));
    carga3 = entrada(f, "carga3", relInteira(0.75, 0.15, 0.225, 0.1));
    Label29 = legendaDireita(f, "Label29", "A", relInteira(0.55, 0.325, 0.2, 0.1));
    AA3 = entrada(f, "AA3", relInteira(0.75, 0.325, 0.225, 0.1));
    Label30 = legendaDireita(f, "Label30", "B", relInteira(0.55, 0.5, 0.2, 0.1));
    BB3 = entrada(f, "BB3", relInteira(0.75, 0.5, 0.225, 0.1));
    // Created after the captions, so they lie over "A" and "B"; the right-aligned
    // letters stay visible between each button and its entry.
    botaoTabelaB = botao(f, "tabelaB", "Ver Tabela", relInteira(0.55, 0.51, 0.15, 0.08));
    // Each button overlaps the left part of its entry row (0.325–0.425 for A, 0.5–0.6 for B) at a
    // slightly smaller height.
    botaoTabelaA = botao(f, "tabelaA", "Ver Tabela", relInteira(0.55, 0.335, 0.15, 0.08));
    botaoCalcular9 = botaoCalcular(f, "calcular9", 0.625);
    Label41 = resultado(f, Label40, "Label40", "Label41");
}

void AbaAcrescimo::construirLinha(QWidget* aba)
{
    QWidget* f = Labelframe15 = moldura(aba, "Labelframe15", "Linha Infinita de Carga", 0.0, 0.5);
    Label8 = esboco(f, "Label8", "ts4.png", relInteira(0.02, 0.05, 0.525, 0.725));
    Label42 = legendaDireita(f, "Label42", "Carregamento q", relInteira(0.525, 0.075, 0.25, 0.1));
    carga4 = entrada(f, "carga4", relInteira(0.775, 0.075, 0.2, 0.1));
    Label43 = legendaDireita(f, "Label43", "Ângulo α", relInteira(0.575, 0.225, 0.2, 0.1));
    aa4 = entrada(f, "aa4", relInteira(0.775, 0.225, 0.2, 0.1));
    Label44 = legendaDireita(f, "Label44", "Distância x", relInteira(0.575, 0.375, 0.2, 0.1));
    xx4 = entrada(f, "xx4", relInteira(0.775, 0.375, 0.2, 0.1));
    Label45 = legendaDireita(f, "Label45", "Profundidade", relInteira(0.575, 0.525, 0.2, 0.1));
    zz4 = entrada(f, "zz4", relInteira(0.775, 0.525, 0.2, 0.1));
    botaoCalcular10 = botaoCalcular(f, "calcular10", 0.7);
    Label47 = resultado(f, Label46, "Label46", "Label47");
}

void AbaAcrescimo::construirFaixaUniforme(QWidget* aba)
{
    QWidget* f = Labelframe16 = moldura(aba, "Labelframe16", "Faixa Infinita de Carga Vertical Uniforme", 0.333, 0.5);
    Label9 = esboco(f, "Label9", "ts5.png", relInteira(0.02, 0.05, 0.55, 0.675));
    Label49 = legendaDireita(f, "Label49", "Carga q", relInteira(0.6, 0.075, 0.175, 0.1));
    carga5 = entrada(f, "carga5", relInteira(0.775, 0.075, 0.2, 0.1));
    Label50 = legendaDireita(f, "Label50", "Largura B", relInteira(0.6, 0.225, 0.175, 0.1));
    BB5 = entrada(f, "BB5", relInteira(0.775, 0.225, 0.2, 0.1));
    Label51 = legendaDireita(f, "Label51", "Distância x", relInteira(0.6, 0.375, 0.175, 0.1));
    xx5 = entrada(f, "xx5", relInteira(0.775, 0.375, 0.2, 0.1));
    Label52 = legendaDireita(f, "Label52", "Profundidade", relInteira(0.6, 0.525, 0.175, 0.1));
    zz5 = entrada(f, "zz5", relInteira(0.775, 0.525, 0.2, 0.1));
    botaoCalcular11 = botaoCalcular(f, "calcular11", 0.7);
    Label54 = resultado(f, Label53, "Label53", "Label54");
}

void AbaAcrescimo::construirFaixaCrescente(QWidget* aba)
{
    QWidget* f = Labelframe17 = moldura(aba, "Labelframe17", "Faixa Infinita de Carga Vertical Crescente", 0.666, 0.5);
    Label10 = esboco(f, "Label10", "ts6.png", relInteira(0.02, 0.05, 0.625, 0.7));
    Label56 = legendaDireita(f, "Label56", "Carga q", relInteira(0.65, 0.05, 0.15, 0.1));
    carga6 = entrada(f, "carga6", relInteira(0.8, 0.05, 0.175, 0.1));
    Label57 = legendaDireita(f, "Label57", "Posição x", relInteira(0.65, 0.175, 0.15, 0.1));
    xx6 = entrada(f, "xx6", relInteira(0.8, 0.175, 0.175, 0.1));
    Label58 = legendaDireita(f, "Label58", "Largura B", relInteira(0.65, 0.3, 0.15, 0.1));
    BB6 = entrada(f, "BB6", relInteira(0.8, 0.3, 0.175, 0.1));
    Label59 = legendaDireita(f, "Label59", "Ângulo α", relInteira(0.65, 0.425, 0.15, 0.1));
    aa6 = entrada(f, "aa6", relInteira(0.8, 0.425, 0.175, 0.1));
    Label60 = legendaDireita(f, "Label60", "Ângulo δ", relInteira(0.65, 0.55, 0.15, 0.1));
    dd6 = entrada(f, "dd6", relInteira(0.8, 0.55, 0.175, 0.1));
    botaoCalcular12 = botaoCalcular(f, "calcular12", 0.725);
    Label62 = resultado(f, Label61, "Label61", "Label62");
}

// Each calculation reads its own frame's entries and writes only its read-out; a
// stop (bad number, zero divisor, overflow) leaves the read-out as it was.

void AbaAcrescimo::calcular7()
{
    // The struct takes the entries in the order load, x, y, depth.
    calcularCaso("calcular7", Label17, acrescimo::TextosPontual{texto(carga1), texto(xx1), texto(yy1), texto(zz1)});
}

void AbaAcrescimo::calcular8()
{
    // The field order is load, x, y, depth, L, B, which is not the order the entries appear on
    // screen.
    calcularCaso("calcular8", Label26,
                 acrescimo::TextosRetangular{texto(carga2), texto(xx2), texto(yy2), texto(zz2), texto(LL2),
                                             texto(BB2)});
}

void AbaAcrescimo::calcular9()
{
    // Only the load and the two "A" and "B" entries feed this case.
    calcularCaso("calcular9", Label41, acrescimo::TextosCircular{texto(carga3), texto(AA3), texto(BB3)});
}

void AbaAcrescimo::calcular10()
{
    calcularCaso("calcular10", Label47, acrescimo::TextosLinha{texto(carga4), texto(aa4), texto(xx4), texto(zz4)});
}

void AbaAcrescimo::calcular11()
{
    // The field order is load, width B, x, depth.
    calcularCaso("calcular11", Label54,
                 acrescimo::TextosFaixaUniforme{texto(carga5), texto(BB5), texto(xx5), texto(zz5)});
}

void AbaAcrescimo::calcular12()
{
    // The field order follows the screen order: load, x, B, α, δ.
    calcularCaso("calcular12", Label62,
                 acrescimo::TextosFaixaCrescente{texto(carga6), texto(xx6), texto(BB6), texto(aa6), texto(dd6)});
}

void AbaAcrescimo::tabelaA()
{
    // The handler name identifies which button a missing-file or viewer report came from.
    mostrarImagem("tabelaA", "tabcoefA.png");
}

void AbaAcrescimo::tabelaB()
{
    mostrarImagem("tabelaB", "tabcoefB.png");
}

}  // namespace mecanica_dos_solos
