/*
 * Helpers that build the result area shared by the timber pages, each creating widgets parented to
 * the widget it is given. quadroDeValores and caixaVerificacao write every label they create
 * through the caller's pointer-to-field, so a page's label fields are filled while it builds and
 * can only be read after that. mostrarFigura loads a resource image and scales it with its
 * proportion kept. ocuparResultados finally places the assembled result widget into the page
 * skeleton.
 */
#include "estruturas_de_madeira/PecasResultado.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <iostream>

#include "estruturas_de_madeira/LabelValor.hpp"
#include "estruturas_de_madeira/LabelVeredito.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/rotulos.hpp"

namespace estruturas_de_madeira {

void pintarFundo(QWidget* w, const QColor& cor)
{
    // Without auto-fill a child widget does not paint its palette's Window colour, so the white
    // would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

QWidget* quadroBranco(QWidget* pai, const char* nome)
{
    auto* quadro = new QWidget(pai);
    quadro->setObjectName(QString::fromLatin1(nome));
    pintarFundo(quadro, Qt::white);
    return quadro;
}

QLabel* rotulo(const QString& texto, const QFont& fonte, QWidget* pai, bool fundoBranco)
{
    auto* l = new QLabel(texto, pai);
    l->setFont(fonte);
    if (fundoBranco)
        pintarFundo(l, Qt::white);
    return l;
}

QFont helvetica(int pontos)
{
    return QFont(QStringLiteral("Helvetica"), pontos, QFont::Bold);
}

QWidget* comMargens(QWidget* filho, QWidget* pai, const QMargins& m)
{
    auto* caixa = new QWidget(pai);
    auto* l = new QVBoxLayout(caixa);
    l->setContentsMargins(m);
    l->addWidget(filho);
    return caixa;
}

void mostrarFigura(widgets::RotuloImagem* label, const QString& arquivo, LadoFixo lado, int tamanho)
{
    QString erro;
    const QPixmap imagem = widgets::imagemDoArquivo(resource_path(arquivo), &erro);
    // A null or zero-sized image is reported and the label is left empty; the zero checks also
    // keep the division below from dividing by zero.
    if (imagem.isNull() || imagem.width() == 0 || imagem.height() == 0) {
        numeros::reportar(arquivo.toStdString(), erro.toStdString());
        return;
    }
    int largura = tamanho, altura = tamanho;
    // Example with tamanho 250 and a 500×1000 image: for Altura the width is 500 × 250/1000 = 125
    // and the height is 250. The cast truncates any fraction.
    if (lado == LadoFixo::Altura)
        largura = static_cast<int>(imagem.width() * (static_cast<double>(tamanho) / imagem.height()));
    else
        altura = static_cast<int>(imagem.height() * (static_cast<double>(tamanho) / imagem.width()));
    std::cout << "nova largura: " << numeros::inteiro(largura) << std::endl;
    // The target size already keeps the proportion, so IgnoreAspectRatio only absorbs the
    // truncation.
    label->setPixmap(imagem.scaled(largura, altura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

widgets::RotuloImagem* figuraDaPagina(QWidget* pai, const QString& arquivo, LadoFixo lado)
{
    auto* labe_carc_geom = new widgets::RotuloImagem(pai);
    labe_carc_geom->setObjectName(QStringLiteral("labe_carc_geom"));
    pintarFundo(labe_carc_geom, Qt::white);
    mostrarFigura(labe_carc_geom, arquivo, lado);
    return labe_carc_geom;
}

QWidget* quadroDeValores(QWidget* pai, const char* nome, int pontos, std::initializer_list<LinhaValor> linhas)
{
    QWidget* quadro = quadroBranco(pai, nome);
    auto* grade = new QGridLayout(quadro);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(0);
    grade->setVerticalSpacing(10);  // 5 above and 5 below each row
    // Rows 0 and 1 get no widget here. An empty list gives an empty white frame.
    int linha = 2;
    for (const LinhaValor& l : linhas) {
        grade->addWidget(rotulo(QString::fromUtf8(l.legenda), helvetica(pontos), quadro), linha, 0);
        // Each row's campo must point at a field; it receives the new label, so the page can reach
        // it later.
        auto* valor = new LabelValor(quadro);
        valor->setObjectName(QString::fromUtf8(l.nome));
        grade->addWidget(valor, linha, 1);
        *l.campo = valor;
        ++linha;
    }
    return quadro;
}

void definirLargura(LabelValor* valor, int caracteres)
{
    // Example: a '0' advance of 7 px, 10 characters and a frame width of 0 give 72 px. It is only
    // a minimum, so the grid column widens to it.
    valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QLatin1Char('0')) * caracteres +
                           2 * valor->frameWidth() + 2);
}

QFrame* caixaVerificacao(QWidget* pai, const char* nome, const QString& titulo,
                         std::initializer_list<Criterio> criterios)
{
    auto* frame = new QFrame(pai);
    frame->setObjectName(QString::fromLatin1(nome));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);  // groove, 2 px
    frame->setLineWidth(1);
    auto* coluna = semFolga<QVBoxLayout>(frame);
    coluna->addWidget(rotulo(titulo, helvetica(12), frame), 0, Qt::AlignHCenter);
    for (const Criterio& c : criterios) {
        // acima is added before the criterion's caption, so a value of 0 puts it directly under
        // the previous verdict.
        coluna->addSpacing(c.acima);
        coluna->addWidget(rotulo(c.texto, QFont(), frame), 0, Qt::AlignLeft);
        auto* veredito = new LabelVeredito(frame);
        veredito->setObjectName(QString::fromLatin1(c.nome));
        coluna->addWidget(veredito, 0, Qt::AlignHCenter);
        *c.veredito = veredito;
    }
    // Keeps the criteria at the top when the box is given more height than it needs.
    coluna->addStretch(1);
    return frame;
}

void ocuparResultados(pagina::Esqueleto& s, QWidget* resultados)
{
    // If the layout's last item is a spacer, it is taken out and deleted, because takeAt hands
    // ownership back. That lets the results, added with stretch 1, take the height. On an empty
    // layout itemAt(-1) yields null and nothing is removed.
    if (QLayoutItem* fim = s.layout_resultados->itemAt(s.layout_resultados->count() - 1);
        fim && fim->spacerItem())
        delete s.layout_resultados->takeAt(s.layout_resultados->count() - 1);
    s.layout_resultados->addWidget(resultados, 1);
}

}  // namespace estruturas_de_madeira
