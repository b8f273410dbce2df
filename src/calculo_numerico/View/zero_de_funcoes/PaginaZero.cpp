/*
 * Lays out the page that the four root finders share: a function entry on one row, then the
 * limits, count and tolerance as label/entry pairs on a second row. A press reads all five texts
 * and calls the method's calcular, which runs the method through executarMetodo. On success,
 * mostrar replaces the area's text and, if the result carries a graph, opens a new plot window.
 * nomeInterno builds the dotted object path that the bisection method receives.
 */
#include "calculo_numerico/View/zero_de_funcoes/PaginaZero.hpp"

#include "calculo_numerico/View/nomeados.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/janela.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

namespace calculo_numerico::zero_de_funcoes {

// The method pointer is stored first; getdados calls it on every press.
PaginaZero::PaginaZero(QTabWidget* TNotebook1, const VariantePagina& v) : calcular_(v.calcular)
{
    // The skeleton provides the content widget and the grid that everything below is placed into.
    pagina::Esqueleto s = pagina::criarEsqueleto(
        TNotebook1, {.indice = v.indice, .titulo = v.titulo, .cabecalho = v.cabecalho,
                     .espacadores = true, .linhasTexto = 24});
    adotar(s);

    // frame1 fills grid cell (0, 0); its column stacks the function row over the data row, with 20
    // px margins at each side.
    frame1 = quadro("frame1", s.conteudo);
    s.grade->addWidget(frame1, 0, 0);
    auto* coluna = new QVBoxLayout(frame1);
    coluna->setContentsMargins(20, 0, 20, 0);
    coluna->setSpacing(0);

    frame_funcao = quadro("frame_funcao", frame1);
    auto* linhaFuncao = new QHBoxLayout(frame_funcao);
    linhaFuncao->setContentsMargins(0, 0, 0, 0);
    linhaFuncao->setSpacing(0);
    label_funcao = rotulo("label_funcao",
                          QStringLiteral("Função f(x):\n(use * para multiplicar e ** para elevar)"),
                          frame_funcao);
    label_funcao->setContentsMargins(20, 3, 20, 3);
    entry_funcao = entrada("entry_funcao", frame_funcao);
    linhaFuncao->addWidget(label_funcao);
    linhaFuncao->addSpacing(5);
    // Stretch 1 gives the function entry all the spare width in its row.
    linhaFuncao->addWidget(entry_funcao, 1);
    linhaFuncao->addSpacing(5);
    coluna->addWidget(frame_funcao);

    frame_outros_dados = quadro("frame_outros_dados", frame1);
    auto* grade = new QGridLayout(frame_outros_dados);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(0);
    grade->setVerticalSpacing(0);
    coluna->addSpacing(10);
    coluna->addWidget(frame_outros_dados);

    // Binds each label and entry member to its object name and label text, so that one loop fills
    // all eight members.
    struct Celula {
        QLabel** rotulo;
        const char* nomeRotulo;
        const char* texto;
        widgets::Entrada** entrada;
        const char* nomeEntrada;
    };
    const Celula celulas[] = {
        {&label_nom_li, "label_nom_li", "Limite inferior (a)", &entry_limite_inferior,
         "entry_limite_inferior"},
        {&label_nom_ls, "label_nom_ls", "Limite superior (b)", &entry_limite_superior,
         "entry_limite_superior"},
        {&label_n_iteracoes, "label_n_iteracoes", "Nº iterações", &entry_n_iteracoes,
         "entry_n_iteracoes"},
        {&label_tolerancia, "label_tolerancia", "Tolerância", &entry_tolerancia,
         "entry_tolerancia"},
    };
    // coluna_ advances twice per cell: the labels go in columns 0, 2, 4 and 6, and the entries in
    // columns 1, 3, 5 and 7.
    int coluna_ = 0;
    for (const Celula& c : celulas) {
        *c.rotulo = rotulo(c.nomeRotulo, QString::fromUtf8(c.texto),
                           frame_outros_dados);
        (*c.rotulo)->setContentsMargins(0, 5, 0, 5);
        grade->addWidget(*c.rotulo, 0, coluna_++, Qt::AlignLeft | Qt::AlignVCenter);
        *c.entrada = entrada(c.nomeEntrada, frame_outros_dados);
        // For the fourth cell the label takes column 6 and leaves coluna_ at 7, so only the
        // tolerance entry loses the 20 px right margin.
        const bool ultima = coluna_ == 7;
        // The entry is wrapped in a plain widget so that each cell can have its own margins.
        auto* celula = new QWidget(frame_outros_dados);
        auto* caixa = new QHBoxLayout(celula);
        caixa->setContentsMargins(0, 3, ultima ? 0 : 20, 3);
        caixa->addWidget(*c.entrada);
        grade->addWidget(celula, 0, coluna_++);
    }
    // botao_calcular is not set in this constructor; the connect relies on it having been set by
    // the time it runs. The entries are read when the button is pressed, not when the page is
    // built.
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

void PaginaZero::getdados()
{
    // The temporary std::strings live until the end of this full expression, so the string_views
    // passed to calcular_ stay valid for the whole call.
    calcular_(entry_funcao->text().toStdString(), entry_limite_inferior->text().toStdString(),
              entry_limite_superior->text().toStdString(), entry_n_iteracoes->text().toStdString(),
              entry_tolerancia->text().toStdString(), text_resultados);
}

void executarMetodo(const char* nome, widgets::AreaTexto* text_resultados,
                    const std::function<ResultadoRaiz()>& metodo)
{
    // If metodo() throws, mostrar is never reached, so a failed method never writes to the area.
    numeros::executar(nome, [&] { mostrar(metodo(), text_resultados); });
}

void mostrar(const ResultadoRaiz& resultado, widgets::AreaTexto* text_resultados)
{
    // The text is written before any plotting; a result with no graph stops here.
    text_resultados->escrever(QString::fromStdString(resultado.texto));
    if (!resultado.grafico)
        return;
    const GraficoRaiz& g = *resultado.grafico;
    // Each call creates its own window, so repeated presses add windows and never redraw an old
    // one.
    auto janela = plot::JanelaGrafico::criar();
    plot::Eixos& ax = janela->figura().eixos();
    plot::Linha curva;
    curva.rotulo = QStringLiteral("F(x)");
    ax.plot(g.curva.x, g.curva.y, curva);
    // The root appears as one point at (marcador, 0), and the "or" format draws it as a red
    // circle.
    ax.plot({g.marcador}, {0.0}, plot::fmt(QStringLiteral("or")));
    ax.rotuloX(QStringLiteral("x"));
    ax.rotuloY(QStringLiteral("F(x)"));
    ax.grade(true);
    ax.legenda();
    plot::JanelaGrafico::mostrar(std::move(janela));
}

// Walks from the widget up through its parents, skips objects with no name, and prepends each name
// so the path reads root first. Example: "w" → "p" → "text_resultados" gives
// ".w.p.text_resultados"; a null widget gives ".".
std::string nomeInterno(const QWidget* widget)
{
    QStringList nomes;
    for (const QObject* o = widget; o; o = o->parent()) {
        if (!o->objectName().isEmpty())
            nomes.prepend(o->objectName());
    }
    return ("." + nomes.join(QLatin1Char('.'))).toStdString();
}

}  // namespace calculo_numerico::zero_de_funcoes
