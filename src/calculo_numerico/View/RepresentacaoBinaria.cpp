/*
 * Builds the binary-representation tab and runs its calculation. The constructor creates the
 * shared skeleton and adopts its widgets. It then adds a row for the number's entry and a row with
 * a pair of 32/64 radios in one group. The calculate button's click reads both fields and passes
 * them to `calcular`. `calcular` asks `representacaoBinaria` for the text and only then replaces
 * the result area's content.
 */
#include "calculo_numerico/View/RepresentacaoBinaria.hpp"

#include "calculo_numerico/Calculos/representacao_numerica_computador.hpp"
#include "calculo_numerico/View/nomeados.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/widgets/escolhas.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace calculo_numerico {

namespace RepresentacaoBinaria {

Criar::Criar(QTabWidget* TNotebook1)
{
    // Index 0 places the page as the notebook's first tab; 24 sets the size of the result area in
    // lines.
    pagina::Esqueleto s = pagina::criarEsqueleto(
        TNotebook1,
        {.indice = 0, .titulo = QStringLiteral("Representação binária"),
         .cabecalho = QStringLiteral("Representação binária de números no computador."),
         .espacadores = true, .linhasTexto = 24});
    // Must come before any use of `botao_calcular` or `text_resultados`, which are empty until the
    // skeleton's pointers are copied.
    adotar(s);

    frame1 = quadro("frame1", s.conteudo);
    s.grade->addWidget(frame1, 0, 0);
    auto* grade = new QGridLayout(frame1);
    grade->setContentsMargins(20, 0, 20, 0);
    grade->setHorizontalSpacing(0);
    grade->setVerticalSpacing(0);

    label_numero_asr = new QLabel(QStringLiteral("Número a ser representado"), frame1);
    label_numero_asr->setObjectName(QStringLiteral("label_numero_asr"));
    label_numero_asr->setContentsMargins(20, 3, 20, 3);
    grade->addWidget(label_numero_asr, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    entry_numero_entrada = new widgets::Entrada(frame1);
    entry_numero_entrada->setObjectName(QStringLiteral("entry_numero_entrada"));
    pagina::configureEntry(entry_numero_entrada);
    // The entry sits in its own cell widget so the 5/3 margins surround it inside the grid cell.
    auto* celulaEntrada = new QWidget(frame1);
    auto* caixaEntrada = new QHBoxLayout(celulaEntrada);
    caixaEntrada->setContentsMargins(5, 3, 5, 3);
    caixaEntrada->addWidget(entry_numero_entrada);
    grade->addWidget(celulaEntrada, 0, 1);

    label_tipo_bit = new QLabel(QStringLiteral("Número de bits do computador"), frame1);
    label_tipo_bit->setObjectName(QStringLiteral("label_tipo_bit"));
    label_tipo_bit->setContentsMargins(20, 5, 20, 5);
    grade->addWidget(label_tipo_bit, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);

    // Neither radio is chosen at first: the choice reads as empty text until one is.
    auto* frameBits = quadro("frame_bits", frame1);
    auto* linhaBits = new QHBoxLayout(frameBits);
    linhaBits->setContentsMargins(10, 0, 10, 0);
    linhaBits->setSpacing(0);
    // The group is parented to the page object, so it lives as long as the page, not as long as
    // the frame.
    bits_do_computador = new widgets::GrupoRadio(this);
    bits_do_computador->setObjectName(QStringLiteral("bits_do_computador"));
    radio_32 = new widgets::Radio(QStringLiteral("32"), frameBits);
    radio_32->setObjectName(QStringLiteral("radio_32"));
    radio_64 = new widgets::Radio(QStringLiteral("64"), frameBits);
    radio_64->setObjectName(QStringLiteral("radio_64"));
    // These texts are what `valor()` returns for the checked radio.
    bits_do_computador->adicionar(radio_32, QStringLiteral("32"));
    bits_do_computador->adicionar(radio_64, QStringLiteral("64"));
    for (widgets::Radio* r : {radio_32, radio_64}) {
        r->setContentsMargins(0, 0, 0, 4);
        linhaBits->addWidget(r, 0, Qt::AlignLeft);
    }
    linhaBits->addStretch(1);
    grade->addWidget(frameBits, 1, 1);

    // With the page as context, the connection ends when the page is deleted along with its frame.
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

// Both fields are read at click time; with no radio checked the width is empty text, which the
// calculation refuses.
void Criar::getdados()
{
    calcular(entry_numero_entrada->text().toStdString(), text_resultados,
             bits_do_computador->valor().toStdString());
}

void calcular(std::string_view numeroEntrada, widgets::AreaTexto* label_resultados,
              std::string_view bits)
{
    numeros::executar("representacaoBinaria", [&] {
        // The text is complete before the area is touched, so a throw here leaves the previous
        // content in place.
        const std::string texto = representacaoBinaria(numeroEntrada, bits);
        // Clearing first makes each result replace, not append to, whatever is in the area,
        // including typed text.
        label_resultados->apagar();
        label_resultados->inserir(QString::fromStdString(texto));
    });
}

}  // namespace RepresentacaoBinaria

void creatViewRepresentacaoNumerica(QTabWidget* TNotebook1)
{
    // The pointer is not kept: `adotar` parents the page to its frame, which then owns it.
    new RepresentacaoBinaria::Criar(TNotebook1);
}

}  // namespace calculo_numerico
