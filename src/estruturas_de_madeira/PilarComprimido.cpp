#include "estruturas_de_madeira/PilarComprimido.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iostream>

#include "estruturas_de_madeira/GruposDeEntrada.hpp"
#include "estruturas_de_madeira/LabelValor.hpp"
#include "estruturas_de_madeira/LabelVeredito.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesPilares.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/estilo.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/rotulos.hpp"

namespace estruturas_de_madeira {

namespace {

constexpr int alturaDaFigura = 250;

void pintarFundo(QWidget* w, const QColor& cor)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

QLabel* rotulo(const QString& texto, const QFont& fonte, QWidget* pai, bool fundoBranco = true)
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

// Lays `filho` inside a bare holder with the given outer margins (Tk's pad options).
QWidget* comMargens(QWidget* filho, QWidget* pai, const QMargins& m)
{
    auto* caixa = new QWidget(pai);
    auto* l = new QVBoxLayout(caixa);
    l->setContentsMargins(m);
    l->addWidget(filho);
    return caixa;
}

// "Pilar.png" resampled to 250 px high; the width keeps the proportion, truncated.
void mostrarFigura(widgets::RotuloImagem* label)
{
    const QString caminho = resource_path(QStringLiteral("Pilar.png"));
    QImageReader leitor(caminho);
    const QImage imagem = leitor.read();
    if (imagem.isNull() || imagem.height() == 0) {
        numeros::reportar("Pilar.png", leitor.errorString().toStdString());
        return;
    }
    const int novaLargura =
        static_cast<int>(imagem.width() * (static_cast<double>(alturaDaFigura) / imagem.height()));
    std::cout << "nova largura: " << numeros::inteiro(novaLargura) << std::endl;
    label->setPixmap(QPixmap::fromImage(imagem.scaled(novaLargura, alturaDaFigura, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation)));
}

}  // namespace

namespace PilarComprimido {

Criar::Criar(QTabWidget* TNotebook1)
{
    pagina::Esqueleto s = pagina::criarEsqueleto(
        TNotebook1, {.indice = 0,
                     .titulo = QStringLiteral("   Pilar   "),
                     .cabecalho = QStringLiteral("Verificação de pilares comprimidos segundo a NBR 7190/2022"),
                     .espacadores = true,
                     .resultadoBranco = true,
                     .linhasTexto = 0});
    frame_principal = s.frame_principal;
    setParent(frame_principal);  // the page object lives as long as its tab

    frame1 = new EntradasMadeira(s.conteudo, QStringLiteral("Carga permanente Ng (KN)"),
                                 QStringLiteral("Carga variável Nq (KN)"));
    s.grade->setContentsMargins(20, 0, 20, 0);
    s.grade->addWidget(frame1, 0, 0);

    connect(s.botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });

    // The results fill the whole frame: the skeleton's closing stretch gives way to them.
    if (QLayoutItem* fim = s.layout_resultados->itemAt(s.layout_resultados->count() - 1);
        fim && fim->spacerItem())
        delete s.layout_resultados->takeAt(s.layout_resultados->count() - 1);
    s.layout_resultados->addWidget(criarResultados(s.frame_resultados), 1);
}

QWidget* Criar::criarResultados(QWidget* pai)
{
    auto* linha = new QWidget(pai);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* frame_carac_geometricas_res = new QWidget(linha);
    frame_carac_geometricas_res->setObjectName(QStringLiteral("frame_carac_geometricas_res"));
    pintarFundo(frame_carac_geometricas_res, Qt::white);
    auto* carac = new QHBoxLayout(frame_carac_geometricas_res);
    carac->setContentsMargins(0, 0, 0, 0);
    carac->setSpacing(0);
    auto* labe_carc_geom = new widgets::RotuloImagem(frame_carac_geometricas_res);
    labe_carc_geom->setObjectName(QStringLiteral("labe_carc_geom"));
    pintarFundo(labe_carc_geom, Qt::white);
    mostrarFigura(labe_carc_geom);
    carac->addSpacing(20);
    carac->addWidget(labe_carc_geom, 0, Qt::AlignVCenter);
    carac->addSpacing(20);
    carac->addWidget(criarValores(frame_carac_geometricas_res), 0, Qt::AlignVCenter);

    auto* separador = new QFrame(linha);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);

    layout->addSpacing(20);
    layout->addWidget(frame_carac_geometricas_res);
    layout->addSpacing(20);
    layout->addWidget(separador);
    layout->addWidget(criarVerificacoes(linha), 1);
    return linha;
}

QWidget* Criar::criarValores(QWidget* pai)
{
    auto* frame_reslt_carc_geom = new QWidget(pai);
    frame_reslt_carc_geom->setObjectName(QStringLiteral("frame_reslt_carc_geom"));
    pintarFundo(frame_reslt_carc_geom, Qt::white);
    auto* grade = new QGridLayout(frame_reslt_carc_geom);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(0);
    grade->setVerticalSpacing(10);  // 5 above and 5 below each row

    struct Linha {
        const char* legenda;
        const char* nome;
        LabelValor** campo;
    };
    const Linha linhas[] = {
        {"H (cm):", "text_rs_h", &text_rs_h},
        {"C (cm):", "text_rs_c", &text_rs_c},
        {"L (cm):", "text_rs_l", &text_rs_l},
        {"As (cm²):", "text_rs_as", &text_rs_as},
        {"λmax:", "text_rs_esbeltez", &text_rs_esbeltez},
        {"fc0d (KN/cm²):", "text_rs_fc0d", &text_rs_fc0d},
        {"σNcd (KN/cm²):", "text_rs_σNcd", &text_rs_σNcd},
        {"Kc:", "text_rs_kc", &text_rs_kc},
    };
    int linha = 2;
    for (const Linha& l : linhas) {
        grade->addWidget(rotulo(QString::fromUtf8(l.legenda), helvetica(10), frame_reslt_carc_geom), linha, 0);
        auto* valor = new LabelValor(frame_reslt_carc_geom);
        valor->setObjectName(QString::fromUtf8(l.nome));
        grade->addWidget(valor, linha, 1);
        *l.campo = valor;
        ++linha;
    }
    // Only H sets a width (10 characters); the column takes it for every value.
    text_rs_h->setMinimumWidth(text_rs_h->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 +
                               2 * text_rs_h->frameWidth() + 2);
    return frame_reslt_carc_geom;
}

QWidget* Criar::criarVerificacoes(QWidget* pai)
{
    auto* frame_result_verific = new QWidget(pai);
    frame_result_verific->setObjectName(QStringLiteral("frame_result_verific"));
    pintarFundo(frame_result_verific, estilo::_bgcolor);  // the default background, not the results' white
    auto* grade = new QGridLayout(frame_result_verific);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);

    struct Criterio {
        QString texto;
        LabelVeredito** veredito;
        const char* nome;
        int acima;
    };
    auto caixa = [&](const char* nome, const QString& titulo, std::initializer_list<Criterio> criterios) {
        auto* frame = new QFrame(frame_result_verific);
        frame->setObjectName(QString::fromLatin1(nome));
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);  // groove, 2 px
        frame->setLineWidth(1);
        auto* coluna = new QVBoxLayout(frame);
        coluna->setContentsMargins(0, 0, 0, 0);
        coluna->setSpacing(0);
        coluna->addWidget(rotulo(titulo, helvetica(12), frame), 0, Qt::AlignHCenter);
        for (const Criterio& c : criterios) {
            coluna->addSpacing(c.acima);
            coluna->addWidget(rotulo(c.texto, QFont(), frame), 0, Qt::AlignLeft);
            auto* veredito = new LabelVeredito(frame);
            veredito->setObjectName(QString::fromLatin1(c.nome));
            coluna->addWidget(veredito, 0, Qt::AlignHCenter);
            *c.veredito = veredito;
        }
        coluna->addStretch(1);
        return frame;
    };

    QFrame* frame_veri_1 = caixa(
        "frame_veri_1", QStringLiteral("VERIFICAÇÃO 1: Dimensões da seção"),
        {{QStringLiteral("Critério 1: O menor lado da seção deve ser maior que 5cm."), &text_resultado_v1_cr1,
          "text_resultado_v1_cr1", 0},
         {QStringLiteral("Critério 2: A área da seção de ser maior que 50cm²."), &text_resultado_v1_cr2,
          "text_resultado_v1_cr2", 10}});
    QFrame* frame_veri_2 =
        caixa("frame_veri_2", QStringLiteral("VERIFICAÇÃO 2: Esbeltez"),
              {{QStringLiteral("Critério 1: A maior esbeltez λmax deve ser menor que 140."),
                &text_resultado_v2_cr1, "text_resultado_v2_cr1", 0}});
    QFrame* frame_veri_3 = caixa(
        "frame_veri_3", QStringLiteral("VERIFICAÇÃO 3: Resistência à compressão."),
        {{QStringLiteral("Critério 1: A tensão resistente fc0d de ve ser maior que a solicitante σNcd."),
          &text_resultado_v3_cr1, "text_resultado_v3_cr1", 0}});
    QFrame* frame_veri_4 = caixa(
        "frame_veri_4", QStringLiteral("VERIFICAÇÃO 4: Estabilidade."),
        {{QStringLiteral("Critério 1: A resitencia à flambagem Kc.fc0d deve ser maior que a tensão \n"
                         " solicitante σNcd."),
          &text_resultado_v4_cr1, "text_resultado_v4_cr1", 0}});

    grade->addWidget(comMargens(frame_veri_1, frame_result_verific, {10, 0, 10, 0}), 0, 0);
    grade->addWidget(comMargens(frame_veri_2, frame_result_verific, {10, 10, 10, 0}), 1, 0);
    grade->addWidget(frame_veri_3, 0, 1);
    grade->addWidget(comMargens(frame_veri_4, frame_result_verific, {0, 10, 0, 0}), 1, 1);
    // The boxes keep their natural size at the top left; the spare space stays empty.
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(2, 1);
    return frame_result_verific;
}

void Criar::getdados()
{
    calcular(frame1->frame_carc_geometricas->dados(), frame1->frame_carregamento->dados(),
             frame1->frame_madeira->dados());
}

void Criar::calcular(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                               const DadosDaMadeira& madeira)
{
    const VerificacoesPilares::RotulosPilar rotulos{
        *text_rs_h, *text_rs_c, *text_rs_l, *text_rs_as, *text_rs_esbeltez, *text_rs_fc0d,
        *text_rs_σNcd, *text_rs_kc, *text_resultado_v1_cr1, *text_resultado_v1_cr2,
        *text_resultado_v2_cr1, *text_resultado_v3_cr1, *text_resultado_v4_cr1};
    numeros::executar("calcular", [&] { VerificacoesPilares::verificarPilar(geometria, carga, madeira, rotulos); });
}

}  // namespace PilarComprimido

void creatViewPilarComprimido(QTabWidget* TNotebook1)
{
    new PilarComprimido::Criar(TNotebook1);
}

}  // namespace estruturas_de_madeira
