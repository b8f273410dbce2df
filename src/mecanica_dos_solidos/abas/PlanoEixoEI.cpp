/*
 * Builds, wires, reads and clears the widget layout shared by the axial-load and torsion tabs. The
 * layout holds a results frame with Calcular, Resetar and a read-only text box, a white canvas for
 * the figure, a frame of ten segment rows and a frame of ten load rows. A tab calls construirPlano
 * once, passing a callback that adds its own load entries, then ligarPlano to route clicks to its
 * handlers. Functions taking a row use 0-based indices. mostrarCalculo retires the old figure,
 * draws the new shapes with desenharNoCanvas and writes the reactions with escreverTexto.
 */
#include "mecanica_dos_solidos/abas/PlanoEixoEI.hpp"

#include "shell/widgets/posicao.hpp"

#include "shell/estilo.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/texto.hpp"

#include <QLabel>

#include <memory>

namespace mecanica_dos_solidos {

namespace {

using widgets::Area;
using widgets::rel;

// Shorthand for a relative placement with both {} arguments left empty; Interna is the area unless
// a call passes Inteira.
void colocar(QWidget* w, double x, double y, double largura, double altura, Area area = Area::Interna)
{
    widgets::colocar(w, rel(x, y, largura, altura, {}, {}, area));
}

// Rows are not evenly spaced: number and check box, then load entries.
constexpr double kYNumero[10] = {0.04, 0.13, 0.23, 0.32, 0.42, 0.52, 0.61, 0.71, 0.81, 0.90};
// Read through yEntradaCarga, so k must lie in 0..9.
constexpr double kYEntradaCarga[10] = {0.105, 0.195, 0.28, 0.37, 0.46, 0.55, 0.635, 0.725, 0.815, 0.90};

const widgets::CoresBotao kCorAcao{.fundo = QColor(0xff, 0xa3, 0xaf)};
const widgets::CoresBotao kCorReset{.fundo = QColor(0xff, 0xff, 0xff)};

// Disabled text turns grey, so labels and check boxes show when they are off.
void corDeTexto(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, estilo::_bgcolor);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xa3, 0xa3, 0xa3));
    w->setPalette(p);
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    corDeTexto(l);
    return l;
}

widgets::MolduraRotulo* moldura(QWidget* aba, const QString& nome, const QString& titulo)
{
    auto* f = new widgets::MolduraRotulo(titulo, aba);
    f->setObjectName(nome);
    f->setFonteTitulo(estilo::font9());
    f->setCorTitulo(Qt::black);
    f->setFundo(estilo::_bgcolor);
    return f;
}

widgets::Botao* botao(QWidget* pai, const QString& nome, const QString& texto, const widgets::CoresBotao& cores)
{
    auto* b = new widgets::Botao(texto, pai);
    b->setObjectName(nome);
    b->setFont(estilo::font11());
    b->setCores(cores);
    return b;
}

// Editable list opened on its first item; itens must not be empty, since first() is called on it.
widgets::Lista* lista(QWidget* pai, const QString& nome, const QStringList& itens)
{
    auto* l = new widgets::Lista(widgets::Lista::Modo::Editavel, pai);
    l->setObjectName(nome);
    l->addItems(itens);
    l->setTexto(itens.first());
    return l;
}

}  // namespace

double yEntradaCarga(int k)
{
    return kYEntradaCarga[k];
}

// Every entry built here has height 0.085, is placed over the parent's whole area, stays out of
// the Tab order and starts enabled only when habilitada is true.
widgets::Entrada* entradaEixo(QWidget* pai, const QString& nome, double x, double y, double largura, bool habilitada)
{
    auto* e = new widgets::Entrada(pai);
    e->setObjectName(nome);
    pagina::configureEntry(e);
    e->setFocoPorTab(false);
    e->setEnabled(habilitada);
    colocar(e, x, y, largura, 0.085, Area::Inteira);
    return e;
}

// Steps run in this order: results frame, canvas, segment frame, type lists, the tab's own load
// entries, sign lists, then headers. The callback gets the load frame after the type lists exist
// and before the sign lists do.
PlanoEixoEI construirPlano(QWidget* aba, const NomesPlano& nomes,
                           const std::function<void(widgets::MolduraRotulo*)>& entradasDeCarga)
{
    PlanoEixoEI p;
    const Area inteira = Area::Inteira;

    p.resultados = moldura(aba, nomes.resultados, QStringLiteral("Resultados"));
    // Results take the left 0.2 of the width below y = 0.4 and the canvas the other 0.8; segments
    // and loads split the top 0.4 into widths 0.575 and 0.425.
    colocar(p.resultados, 0.0, 0.4, 0.2, 0.6);
    p.calcular = botao(p.resultados, nomes.calcular, QStringLiteral("Calcular"), kCorAcao);
    colocar(p.calcular, 0.065, 0.07, 0.375, 0.075, inteira);
    p.resetar = botao(p.resultados, nomes.resetar, QStringLiteral("Resetar"), kCorReset);
    colocar(p.resetar, 0.535, 0.07, 0.375, 0.075, inteira);
    p.texto = new widgets::ScrolledText(p.resultados);
    p.texto->setObjectName(nomes.texto);
    QFont f = estilo::font12();
    // Marking every property as resolved keeps the text box's font from being merged with its
    // parent's.
    f.setResolveMask(QFont::AllPropertiesResolved);
    p.texto->setFont(f);
    p.texto->setLineWidth(2);
    // Disabled keeps the user from typing; apagarTexto and escreverTexto switch it to Normal only
    // while they edit.
    p.texto->setEstado(widgets::Estado::Desabilitado);
    colocar(p.texto, 0.065, 0.175, 0.85, 0.79, inteira);

    // Only hosts the embedded figure: white, ridged border.
    p.canvas = new widgets::MolduraRotulo(QString(), aba);
    p.canvas->setObjectName(nomes.canvas);
    p.canvas->setRelevo(widgets::MolduraRotulo::Relevo::Crista);
    p.canvas->setLarguraBorda(2);
    p.canvas->setFundo(Qt::white);
    colocar(p.canvas, 0.2, 0.4, 0.8, 0.6);

    p.barras = moldura(aba, nomes.barras, QStringLiteral("Barras"));
    colocar(p.barras, 0.0, 0.0, 0.575, 0.4);
    for (int i = 0; i < eixos::kSegmentos; ++i) {
        const QString n = QString::number(i + 1);
        p.numero[i] = rotulo(p.barras, QStringLiteral("numero") + n + nomes.sufixo, n);
        p.numero[i]->setFont(estilo::font13());
        colocar(p.numero[i], 0.0, kYNumero[i], i < 5 ? 0.05 : 0.045, 0.09);
        p.v[i] = new widgets::Caixa(QString(), p.barras);
        p.v[i]->setObjectName(QStringLiteral("v%1").arg(21 + i) + nomes.sufixo);
        corDeTexto(p.v[i]);
        colocar(p.v[i], 0.955, kYNumero[i], 0.045, 0.09);
        for (int c = 0; c < 5; ++c) {
            // Entry names are the letter followed by 12 + 5i + c: row 0 gets 12..16, row 1 gets
            // 17..21 and row 9 gets 57..61, so load entries start at 62. All segment entries start
            // disabled until their check box is ticked.
            const QString nome = QString(nomes.letraEntrada) + QString::number(12 + 5 * i + c);
            p.segmento[i][c] = entradaEixo(p.barras, nome, 0.05 + 0.18 * c, 0.09 * (i + 1), 0.18, false);
        }
    }

    p.cargas = moldura(aba, nomes.cargas, QStringLiteral("Carregamentos"));
    colocar(p.cargas, 0.575, 0.0, 0.425, 0.4);
    for (int k = 0; k < eixos::kCargas; ++k) {
        // Type lists are Combobox1..10 and sign lists Combobox11..20, each with the tab's suffix;
        // row k sits at y = 0.05 + 0.095k, so row 9 is at 0.905.
        p.tipo[k] = lista(p.cargas, QStringLiteral("Combobox%1").arg(k + 1) + nomes.sufixo, nomes.tipos);
        colocar(p.tipo[k], 0.0, 0.05 + 0.095 * k, 0.1, 0.085);
    }
    entradasDeCarga(p.cargas);
    const QStringList sinais{QStringLiteral("Positivo"), QStringLiteral("Negativo")};
    for (int k = 0; k < eixos::kCargas; ++k) {
        p.sinal[k] = lista(p.cargas, QStringLiteral("Combobox%1").arg(k + 11) + nomes.sufixo, sinais);
        colocar(p.sinal[k], 0.9, 0.05 + 0.095 * k, 0.1, 0.085);
    }

    // Segment heads reach above the frame's inside, into its caption band.
    for (const Cabecalho& c : nomes.cabecalhosBarras) {
        // Created last, the heads are stacked above the sibling widgets created earlier in the
        // same frame.
        p.cabecalhos.push_back(rotulo(p.barras, c.nome, c.texto));
        colocar(p.cabecalhos.back(), c.x, -0.02, c.largura, 0.04);
    }
    for (const Cabecalho& c : nomes.cabecalhosCargas) {
        p.cabecalhos.push_back(rotulo(p.cargas, c.nome, c.texto));
        colocar(p.cabecalhos.back(), c.x, 0.0, c.largura, 0.045);
    }
    return p;
}

void aplicarCaixa(const PlanoEixoEI& plano, int linha)
{
    // linha is 0-based. Unticking empties the row; ticking only enables it, and its entries stay
    // empty.
    const bool marcada = plano.v[linha]->isChecked();
    for (widgets::Entrada* e : plano.segmento[linha]) {
        // Cleared first: a disabled entry ignores the clear.
        if (!marcada)
            e->clear();
        e->setEnabled(marcada);
    }
}

void ligarPlano(QObject* dono, const PlanoEixoEI& plano, const AcoesPlano& acoes)
{
    // Each std::function is copied into its lambda, so the AcoesPlano passed in may be a
    // temporary. The check boxes use aoClicar, which takes no context object.
    QObject::connect(plano.calcular, &QPushButton::clicked, dono, [f = acoes.calcular] { f(); });
    QObject::connect(plano.resetar, &QPushButton::clicked, dono, [f = acoes.resetar] { f(); });
    for (int i = 1; i <= eixos::kSegmentos; ++i)
        plano.v[i - 1]->aoClicar([f = acoes.caixa, i] { f(i); });
    for (int k = 1; k <= eixos::kCargas; ++k)
        QObject::connect(plano.tipo[k - 1], &widgets::Lista::selecionado, dono, [f = acoes.tipo, k] { f(k); });
}

QString marcacao(const PlanoEixoEI& plano, int linha)
{
    return plano.v[linha]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// text() is read whatever the enabled state, so text in disabled entries is passed on too.
std::string textoDe(const widgets::Entrada* e)
{
    return e->text().toStdString();
}

// Copies the sign and type text of each load row and all fifty segment texts, disabled entries
// included.
TextosPlano lerPlano(const PlanoEixoEI& plano)
{
    TextosPlano t;
    for (int k = 0; k < eixos::kCargas; ++k) {
        t.sinal[k] = plano.sinal[k]->texto().toStdString();
        t.tipo[k] = plano.tipo[k]->texto().toStdString();
    }
    for (int i = 0; i < eixos::kSegmentos; ++i)
        for (int c = 0; c < 5; ++c)
            t.segmento[i][c] = textoDe(plano.segmento[i][c]);
    return t;
}

void limparPlano(const PlanoEixoEI& plano, const std::vector<widgets::Entrada*>& cargas)
{
    // Check boxes, type and sign lists and the figure are left as they are; as noted in
    // aplicarCaixa, a disabled entry keeps its text.
    apagarTexto(plano.texto);
    for (const auto& linha : plano.segmento)
        for (widgets::Entrada* e : linha)
            e->clear();
    for (widgets::Entrada* e : cargas)
        e->clear();
}

void mostrarCalculo(const PlanoEixoEI& plano, QPointer<plot::Figura>& grafico,
                    const std::function<std::vector<eixos::Forma>()>& desenho,
                    const std::function<eixos::Reacoes()>& reacoes)
{
    // The old figure is retired before desenho() runs, and reacoes() is called only after the new
    // figure is in the canvas.
    plot::retirar(grafico);
    desenharNoCanvas(plano.canvas, grafico, desenho());
    escreverTexto(plano.texto, QString::fromStdString(eixos::textoReacoes(reacoes())));
}

void apagarTexto(widgets::ScrolledText* texto)
{
    texto->setEstado(widgets::Estado::Normal);
    texto->apagar();
    texto->setEstado(widgets::Estado::Desabilitado);
}

// Replaces rather than appends: the box is emptied before t is inserted.
void escreverTexto(widgets::ScrolledText* texto, const QString& t)
{
    texto->setEstado(widgets::Estado::Normal);
    texto->apagar();
    texto->inserir(t);
    texto->setEstado(widgets::Estado::Desabilitado);
}

void desenharNoCanvas(QWidget* canvas, QPointer<plot::Figura>& grafico, const std::vector<eixos::Forma>& formas)
{
    using eixos::Forma;
    // Owned by the unique_ptr until release, so a throw while drawing frees it.
    auto figura = std::make_unique<plot::Figura>(20, 7, 100);
    plot::Eixos& ax = figura->eixos();
    ax.aspectoIgual();
    ax.marcas(plot::Lado::Esquerda, true, false);
    ax.margens(0.1, 0.1);
    auto ponto = [](const std::array<double, 2>& p) { return QPointF(p[0], p[1]); };
    // Fill and border share one colour, so polygons and half rings are solid.
    auto cheio = [](const QString& cor) {
        plot::Preenchimento p;
        p.cor = cor;
        p.corBorda = cor;
        return p;
    };
    for (const Forma& f : formas) {
        const QString cor = QString::fromStdString(f.cor);
        switch (f.tipo) {
        case Forma::Tipo::Poligono: {
            std::vector<QPointF> pontos;
            for (const auto& p : f.pontos)
                pontos.push_back(ponto(p));
            ax.poligono(pontos, cheio(cor));
            break;
        }
        case Forma::Tipo::Texto:
            ax.texto(f.pontos[0][0], f.pontos[0][1], QString::fromStdString(f.texto));
            break;
        case Forma::Tipo::MeioAnel:
            // A ring section of thickness f.largura around pontos[0], from 90 to 270 degrees.
            ax.cunha(ponto(f.pontos[0]), f.raio, 90, 270, cheio(cor), f.largura);
            break;
        case Forma::Tipo::Contorno:
        case Forma::Tipo::Tracejado: {
            // pontos[0] and pontos[2] are taken as opposite corners: a = (1, 0) and c = (3, 2)
            // give an unfilled 2 by 2 rectangle at (1, 0).
            const auto& a = f.pontos[0];
            const auto& c = f.pontos[2];
            plot::Preenchimento borda;
            borda.cor = QStringLiteral("none");
            borda.corBorda = cor;
            if (f.tipo == Forma::Tipo::Tracejado)
                borda.estiloBorda = QStringLiteral("--");
            ax.retangulo(a[0], a[1], c[0] - a[0], c[1] - a[1], borda);
            break;
        }
        case Forma::Tipo::Seta: {
            plot::Seta seta;  // the plot's default colour
            seta.largura = f.largura;
            seta.larguraCabeca = f.larguraCabeca;
            seta.comprimentoCabeca = f.comprimentoCabeca;
            // pontos[1] fills the slots where desenharDiagrama passes an arrow's direcao, not an
            // end point.
            ax.seta(f.pontos[0][0], f.pontos[0][1], f.pontos[1][0], f.pontos[1][1], seta);
            break;
        }
        }
    }
    // After release the QPointer tracks the figure and turns null once the figure is destroyed.
    grafico = figura.release();
    plot::empacotar(canvas, grafico);
}

}  // namespace mecanica_dos_solidos
