/*
 * Builds the common calculator page inside a notebook tab, imitating Tk's pack with Qt layouts.
 * criarAba adds and titles the tab's widget. preencher then fills it from top to bottom: an
 * optional heading, the input frame holding the grid, an optional Calcular button and the result
 * frame. It returns every piece in an Esqueleto for the page to fill. A FocoAposEntradas filter,
 * created last, moves the Tab stops of the button and the results after the page's inputs at the
 * first Show. The remaining helpers make captions, notes, entry cells and the button's look.
 */
#include "shell/pagina/Criar.hpp"

#include "shell/estilo.hpp"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>

namespace pagina {

namespace {

QFont fixada(QFont f)
{
    // With every property marked as resolved, the font takes no fields from parent or application
    // fonts, so a later change to the application font leaves it as set.
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

void fundo(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Tk's pack into a column: `padx` on both sides, `pady` above and below; `preenche`
// fills the width and shares the spare height (expand); otherwise natural size with
// the given alignment.
void empacotar(QVBoxLayout* coluna, QWidget* w, int padx, int pady, bool preenche, Qt::Alignment alinhamento)
{
    // Spacing goes in before and after the row, so between two packed widgets their paddings add
    // up, as with pack.
    if (pady > 0)
        coluna->addSpacing(pady);
    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(padx, 0, padx, 0);
    linha->setSpacing(0);
    if (preenche) {
        // Like pack's expand: each filler keeps its requested size and the spare
        // height is shared equally (stretch factors would ignore the requests).
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        linha->addWidget(w);
    } else {
        // Stretch 0 with an alignment keeps the widget at its size hint inside its row.
        linha->addWidget(w, 0, alinhamento);
    }
    coluna->addLayout(linha);
    if (pady > 0)
        coluna->addSpacing(pady);
}

QVBoxLayout* coluna(QWidget* w)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// Qt's Tab order is the order of creation, and the skeleton makes "Calcular" and the
// result frame before the page adds its inputs. By the page's first showing the page
// is complete: their Tab stops then move after the page's last one, so the keyboard
// meets inputs, "Calcular" and results in that order.
class FocoAposEntradas : public QObject {
public:
    // Parented to the page, the filter is deleted with the page even if the page never shows.
    FocoAposEntradas(QWidget* pagina, QList<QWidget*> finais) : QObject(pagina), pagina_(pagina), finais_(finais)
    {
        pagina->installEventFilter(this);
    }

    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (alvo == pagina_ && e->type() == QEvent::Show) {
            // Runs once: at the first Show the filter removes itself and schedules its own
            // deletion. Returning false still lets the page receive Show.
            pagina_->removeEventFilter(this);
            reordenar();
            deleteLater();
        }
        return false;
    }

private:
    // A widget counts as final when it is one of finais_ or lies inside one, so every stop within
    // the result frame moves too.
    bool final(const QWidget* w) const
    {
        for (const QWidget* f : finais_)
            if (f == w || f->isAncestorOf(w))
                return true;
        return false;
    }

    void reordenar() const
    {
        QWidget* ultima = nullptr;
        QList<QWidget*> movidas;
        // Walks the page's focus chain once round, counting only Tab-focusable descendants. ultima
        // ends as the last stop that is not under a final widget.
        for (QWidget* w = pagina_->nextInFocusChain(); w != pagina_; w = w->nextInFocusChain()) {
            if (!pagina_->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            if (final(w))
                movidas.append(w);
            else
                ultima = w;
        }
        // Chains the final widgets, in their chain order, after that last input. With no inputs
        // ultima starts null, and the first final widget keeps its place.
        for (QWidget* w : movidas) {
            if (ultima)
                QWidget::setTabOrder(ultima, w);
            ultima = w;
        }
    }

    QWidget* pagina_;
    QList<QWidget*> finais_;
};

Esqueleto preencher(QWidget* frame_principal, const Variante& v)
{
    Esqueleto s;
    s.defaultFont = QApplication::font();
    s.frame_principal = frame_principal;
    QVBoxLayout* pagina = coluna(s.frame_principal);
    // A 3-pixel margin surrounds the page; the page test expects the button's left edge at x = 3.
    pagina->setContentsMargins(3, 3, 3, 3);

    if (!v.cabecalho.isEmpty()) {
        s.cabecalho = new QLabel(v.cabecalho, s.frame_principal);
        s.cabecalho->setObjectName(QStringLiteral("cabecalho"));
        s.cabecalho->setFont(fixada(QFont(QStringLiteral("Helvetica"), 12, QFont::Bold)));
        fundo(s.cabecalho, estilo::_bgcolor);
        empacotar(pagina, s.cabecalho, 0, 10, false, Qt::AlignHCenter);
    }

    s.tela_dados = new widgets::MolduraRotulo(QStringLiteral("Dados de entrada"), s.frame_principal);
    s.tela_dados->setObjectName(QStringLiteral("tela_dados"));
    s.tela_dados->setCorTitulo(Qt::black);
    s.tela_dados->setFundo(estilo::_bgcolor);
    const bool preenche = v.dados == DisposicaoDados::Preenche;
    // On a fill page with padDados 30, tela_dados gets 30 pixels on each side and 30 above and
    // below. padDadosVertical adds only to the vertical part.
    empacotar(pagina, s.tela_dados, v.padDados, v.padDados + v.padDadosVertical, preenche, Qt::AlignHCenter);

    s.layout_dados = coluna(s.tela_dados);
    // With spacers there are 2 × espacoEspacador pixels above the grid (10 by default) and a fixed
    // 20 below it.
    if (v.espacadores)
        s.layout_dados->addSpacing(2 * v.espacoEspacador);
    s.conteudo = new QWidget(s.tela_dados);
    s.conteudo->setObjectName(QStringLiteral("conteudo"));
    // Stretch 1 lets conteudo take the input frame's spare height on fill pages.
    s.layout_dados->addWidget(s.conteudo, preenche ? 1 : 0);
    s.grade = new QGridLayout(s.conteudo);
    s.grade->setContentsMargins(0, 0, 0, 0);
    s.grade->setSpacing(0);
    s.grade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (v.espacadores)
        s.layout_dados->addSpacing(20);

    if (v.botaoCalcular) {
        s.botao_calcular = new widgets::Botao(QString(), s.frame_principal);
        s.botao_calcular->setObjectName(QStringLiteral("botao_calcular"));
        configureBtCalcular(s.botao_calcular);
        empacotar(pagina, s.botao_calcular, 0, 0, false, Qt::AlignLeft | Qt::AlignTop);
    }

    s.frame_resultados = new widgets::MolduraRotulo(QStringLiteral("Resultados"), s.frame_principal);
    s.frame_resultados->setObjectName(QStringLiteral("frame_resultados"));
    s.frame_resultados->setCorTitulo(Qt::black);
    if (v.resultadoBranco)
        s.frame_resultados->setFundo(Qt::white);
    // The result frame always fills and expands with 20 pixels on the left and right, so it shares
    // spare height with a filling input frame.
    empacotar(pagina, s.frame_resultados, 20, 0, true, {});
    s.layout_resultados = coluna(s.frame_resultados);
    if (v.linhasTexto > 0) {
        s.text_resultados = new widgets::AreaTexto(80, v.linhasTexto, s.frame_resultados);
        s.text_resultados->setObjectName(QStringLiteral("text_resultados"));
        s.layout_resultados->addWidget(s.text_resultados, 0, Qt::AlignHCenter | Qt::AlignTop);
    }
    // The stretch keeps the text area at its size hint at the top when the frame is taller.
    s.layout_resultados->addStretch(1);

    QList<QWidget*> finais{s.frame_resultados};
    if (s.botao_calcular)
        finais.prepend(s.botao_calcular);
    new FocoAposEntradas(s.frame_principal, finais);
    return s;
}

}  // namespace

QWidget* criarAba(QTabWidget* notebook, const Variante& v)
{
    estilo::aplicarFontePadrao();
    auto* frame_principal = new QWidget(notebook);
    frame_principal->setObjectName(QStringLiteral("frame_principal"));
    fundo(frame_principal, estilo::_bgcolor);
    notebook->addTab(frame_principal, QString());
    // addTab appends, so the new tab sits at count() - 1. An indice outside the tabs writes a
    // warning and leaves the new tab untitled, while any other valid indice titles that tab.
    if (v.indice < 0 || v.indice >= notebook->count())
        std::fprintf(stderr, "criarEsqueleto: o caderno não tem a aba %d\n", v.indice);
    else
        notebook->setTabText(v.indice, v.titulo);
    return frame_principal;
}

Esqueleto criarEsqueleto(QWidget* frame_principal, const Variante& v)
{
    // The default font is applied here because this path does not pass through criarAba, which
    // applies it for the notebook overload.
    estilo::aplicarFontePadrao();
    return preencher(frame_principal, v);
}

Esqueleto criarEsqueleto(QTabWidget* notebook, const Variante& v)
{
    return preencher(criarAba(notebook, v), v);
}

QLabel* legenda(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    fundo(l, estilo::_bgcolor);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

void linhaDeEntrada(QGridLayout* grade, int linha, QWidget* legenda, QWidget* campo)
{
    // Paddings become margins of the cell's widget: 20 x 3 for the caption, 5 x 3 for the field.
    if (legenda) {
        legenda->setContentsMargins(20, 3, 20, 3);
        grade->addWidget(legenda, linha, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (campo) {
        // The field is wrapped in a cell widget, so the 5 x 3 padding becomes the cell's margins
        // and the field's own margins stay untouched.
        auto* celula = new QWidget(grade->parentWidget());
        auto* l = new QHBoxLayout(celula);
        l->setContentsMargins(5, 3, 5, 3);
        l->addWidget(campo);
        grade->addWidget(celula, linha, 1);
    }
}

QLabel* nota(const QString& texto, QWidget* pai)
{
    auto* l = legenda(texto, pai);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    l->setPalette(p);
    return l;
}

void configureEntry(widgets::Entrada* entry, QGridLayout* grade)
{
    // The look is the entry's own, set once in its constructor.
    if (grade)
        linhaDeEntrada(grade, 1, nullptr, entry);
}

void configureFrameDados(widgets::MolduraRotulo* frame)
{
    frame->setRelevo(widgets::MolduraRotulo::Relevo::Sulco);
    frame->setLarguraBorda(3);
    frame->setFonteTitulo(fixada(estilo::font9()));
    frame->setFundo(estilo::_bgcolor);
}

void configureBtCalcular(QAbstractButton* botao_calcular)
{
    botao_calcular->setText(QStringLiteral("Calcular"));
    botao_calcular->setFont(fixada(estilo::font12()));
    widgets::colorirBotao(botao_calcular, {.fundo = QColor(0xa0, 0xe8, 0xaa),
                                           .fundoPressionado = estilo::_bgcolor,
                                           .texto = Qt::black,
                                           .textoDesabilitado = QColor(0xa3, 0xa3, 0xa3)});
}

}  // namespace pagina
