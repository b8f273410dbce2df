#include "mecanica_dos_solidos/abas/AbaCGMI.hpp"

#include "shell/widgets/posicao.hpp"

#include "shell/estilo.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/pagina/Criar.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/janela.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/posicionamento.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QFrame>
#include <QLabel>

namespace mecanica_dos_solidos {

namespace {

using widgets::Area;
using widgets::Colocacao;
using widgets::rel;

QString nome(const char* base, int numero, const char* sufixo = "")
{
    return QString::fromLatin1(base) + QString::number(numero) + QString::fromLatin1(sufixo);
}

// Header and result captions: grey background, black text, application default font.
QLabel* legenda(QWidget* pai, const QString& nomeObjeto, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nomeObjeto);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Picture files of the shape codes 1..14, in code order (the file names are not).
constexpr const char* kFiguras[14] = {
    "error/retangulo.png", "error/triangulo1.png", "error/triangulo2.png", "error/triangulo3.png",
    "error/triangulo4.png", "error/circulo.png",   "error/sc1.png",       "error/sc4.png",
    "error/sc3.png",       "error/sc2.png",        "error/q2.png",        "error/q1.png",
    "error/q3.png",        "error/q4.png"};

// Relative x of the shape buttons, so that button k stands under picture f{k}.
constexpr double kXRadio[14] = {0.09,   0.1305, 0.171, 0.2115, 0.2515, 0.292, 0.3325,
                                0.373,  0.4135, 0.4535, 0.494, 0.5345, 0.575, 0.615};

// Relative x of the entry columns.
constexpr double kXEntrada[5] = {0.64, 0.712, 0.784, 0.856, 0.928};  // x, y, r, l, a

const widgets::CoresBotao kCorAcao{.fundo = QColor(0xce, 0xbe, 0xd4)};
const widgets::CoresBotao kCorReset{.fundo = QColor(0xf2, 0xf2, 0xf2)};

}  // namespace

QString AbaCGMI::Linha::rb() const
{
    return rbGrupo->valor();
}

QString AbaCGMI::Linha::vv() const
{
    return v->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

AbaCGMI::AbaCGMI(QWidget* aba) : QObject(aba)
{
    construirCabecalho(aba);
    for (int i = 1; i <= kLinhas; ++i)
        construirLinha(aba, i);
    construirResultados(aba);
    for (Linha& l : linhas)
        l.v->setChecked(false);
}

void AbaCGMI::construirCabecalho(QWidget* aba)
{
    v = legenda(aba, QStringLiteral("v"), QStringLiteral("Figura Vazada"));
    widgets::colocar(v, rel(0, 0, {}, 0.09, 107));
    for (int k = 1; k <= 14; ++k) {
        // A picture that cannot be read leaves its label empty (and a line on stderr);
        // the tab is still usable without it.
        auto* img = new widgets::RotuloImagem(resource_path(QString::fromLatin1(kFiguras[k - 1])), aba);
        img->setObjectName(nome("f", k));
        widgets::colocar(img, rel(0.08 + 0.04 * (k - 1), 0, {}, 0.09, 54));
        f[k - 1] = img;
    }
    const struct {
        const char* nome;
        const char* texto;
        double x;
        int largura;
    } colunas[5] = {{"w1", "CG em X", 0.64, 97},
                    {"w2", "CG em Y", 0.712, 96},
                    {"w3", "Raio", 0.784, 96},
                    {"w5", "Largura", 0.856, 97},
                    {"w4", "Altura", 0.928, 97}};
    for (int c = 0; c < 5; ++c) {
        auto* l = legenda(aba, QString::fromLatin1(colunas[c].nome), QString::fromUtf8(colunas[c].texto));
        widgets::colocar(l, rel(colunas[c].x, 0, {}, 0.09, colunas[c].largura));
        // w4 is "Altura" and w5 "Largura": keep the fields in name order.
        w[colunas[c].nome[1] - '1'] = l;
    }
}

void AbaCGMI::construirLinha(QWidget* aba, int i)
{
    Linha& l = linhas[i - 1];
    // Row 1 has no suffix; rows 2..20 carry "a".."s".
    const QString s = i == 1 ? QString() : QString(QChar('a' + (i - 2)));

    auto* frame = new QFrame(aba);
    frame->setObjectName(nome("Frame", i));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);  // groove, 2 pixels
    frame->setLineWidth(1);
    widgets::colocar(frame, rel(0, 0.09 + 0.038 * (i - 1), 1, 0.038));
    l.Frame = frame;

    l.v = new widgets::Caixa(QString(), frame);
    l.v->setObjectName(nome("v", i));
    // The indicator centred in the strip under "Figura Vazada".
    auto caixa = rel(0.04, 0.02, {}, 0.9, 20);
    caixa.x = -10;
    widgets::colocar(l.v, caixa);

    l.rbGrupo = new widgets::GrupoRadio(this);
    for (int k = 1; k <= 14; ++k) {
        auto* r = new widgets::Radio(QString(), frame);
        r->setObjectName(QStringLiteral("TRadiobutton") + QString::number(k) + s);
        l.rbGrupo->adicionar(r, QString::number(k));
        widgets::colocar(r, rel(kXRadio[k - 1], 0, 0.04, {}, {}, 25));
        l.TRadiobutton[k - 1] = r;
    }
    // The clearing button has no place on screen; "Resetar Marcadores" chooses it.
    l.TRadiobutton0 = new widgets::Radio(QString(), aba);
    l.TRadiobutton0->setObjectName(QStringLiteral("TRadiobutton0") + s);
    l.TRadiobutton0->setFocusPolicy(Qt::NoFocus);
    l.TRadiobutton0->hide();
    l.rbGrupo->adicionar(l.TRadiobutton0, QString());
    connect(l.rbGrupo, &widgets::GrupoRadio::pressionado, this, [this, i] { F(i); });

    auto entrada = [&](widgets::Entrada*& campo, char sufixo, double x) {
        campo = new widgets::Entrada(frame);
        campo->setObjectName(nome("e", i) + QChar(sufixo));
        pagina::configureEntry(campo);
        widgets::colocar(campo, rel(x, 0, 0.072, {}, {}, 25));
    };
    // Entries join the Tab order as they are created; row 11 has always been created
    // in its own order, and its users' habits follow it.
    if (i == 11) {
        entrada(l.el, 'l', kXEntrada[3]);
        entrada(l.ey, 'y', kXEntrada[1]);
        entrada(l.ex, 'x', kXEntrada[0]);
        entrada(l.er, 'r', kXEntrada[2]);
        entrada(l.ea, 'a', kXEntrada[4]);
    } else {
        entrada(l.ex, 'x', kXEntrada[0]);
        entrada(l.ey, 'y', kXEntrada[1]);
        entrada(l.er, 'r', kXEntrada[2]);
        entrada(l.el, 'l', kXEntrada[3]);
        entrada(l.ea, 'a', kXEntrada[4]);
    }
}

void AbaCGMI::construirResultados(QWidget* aba)
{
    Labelframe1 = new widgets::MolduraRotulo(QStringLiteral("Resultados"), aba);
    Labelframe1->setObjectName(QStringLiteral("Labelframe1"));
    Labelframe1->setFonteTitulo(estilo::font9());
    Labelframe1->setCorTitulo(Qt::black);
    Labelframe1->setFundo(estilo::_bgcolor);
    widgets::colocar(Labelframe1, rel(0, 0.85, 1, 0.15));
    QWidget* lf = Labelframe1;
    const Area fora = Area::Inteira;  // placed from the frame's outer edge

    plotar = new widgets::Botao(QStringLiteral("Calcular e\nPlotar Figura"), lf);
    plotar->setObjectName(QStringLiteral("plotar"));
    plotar->setFont(estilo::font12());
    plotar->setCores(kCorAcao);
    widgets::colocar(plotar, rel(0.02, 0.25, 0.15, 0.6, {}, {}, fora));
    connect(plotar, &QPushButton::clicked, this, [this] { plotar0(); });

    auto reset = [&](const char* nomeObjeto, const char* texto, double x) {
        auto* b = new widgets::Botao(QString::fromUtf8(texto), lf);
        b->setObjectName(QString::fromLatin1(nomeObjeto));
        // The face that stands in for font11 here is wider than the design's light
        // face: its condensed cut keeps "Resetar Marcadores" inside the button.
        QFont fonte = estilo::font11();
        fonte.setStretch(QFont::Condensed);
        b->setFont(fonte);
        b->setCores(kCorReset);
        b->setFocusPolicy(Qt::NoFocus);
        widgets::colocar(b, rel(x, 0.216, 0.12, {}, {}, 35, fora));
        return b;
    };
    botaoResetar0 = reset("resetar0", "Resetar Marcadores", 0.18);
    botaoResetar1 = reset("resetar1", "Resetar Valores", 0.31);
    connect(botaoResetar0, &QPushButton::clicked, this, [this] { resetar0(); });
    connect(botaoResetar1, &QPushButton::clicked, this, [this] { resetar1(); });

    const struct {
        const char* texto;
        double xt, xu, y;
        int lt, at, lu, au;
    } leituras[5] = {{"Área Total", 0.198, 0.298, 0.575, 121, 42, 201, 40},
                     {"CG em X", 0.46, 0.557, 0.18, 121, 41, 201, 39},
                     {"CG em Y", 0.46, 0.557, 0.575, 121, 41, 201, 39},
                     {"MI em X", 0.73, 0.83, 0.18, 120, 41, 200, 39},
                     {"MI em Y", 0.73, 0.83, 0.575, 120, 42, 200, 39}};
    for (int n = 0; n < 5; ++n) {
        const auto& d = leituras[n];
        t[n] = legenda(lf, nome("t", n + 1), QString::fromUtf8(d.texto));
        t[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widgets::colocar(t[n], rel(d.xt, d.y, {}, {}, d.lt, d.at, fora));
        u[n] = new widgets::Mostrador(estilo::font10(), lf);
        u[n]->setObjectName(nome("u", n + 1));
        widgets::colocar(u[n], rel(d.xu, d.y, {}, {}, d.lu, d.au, fora));
    }
}

void AbaCGMI::F(int i)
{
    Linha& l = linhas[i - 1];
    const cgmi::RegraEntradas regra = cgmi::regraEntradas(l.rb().toInt());
    // An entry is emptied before it is disabled: a disabled entry ignores edits.
    if (!regra.raioAtivo) {
        l.er->clear();
        l.er->setEnabled(false);
    }
    if (!regra.larguraAlturaAtivas) {
        l.ea->clear();
        l.el->clear();
    }
    l.er->setEnabled(regra.raioAtivo);
    l.ea->setEnabled(regra.larguraAlturaAtivas);
    l.el->setEnabled(regra.larguraAlturaAtivas);
}

cgmi::Linhas AbaCGMI::lerLinhas() const
{
    cgmi::Linhas saida;
    for (int i = 0; i < kLinhas; ++i) {
        const Linha& l = linhas[i];
        saida[i] = {l.rb().toStdString(),      l.vv() == QLatin1String("1"), l.ex->text().toStdString(),
                    l.ey->text().toStdString(), l.er->text().toStdString(),  l.el->text().toStdString(),
                    l.ea->text().toStdString()};
    }
    return saida;
}

cgmi::Centroide AbaCGMI::Calcular1()
{
    return cgmi::calcular(lerLinhas(), [this](cgmi::Leitura qual, const std::string& texto) {
        u[static_cast<int>(qual)]->setText(QString::fromStdString(texto));
    });
}

void AbaCGMI::plotar0()
{
    numeros::executar("plotar0", [this] {
        // Built hidden; a stop before the show discards it, so no window opens.
        auto janela = plot::JanelaGrafico::criar();
        plot::Eixos& ax = janela->figura().eixos();
        for (const cgmi::FormaDesenhada& forma : cgmi::formas(lerLinhas())) {
            const QString cor = forma.vazado ? QStringLiteral("white") : QStringLiteral("purple");
            plot::Preenchimento p;
            p.cor = cor;
            p.corBorda = cor;  // outline in the fill colour, default width
            const cgmi::Contorno& c = forma.contorno;
            switch (c.tipo) {
            case cgmi::Contorno::Tipo::Poligono: {
                std::vector<QPointF> pontos;
                for (const cgmi::Ponto& v : c.vertices)
                    pontos.emplace_back(v.x, v.y);
                ax.poligono(pontos, p);
                break;
            }
            case cgmi::Contorno::Tipo::Circulo:
                ax.circulo(c.centro.x, c.centro.y, c.raio, p);
                break;
            case cgmi::Contorno::Tipo::Setor:
                ax.cunha(QPointF(c.centro.x, c.centro.y), c.raio, c.grau0, c.grau1, p);
                break;
            }
        }
        const cgmi::Centroide cg = Calcular1();
        plot::Linha marcador;
        marcador.cor = QStringLiteral("orange");
        marcador.estilo = QString();
        marcador.marcador = QStringLiteral("o");
        marcador.tamanhoMarcador = 9;
        ax.plot({cg.x}, {cg.y}, marcador);
        ax.aspectoIgual();
        plot::JanelaGrafico::mostrar(std::move(janela));
    });
}

void AbaCGMI::resetar0()
{
    // Choosing the clearing button runs no F{i}; entries and read-outs stay.
    for (Linha& l : linhas)
        l.rbGrupo->setValor(QString());
    for (Linha& l : linhas)
        l.v->setChecked(false);
}

void AbaCGMI::resetar1()
{
    // Disabled entries are empty already and ignore the clear.
    for (Linha& l : linhas) {
        l.ex->clear();
        l.ey->clear();
        l.er->clear();
        l.el->clear();
        l.ea->clear();
    }
    for (widgets::Mostrador* leitura : u)
        leitura->setText(QString());
}

}  // namespace mecanica_dos_solidos
