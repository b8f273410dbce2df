#include "calculo_numerico/View/integracao_numerica/EntradasIntegracao.hpp"

#include "calculo_numerico/View/nomeados.hpp"
#include "shell/widgets/largura.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <string>

namespace calculo_numerico {

namespace {

// A caption in column 0 or a hint: west-aligned, 20 across and 3 down.
void porNaGrade(QGridLayout* g, QWidget* w, int linha, int coluna)
{
    w->setContentsMargins(20, 3, 20, 3);
    g->addWidget(w, linha, coluna, Qt::AlignLeft | Qt::AlignVCenter);
}

// An entry stretched east-west in column 1, 5 across and 3 down.
void porEntrada(QGridLayout* g, widgets::Entrada* e, int linha)
{
    auto* caixa = new QHBoxLayout;
    caixa->setContentsMargins(5, 3, 5, 3);
    caixa->addWidget(e);
    g->addLayout(caixa, linha, 1);
}

// A row of small fields: label (5 on its left), entry 5 characters wide (5 across),
// each with 3 below; packed to the left.
QHBoxLayout* linhaPequena(QWidget* q)
{
    auto* h = new QHBoxLayout(q);
    h->setContentsMargins(0, 0, 0, 3);
    h->setSpacing(0);
    return h;
}

void campoPequeno(QHBoxLayout* h, QLabel* l, widgets::Entrada* e, bool primeiro)
{
    l->setContentsMargins(primeiro ? 5 : 0, 0, 0, 0);
    h->addWidget(l);
    widgets::larguraEmCaracteres(e, 5);
    h->addSpacing(5);
    h->addWidget(e);
    h->addSpacing(5);
}

widgets::Botao* botaoCalcular(const char* nome, QWidget* pai)
{
    auto* b = new widgets::Botao(QStringLiteral("Calcular"), pai);
    b->setObjectName(QString::fromLatin1(nome));
    pagina::configureBtCalcular(b);
    return b;
}

// One side's grid: its own 10 x 5 padding (the frame has the page's background, so the
// margin looks the same as space around it), column 1 taking the spare width.
QGridLayout* gradeLado(QWidget* lado)
{
    auto* g = new QGridLayout(lado);
    g->setContentsMargins(10, 5, 10, 5);
    g->setSpacing(0);
    g->setColumnStretch(1, 1);
    return g;
}

// The side's format hint, above its entries.
QLabel* observacao(const char* nome, const QString& texto, QWidget* lado, QGridLayout* g)
{
    QLabel* l = pagina::nota(texto, lado);
    l->setObjectName(QString::fromLatin1(nome));
    porNaGrade(g, l, 0, 1);
    return l;
}

// The lower and upper limit of side `n` ('1' points, '2' function), in a small frame.
QWidget* linhaLimites(char n, QWidget* lado, QLabel*& label_l_inferior,
                      widgets::Entrada*& entry_l_inferior, QLabel*& label_l_superior,
                      widgets::Entrada*& entry_l_superior)
{
    const auto nome = [n](const char* base) { return std::string(base) + n; };
    QWidget* frame = quadro(nome("frame_limites").c_str(), lado);
    auto* h = linhaPequena(frame);
    label_l_inferior =
        rotulo(nome("label_l_inferior").c_str(), QStringLiteral("Limite inferior"), frame);
    entry_l_inferior = entrada(nome("entry_l_inferior").c_str(), frame);
    campoPequeno(h, label_l_inferior, entry_l_inferior, true);
    label_l_superior =
        rotulo(nome("label_l_superior").c_str(), QStringLiteral("Limite superior"), frame);
    entry_l_superior = entrada(nome("entry_l_superior").c_str(), frame);
    campoPequeno(h, label_l_superior, entry_l_superior, false);
    h->addStretch(1);
    return frame;
}

// The side's "Calcular" in column 0 of its last row, 5 below.
widgets::Botao* botaoLado(const char* nome, QWidget* lado, QGridLayout* g)
{
    widgets::Botao* b = botaoCalcular(nome, lado);
    auto* caixa = new QHBoxLayout;
    caixa->setContentsMargins(0, 0, 0, 5);
    caixa->addWidget(b);
    g->addLayout(caixa, 4, 0, Qt::AlignCenter);
    return b;
}

}  // namespace

void EntradasIntegracao::limparLadoFuncao()
{
    entry_funcao->clear();
    entry_l_superior2->clear();
    entry_l_inferior2->clear();
    entry_subintervalos->clear();
}

void EntradasIntegracao::limparLadoPontos()
{
    entry_cx->clear();
    entry_cy->clear();
    entry_l_inferior1->clear();
    entry_l_superior1->clear();
}

EntradasIntegracao montarEntradasIntegracao(const pagina::Esqueleto& s)
{
    EntradasIntegracao e;
    QWidget* pai = s.conteudo;
    QGridLayout* g = s.grade;

    e.label_ic = rotulo("label_ic", QStringLiteral("Insira as coordenadas"), pai);
    e.label_ou = rotulo("label_ou", QStringLiteral("OU"), pai);
    e.label_if = rotulo("label_if", QStringLiteral("Insira a função"), pai);
    e.label_ic->setContentsMargins(20, 3, 20, 3);
    e.label_ou->setContentsMargins(0, 3, 0, 3);
    e.label_if->setContentsMargins(20, 3, 20, 3);
    g->addWidget(e.label_ic, 0, 0, Qt::AlignCenter);
    g->addWidget(e.label_ou, 0, 1, Qt::AlignCenter);
    g->addWidget(e.label_if, 0, 2, Qt::AlignCenter);

    e.separador = new QFrame(pai);
    e.separador->setObjectName(QStringLiteral("separador"));
    e.separador->setFrameShape(QFrame::VLine);
    e.separador->setFrameShadow(QFrame::Sunken);
    g->addWidget(e.separador, 1, 1, 2, 1, Qt::AlignHCenter);

    // Points side.
    e.frame_coordenadas = quadro("frame_coordenadas", pai);
    QGridLayout* gc = gradeLado(e.frame_coordenadas);
    e.label_obs = observacao("label_obs",
                             QStringLiteral("OBS: Informe as coordenadas no formato [0, 0, 0, 0]"),
                             e.frame_coordenadas, gc);
    e.label_cx = rotulo("label_cx", QStringLiteral("Coordenadas X"), e.frame_coordenadas);
    porNaGrade(gc, e.label_cx, 1, 0);
    e.entry_cx = entrada("entry_cx", e.frame_coordenadas);
    porEntrada(gc, e.entry_cx, 1);
    e.label_cy = rotulo("label_cy", QStringLiteral("Coordenadas Y"), e.frame_coordenadas);
    porNaGrade(gc, e.label_cy, 2, 0);
    e.entry_cy = entrada("entry_cy", e.frame_coordenadas);
    porEntrada(gc, e.entry_cy, 2);

    e.frame_limites1 = linhaLimites('1', e.frame_coordenadas, e.label_l_inferior1,
                                    e.entry_l_inferior1, e.label_l_superior1, e.entry_l_superior1);
    gc->addWidget(e.frame_limites1, 3, 1);

    e.botao_calcular1 = botaoLado("botao_calcular1", e.frame_coordenadas, gc);

    g->addWidget(e.frame_coordenadas, 1, 0, Qt::AlignVCenter);

    // Function side.
    e.frame_funcao = quadro("frame_função", pai);
    QGridLayout* gf = gradeLado(e.frame_funcao);
    e.label_obs2 = observacao("label_obs2",
                              QStringLiteral("OBS: (use * para multiplicar e ** para elevar)"),
                              e.frame_funcao, gf);
    e.label_funcao = rotulo("label_funcao", QStringLiteral("Função f(x):"), e.frame_funcao);
    porNaGrade(gf, e.label_funcao, 1, 0);
    e.entry_funcao = entrada("entry_funcao", e.frame_funcao);
    porEntrada(gf, e.entry_funcao, 1);

    e.frame_limites2 = linhaLimites('2', e.frame_funcao, e.label_l_inferior2, e.entry_l_inferior2,
                                    e.label_l_superior2, e.entry_l_superior2);
    // Unlike the points side's limits, these two small frames keep their natural width,
    // centred in the column under the function entry.
    gf->addWidget(e.frame_limites2, 2, 1, Qt::AlignHCenter);

    e.frame_subintervalos = quadro("frame_subintervalos", e.frame_funcao);
    auto* h3 = linhaPequena(e.frame_subintervalos);
    e.label_subintervalos = rotulo("label_subintervalos", QStringLiteral("Subintervalos"), e.frame_subintervalos);
    e.entry_subintervalos = entrada("entry_subintervalos", e.frame_subintervalos);
    campoPequeno(h3, e.label_subintervalos, e.entry_subintervalos, true);
    h3->addStretch(1);
    gf->addWidget(e.frame_subintervalos, 3, 1, Qt::AlignHCenter);

    e.botao_calcular2 = botaoLado("botao_calcular2", e.frame_funcao, gf);

    g->addWidget(e.frame_funcao, 1, 2, Qt::AlignVCenter);

    // The grid fills the input frame: the spare room goes to both sides and rows 1-2.
    g->setAlignment(Qt::Alignment());
    g->setRowStretch(1, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    return e;
}

}  // namespace calculo_numerico
