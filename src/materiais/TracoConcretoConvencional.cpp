/*
 * Builds the conventional concrete mix page in a tab of the materials notebook and wires its
 * Calcular button. Criar takes a page skeleton from pagina::criarEsqueleto and fills its input
 * area with five groups of entries and editable lists in two rows. It then lays out the results,
 * with the unit-mix label on the left and the quantities for one cement bag on the right. On a
 * click, a lambda reads every field as raw text, builds the Areia, Brita, Cimento, Concreto and
 * Padiola models, and runs calcular inside numeros::executar. calcular hands calcularTraco one
 * label setter per result. Criar is reparented to its tab, so the tab owns it.
 */
#include "materiais/TracoConcretoConvencional.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iostream>

#include "materiais/util/calculos/TracoConcreto.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/widgets/lista.hpp"

namespace materiais {

namespace {

// The background of every result frame and label, so the result area reads as one white block.
const QColor branco{0xff, 0xff, 0xff};

// Without setAutoFillBackground a plain QWidget or QLabel does not paint its Window colour and
// stays transparent over its parent.
void pintarFundo(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The font for result captions that are flagged as bold.
QFont helvetica12Negrito()
{
    QFont f(QStringLiteral("Helvetica"), 12);
    f.setBold(true);
    return f;
}

// The object name lets the page tests find the frame with findChild.
QWidget* quadroBranco(QWidget* pai, const char* nome)
{
    auto* w = new QWidget(pai);
    w->setObjectName(QString::fromLatin1(nome));
    pintarFundo(w, branco);
    return w;
}

// Captions are plain text, so a markup-like caption is shown as it is.
QLabel* legendaBranca(const QString& texto, QWidget* pai, bool negrito)
{
    auto* l = new QLabel(texto, pai);
    l->setTextFormat(Qt::PlainText);
    if (negrito)
        l->setFont(helvetica12Negrito());
    pintarFundo(l, branco);
    return l;
}

// A result label: ridge border of 1 px on white, text centred. Typed texts end up in
// these labels, so they are never read as rich text. An empty label keeps the height
// of one line.
QLabel* valor(const QString& inicial, QWidget* pai, const char* nome)
{
    auto* l = new QLabel(inicial, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Raised);
    l->setLineWidth(1);
    l->setMidLineWidth(0);
    pintarFundo(l, branco);
    // The frame width is counted twice, once for the top and once for the bottom; the extra 2 px
    // gives room around the text.
    l->setMinimumHeight(l->fontMetrics().height() + 2 * l->frameWidth() + 2);
    return l;
}

// An input group of the page: a label frame with a grid of caption and control rows.
widgets::MolduraRotulo* grupo(const QString& titulo, QWidget* pai, const char* nome, QGridLayout*& grade)
{
    auto* f = new widgets::MolduraRotulo(titulo, pai);
    f->setObjectName(QString::fromLatin1(nome));
    pagina::configureFrameDados(f);
    grade = new QGridLayout(f);
    grade->setSpacing(0);
    // A group taller than its rows (its neighbour in the row has more of them) keeps
    // them together at its top left.
    grade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return f;
}

widgets::Entrada* entrada(QWidget* pai, const char* nome)
{
    auto* e = new widgets::Entrada(pai);
    e->setObjectName(QString::fromLatin1(nome));
    pagina::configureEntry(e);
    return e;
}

// Clearing the shown text after addItems leaves the list blank instead of showing its first item.
// A class must therefore be typed or picked, and a blank class falls back to sd 4.
widgets::Lista* lista(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new widgets::Lista(widgets::Lista::Modo::Editavel, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setTexto(QString());
    return c;
}

// The text is passed untrimmed; parsing and rejecting it is left to the models and the
// calculation.
std::string texto(const widgets::Entrada* e)
{
    return e->text().toStdString();
}

}  // namespace

double sdDaClasse(const QString& classe)
{
    if (classe == QStringLiteral("B (sd=5.5)"))
        return 5.5;
    if (classe == QStringLiteral("C (sd=7)"))
        return 7;
    return 4;  // "A (sd=4)" and any other text
}

void calcular(const Areia& areia, const Brita& brita, const Cimento& cimento, const Concreto& concreto,
              const Padiola& padiola, QLabel* text_traco_medio, QLabel* text_qtd_dimp_valor,
              QLabel* text_qtd_brita_valor, QLabel* text_qtd_areia_valor, QLabel* text_qtd_agua_valor)
{
    // For each label, para returns a closure that keeps the label pointer and writes a std::string
    // into it.
    auto para = [](QLabel* rotulo) {
        return [rotulo](const std::string& t) { rotulo->setText(QString::fromStdString(t)); };
    };
    // SaidaTraco takes its setters in the order unit mix, box, sand, coarse aggregate, water. That
    // differs from this function's parameters, where brita comes before areia, so swapping them
    // would write sand and gravel into each other's labels.
    const SaidaTraco saida{para(text_traco_medio), para(text_qtd_dimp_valor), para(text_qtd_areia_valor),
                           para(text_qtd_brita_valor), para(text_qtd_agua_valor)};
    // calcularTraco's log goes to standard output; the page tests read "Areia: 2.6" from it.
    calcularTraco(areia, brita, cimento, concreto, padiola, saida, std::cout);
}

Criar::Criar(QTabWidget* TNotebook1)
{
    pagina::Variante v;
    // Index 0 makes this the first tab. The padded title is the tab text, which the tests compare
    // exactly.
    v.indice = 0;
    v.titulo = QStringLiteral("   Traço de concreto convencional   ");
    v.cabecalho = QString();
    v.dados = pagina::DisposicaoDados::Natural;
    v.padDadosVertical = 20;
    v.espacadores = true;
    v.espacoEspacador = 10;
    v.resultadoBranco = true;
    v.linhasTexto = 0;
    const pagina::Esqueleto s = pagina::criarEsqueleto(TNotebook1, v);
    frame_principal = s.frame_principal;
    // Both fields point to the same tab widget.
    TNotebook1_t0 = s.frame_principal;
    // Unique among the window's widgets: the discipline frame is frame_principal.
    TNotebook1_t0->setObjectName(QStringLiteral("TNotebook1_t0"));
    tela_dados = s.tela_dados;
    botao_calcular = s.botao_calcular;
    frame_resultados = s.frame_resultados;
    // creatViewTracoConcreto keeps no pointer, so this parent is the only owner: the page object
    // is deleted with its tab.
    setParent(frame_principal);  // the page object lives as long as its tab

    // ---- inputs: two rows of groups ------------------------------------------
    // Both rows keep their natural width, so their columns never share spare room
    // (an empty column stays empty).
    s.grade->setSpacing(0);
    frame1 = new QWidget(s.conteudo);
    frame1->setObjectName(QStringLiteral("frame1"));
    auto* g1 = new QGridLayout(frame1);
    g1->setContentsMargins(20, 0, 20, 0);
    g1->setSpacing(0);
    // frame1 takes row 0 and frame2 row 1 of the skeleton grid, each centred at its natural width.
    s.grade->addWidget(frame1, 0, 0, Qt::AlignHCenter);

    frame2 = new QWidget(s.conteudo);
    frame2->setObjectName(QStringLiteral("frame2"));
    auto* g2 = new QGridLayout(frame2);
    g2->setContentsMargins(10, 10, 10, 10);
    g2->setSpacing(0);
    s.grade->addWidget(frame2, 1, 0, Qt::AlignHCenter);

    // Each grupo call overwrites g, so a group's rows must be added right after the group is
    // created and before the next one.
    QGridLayout* g = nullptr;
    frame_areia = grupo(QStringLiteral("Dados da areia"), frame1, "frame_areia", g);
    g1->addWidget(frame_areia, 0, 0);
    entry_modulo_finura_areia = entrada(frame_areia, "entry_modulo_finura_areia");
    // Empty rows of a zero-spacing QGridLayout take no height, so the skipped rows in the
    // coarse-aggregate and cement groups leave no gap.
    pagina::linhaDeEntrada(g, 1, pagina::legenda(QStringLiteral("Módulo de finura"), frame_areia), entry_modulo_finura_areia);
    entry_massa_unitaria_areia = entrada(frame_areia, "entry_massa_unitaria_areia");
    pagina::linhaDeEntrada(g, 2, pagina::legenda(QStringLiteral("Massa unitária (kg/m³)"), frame_areia), entry_massa_unitaria_areia);
    entry_umidade_areia = entrada(frame_areia, "entry_umidade_areia");
    pagina::linhaDeEntrada(g, 3, pagina::legenda(QStringLiteral("Umidade (%)"), frame_areia), entry_umidade_areia);
    entry_massa_especifica_areia = entrada(frame_areia, "entry_massa_especifica_areia");
    pagina::linhaDeEntrada(g, 4, pagina::legenda(QStringLiteral("Massa específica (kg/m³)"), frame_areia), entry_massa_especifica_areia);

    frame_brita = grupo(QStringLiteral("Dados do agregado graúdo (Brita)"), frame1, "frame_brita", g);
    g1->addWidget(frame_brita, 0, 1);
    entry_massa_unitaria_brita = entrada(frame_brita, "entry_massa_unitaria_brita");
    pagina::linhaDeEntrada(g, 1, pagina::legenda(QStringLiteral("Massa unitária (kg/m³)"), frame_brita), entry_massa_unitaria_brita);
    entry_diametro_brita = entrada(frame_brita, "entry_diametro_brita");
    pagina::linhaDeEntrada(g, 2, pagina::legenda(QStringLiteral("Diâmetro máximo da brita (mm)"), frame_brita), entry_diametro_brita);
    entry_massa_especifica_brita = entrada(frame_brita, "entry_massa_especifica_brita");
    pagina::linhaDeEntrada(g, 4, pagina::legenda(QStringLiteral("Massa específica (kg/m³)"), frame_brita), entry_massa_especifica_brita);

    frame_cimento = grupo(QStringLiteral("Dados do cimento"), frame1, "frame_cimento", g);
    // Column 2 stays empty and takes no width, so the cement group sits right after the
    // coarse-aggregate group.
    g1->addWidget(frame_cimento, 0, 3);
    combo_resistencia_28_cimento = lista(frame_cimento, "combo_resistencia_28_cimento",
                                         {"26", "29", "32", "35", "38", "41", "44"});
    pagina::linhaDeEntrada(g, 2, pagina::legenda(QStringLiteral("Resistência aos 28 dias (MPa)"), frame_cimento), combo_resistencia_28_cimento);
    entry_massa_especifica_cimento = entrada(frame_cimento, "entry_massa_especifica_cimento");
    pagina::linhaDeEntrada(g, 3, pagina::legenda(QStringLiteral("Massa específica (kg/m³)"), frame_cimento), entry_massa_especifica_cimento);

    frame_concreto = grupo(QStringLiteral("Dados do concreto"), frame2, "frame_concreto", g);
    g2->addWidget(frame_concreto, 0, 0);
    combo_classe = lista(frame_concreto, "combo_classe", {"A (sd=4)", "B (sd=5.5)", "C (sd=7)"});
    pagina::linhaDeEntrada(g, 0, pagina::legenda(QStringLiteral("Classe/condição"), frame_concreto), combo_classe);
    entry_resistencia_concreto_28 = entrada(frame_concreto, "entry_resistencia_concreto_28");
    pagina::linhaDeEntrada(g, 1, pagina::legenda(QStringLiteral("Resistência aos 28 dias (MPa)"), frame_concreto), entry_resistencia_concreto_28);
    entry_abatimento_concreto = entrada(frame_concreto, "entry_abatimento_concreto");
    pagina::linhaDeEntrada(g, 2, pagina::legenda(QStringLiteral("Abatimento (mm)"), frame_concreto), entry_abatimento_concreto);

    frame_padiola = grupo(QStringLiteral("Dimensões da padiola"), frame2, "frame_padiola", g);
    g2->addWidget(frame_padiola, 0, 1);
    entry_largura_padiola = new widgets::Entrada(frame_padiola);
    entry_largura_padiola->setObjectName(QStringLiteral("entry_largura_padiola"));
    // configureEntry's own grid step puts it at row 1, column 1: beside its caption.
    pagina::configureEntry(entry_largura_padiola, g);
    // With nullptr only the caption goes into row 1; the entry was already placed by
    // configureEntry.
    pagina::linhaDeEntrada(g, 1, pagina::legenda(QStringLiteral("Largura (cm)"), frame_padiola), nullptr);
    entry_comprimento_padiola = entrada(frame_padiola, "entry_comprimento_padiola");
    pagina::linhaDeEntrada(g, 2, pagina::legenda(QStringLiteral("Comprimento (cm)"), frame_padiola), entry_comprimento_padiola);
    entry_altura_padiola = entrada(frame_padiola, "entry_altura_padiola");
    pagina::linhaDeEntrada(g, 3, pagina::legenda(QStringLiteral("Altura (cm)"), frame_padiola), entry_altura_padiola);

    // ---- results ------------------------------------------------------------------
    auto* gr = new QGridLayout();
    gr->setContentsMargins(0, 0, 0, 0);
    gr->setSpacing(0);
    gr->setRowStretch(0, 1);
    gr->setRowStretch(2, 1);
    // Columns 0 and 2 hold the two result halves and share spare width equally; column 1 holds the
    // separator at its natural width.
    gr->setColumnStretch(0, 1);
    gr->setColumnStretch(2, 1);
    s.layout_resultados->insertLayout(0, gr, 1);

    frame_traco_medio = quadroBranco(frame_resultados, "frame_traco_medio");
    auto* vm = new QVBoxLayout(frame_traco_medio);
    vm->setContentsMargins(10, 5, 10, 5);
    vm->setSpacing(0);
    auto* legendaTraco = legendaBranca(QStringLiteral("Traço médio "), frame_traco_medio, true);
    legendaTraco->setAlignment(Qt::AlignCenter);
    vm->addWidget(legendaTraco);
    vm->addSpacing(5);
    // The unit-mix label starts as "1:", which the page tests expect before any calculation.
    text_traco_medio = valor(QStringLiteral("1:"), frame_traco_medio, "text_traco_medio");
    vm->addWidget(text_traco_medio);
    vm->addSpacing(5);
    vm->addStretch(1);
    gr->addWidget(frame_traco_medio, 0, 0);

    // The separator sits in a white holder with 5 px margins so the sunken line has white around
    // it. It spans two grid rows.
    auto* suporteSeparador = quadroBranco(frame_resultados, "suporte_separador");
    auto* vs = new QVBoxLayout(suporteSeparador);
    vs->setContentsMargins(5, 5, 5, 5);
    separador = new QFrame(suporteSeparador);
    separador->setObjectName(QStringLiteral("separador"));
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    vs->addWidget(separador);
    gr->addWidget(suporteSeparador, 0, 1, 2, 1);

    frame_traco_padiola = quadroBranco(frame_resultados, "frame_traco_padiola");
    auto* vp = new QVBoxLayout(frame_traco_padiola);
    vp->setContentsMargins(10, 5, 10, 5);
    vp->setSpacing(0);
    vp->addWidget(legendaBranca(QStringLiteral("Traço para um saco de cimento de 50kg"), frame_traco_padiola, true), 0,
                  Qt::AlignHCenter);
    frame_reslt_traco_padiola = quadroBranco(frame_traco_padiola, "frame_reslt_traco_padiola");
    // Stretch 1 with vertical centring keeps the quantity grid in the middle of the space below
    // its caption.
    vp->addWidget(frame_reslt_traco_padiola, 1, Qt::AlignVCenter);
    gr->addWidget(frame_traco_padiola, 0, 2);

    auto* gq = new QGridLayout(frame_reslt_traco_padiola);
    gq->setContentsMargins(0, 5, 0, 5);
    gq->setHorizontalSpacing(0);
    gq->setVerticalSpacing(10);
    // Only the value column stretches, so captions keep their width and values take the rest.
    gq->setColumnStretch(1, 1);
    struct Linha {
        const char* legenda;
        bool negrito;
        // A pointer to the Criar field: the loop stores each new label there, where getdados and
        // the tests find it.
        QLabel** rotulo;
        const char* nome;
        QString inicial;
    };
    const Linha linhas[] = {
        {"*Dimensões da padiola:", false, &text_qtd_dimp_valor, "text_qtd_dimp_valor", QStringLiteral("  ")},
        {"Brita:", true, &text_qtd_brita_valor, "text_qtd_brita_valor", QString()},
        {"Areia:", true, &text_qtd_areia_valor, "text_qtd_areia_valor", QString()},
        {"Água:", true, &text_qtd_agua_valor, "text_qtd_agua_valor", QString()},
    };
    // Rows start at 1, leaving row 0 of this grid unused.
    int linha = 1;
    for (const Linha& l : linhas) {
        gq->addWidget(legendaBranca(QString::fromUtf8(l.legenda), frame_reslt_traco_padiola, l.negrito), linha, 0,
                      Qt::AlignCenter);
        *l.rotulo = valor(l.inicial, frame_reslt_traco_padiola, l.nome);
        gq->addWidget(*l.rotulo, linha, 1);
        ++linha;
    }

    // ---- "Calcular" ---------------------------------------------------------------
    auto getdados = [this] {
        // Areia takes its texts in the order specific mass, fineness modulus, moisture, unit mass,
        // which is not the order of the entries on the page.
        const Areia areia(texto(entry_massa_especifica_areia), texto(entry_modulo_finura_areia),
                          texto(entry_umidade_areia), texto(entry_massa_unitaria_areia));
        const Brita brita(texto(entry_massa_especifica_brita), texto(entry_massa_unitaria_brita),
                          texto(entry_diametro_brita));
        const Cimento cimento(texto(entry_massa_especifica_cimento),
                              combo_resistencia_28_cimento->texto().toStdString());
        const Concreto concreto(sdDaClasse(combo_classe->texto()), texto(entry_resistencia_concreto_28),
                                texto(entry_abatimento_concreto));
        const Padiola padiola(texto(entry_largura_padiola), texto(entry_comprimento_padiola),
                              texto(entry_altura_padiola));
        // The operation name "calcular" appears in the one-line report that the page tests read
        // from standard error when the calculation fails.
        numeros::executar("calcular", [&] {
            calcular(areia, brita, cimento, concreto, padiola, text_traco_medio, text_qtd_dimp_valor,
                     text_qtd_brita_valor, text_qtd_areia_valor, text_qtd_agua_valor);
        });
    };
    // With this as context, the connection is dropped when the page object goes away with its tab.
    connect(botao_calcular, &QPushButton::clicked, this, getdados);
}

void creatViewTracoConcreto(QTabWidget* TNotebook1)
{
    new Criar(TNotebook1);
}

}  // namespace materiais
