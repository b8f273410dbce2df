/*
 * Builds the part that the column and beam pages share. The constructor builds the skeleton tab,
 * puts the three input groups into it and connects "Calcular" to getdados. getdados reads the
 * three records and passes them to the page's calcular. mostrarResultados lays out the result row
 * with pieces the subclass builds, so a page can call it only once those pieces exist.
 */
#include "estruturas_de_madeira/PaginaVerificacao.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include "estruturas_de_madeira/GruposDeEntrada.hpp"
#include "estruturas_de_madeira/PecasResultado.hpp"
#include "shell/estilo.hpp"

namespace estruturas_de_madeira {

PaginaVerificacao::PaginaVerificacao(QTabWidget* TNotebook1, const Textos& textos)
{
    // Input spacers and a white result area are on, and there are no text lines.
    esqueleto = pagina::criarEsqueleto(TNotebook1, {.indice = textos.indice,
                                                    .titulo = textos.titulo,
                                                    .cabecalho = textos.cabecalho,
                                                    .espacadores = true,
                                                    .resultadoBranco = true,
                                                    .linhasTexto = 0});
    frame_principal = esqueleto.frame_principal;
    // Parenting to the tab's main frame lets Qt delete this object along with the tab.
    setParent(frame_principal);  // the page object lives as long as its tab

    // The groups go into the skeleton's content area with 20 px side margins.
    frame1 = new EntradasMadeira(esqueleto.conteudo, textos.legendaNg, textos.legendaNq);
    esqueleto.grade->setContentsMargins(20, 0, 20, 0);
    esqueleto.grade->addWidget(frame1, 0, 0);

    // The lambda captures this; the connection ends when this object is deleted.
    connect(esqueleto.botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

// The records are read anew on every click, so calcular always sees the current texts.
void PaginaVerificacao::getdados()
{
    calcular(frame1->frame_carc_geometricas->dados(), frame1->frame_carregamento->dados(),
             frame1->frame_madeira->dados());
}

void PaginaVerificacao::mostrarResultados()
{
    auto* linha = new QWidget(esqueleto.frame_resultados);
    auto* layout = semFolga<QHBoxLayout>(linha);

    QWidget* imagemEValores = criarImagemEValores(linha);

    auto* separador = new QFrame(linha);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);

    auto* frame_result_verific = new QWidget(linha);
    frame_result_verific->setObjectName(QStringLiteral("frame_result_verific"));
    pintarFundo(frame_result_verific, estilo::_bgcolor);  // the default background, not the results' white
    disporVerificacoes(frame_result_verific, semFolga<QGridLayout>(frame_result_verific));

    layout->addSpacing(20);
    layout->addWidget(imagemEValores);
    layout->addSpacing(20);
    layout->addWidget(separador);
    // Stretch 1 gives all spare width to the verification boxes; the picture column keeps its
    // natural width.
    layout->addWidget(frame_result_verific, 1);
    // The finished row becomes the content of the skeleton's result frame.
    ocuparResultados(esqueleto, linha);
}

}  // namespace estruturas_de_madeira
