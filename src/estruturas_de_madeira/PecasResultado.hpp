#pragma once
// Pieces of the timber pages' result frames, shared by the column and beam pages:
// white captions, the page's picture, the value-label rows and the verification
// boxes with their verdict labels.
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <initializer_list>

class QFrame;
class QLabel;
class QWidget;

namespace pagina {
struct Esqueleto;
}
namespace widgets {
class RotuloImagem;
}

namespace estruturas_de_madeira {

class LabelValor;
class LabelVeredito;

void pintarFundo(QWidget* w, const QColor& cor);
// A bare frame named `nome` on white.
QWidget* quadroBranco(QWidget* pai, const char* nome);
// A new layout of `w` with the given margins and no spacing.
template <class Layout>
Layout* semFolga(QWidget* w, const QMargins& margens = {})
{
    auto* l = new Layout(w);
    l->setContentsMargins(margens);
    l->setSpacing(0);
    return l;
}
// A caption in `fonte`, on white unless `fundoBranco` is false.
QLabel* rotulo(const QString& texto, const QFont& fonte, QWidget* pai, bool fundoBranco = true);
QFont helvetica(int pontos);
// Lays `filho` inside a bare holder with the given outer margins (Tk's pad options).
QWidget* comMargens(QWidget* filho, QWidget* pai, const QMargins& m);

// The page's picture resampled so that one side has `tamanho` px and the other keeps
// the proportion (truncated). The resampled width is written to standard output as
// "nova largura: N".
enum class LadoFixo { Altura, Largura };
void mostrarFigura(widgets::RotuloImagem* label, const QString& arquivo, LadoFixo lado, int tamanho = 250);
// The page's picture label `labe_carc_geom` on white, showing `arquivo` as above.
widgets::RotuloImagem* figuraDaPagina(QWidget* pai, const QString& arquivo, LadoFixo lado);

// Value rows from grid row 2 down: a caption in Helvetica `pontos` bold on white at
// column 0, and a value label at column 1; 5 px above and below each row.
struct LinhaValor {
    const char* legenda;
    const char* nome;
    LabelValor** campo;
};
QWidget* quadroDeValores(QWidget* pai, const char* nome, int pontos, std::initializer_list<LinhaValor> linhas);
// Gives a value label a width of `caracteres` characters.
void definirLargura(LabelValor* valor, int caracteres);

// A verification box: groove border, the title in Helvetica 12 bold on white, then
// each criterion's text (white, west) and its verdict label (centred).
struct Criterio {
    QString texto;
    LabelVeredito** veredito;
    const char* nome;
    int acima = 0;  // space above the criterion's text
};
QFrame* caixaVerificacao(QWidget* pai, const char* nome, const QString& titulo,
                         std::initializer_list<Criterio> criterios);

// Puts the page's results in the result frame, taking the spare height the
// skeleton's closing stretch would otherwise keep.
void ocuparResultados(pagina::Esqueleto& s, QWidget* resultados);

}  // namespace estruturas_de_madeira
