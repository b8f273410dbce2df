#include "mecanica_dos_solidos/abas/AbaTorcao.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/plot/hospedeiro.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/texto.hpp"

namespace mecanica_dos_solidos {

namespace {

const QString kPontual = QStringLiteral("Pontual");
const QString kDistribuida = QStringLiteral("Distribu.");

NomesPlano nomes()
{
    NomesPlano n;
    n.resultados = QStringLiteral("Labelframe6");
    n.canvas = QStringLiteral("Canvas3");
    n.barras = QStringLiteral("Labelframe7");
    n.cargas = QStringLiteral("Labelframe8");
    n.calcular = QStringLiteral("calcular5");
    n.resetar = QStringLiteral("resetar6");
    n.texto = QStringLiteral("Scrolledtext1");
    n.letraEntrada = QLatin1Char('u');
    n.cabecalhosBarras = {{{"Label2d", "Início", 0.07, 0.14},
                           {"Label3d", "Comprimento", 0.23, 0.18},
                           {"Label4d", "Raio Externo", 0.41, 0.18},
                           {"Label5d", "Raio Interno", 0.59, 0.18},
                           {"Label6d", "Módulo do Material", 0.77, 0.18}}};
    n.cabecalhosCargas = {{"Label7d", "Tipo", 0.0, 0.1},
                          {"Label8d", "Posição I", 0.1, 0.195},
                          {"Label9d", "Posição II", 0.3, 0.195},
                          {"Label10d", "Intensidade I", 0.5, 0.195},
                          {"Label11d", "Intensidade II", 0.7, 0.195},
                          {"Label12d", "Sinal", 0.9, 0.1}};
    n.tipos = {kPontual, kDistribuida};
    return n;
}

std::string texto(const widgets::Entrada* e)
{
    return e->text().toStdString();
}

}  // namespace

AbaTorcao::AbaTorcao(QWidget* aba) : QObject(aba)
{
    plano = construirPlano(aba, nomes(), [this](widgets::MolduraRotulo* frame) {
        // Second position and second intensity start disabled: every row starts "Pontual".
        for (int k = 0; k < torcao::kCargas; ++k)
            for (int c = 0; c < 4; ++c)
                carga[k][c] = entradaEixo(frame, QStringLiteral("u%1").arg(62 + 4 * k + c), 0.1 + 0.2 * c,
                                          yEntradaCarga(k), 0.195, c % 2 == 0);
    });
    connect(plano.calcular, &QPushButton::clicked, this, [this] { calcular5(); });
    connect(plano.resetar, &QPushButton::clicked, this, [this] { resetar6(); });
    for (int i = 1; i <= torcao::kSegmentos; ++i)
        plano.v[i - 1]->aoClicar([this, i] { v(i); });
    for (int k = 1; k <= torcao::kCargas; ++k)
        connect(plano.tipo[k - 1], &widgets::Lista::selecionado, this, [this, k] { combo(k); });
}

QString AbaTorcao::vv(int i) const
{
    return plano.v[i - 1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void AbaTorcao::v(int i)
{
    aplicarCaixa(plano, i - 1);
}

void AbaTorcao::combo(int k)
{
    const QString tipo = plano.tipo[k - 1]->texto();
    if (tipo != kPontual && tipo != kDistribuida)
        return;
    // The second position and intensity keep their text either way.
    carga[k - 1][1]->setEnabled(tipo == kDistribuida);
    carga[k - 1][3]->setEnabled(tipo == kDistribuida);
}

torcao::Dados AbaTorcao::lerDados() const
{
    torcao::Dados d;
    for (int k = 0; k < torcao::kCargas; ++k) {
        d.cargas[k].sinal = plano.sinal[k]->texto().toStdString();
        d.cargas[k].tipo = plano.tipo[k]->texto().toStdString();
    }
    for (int i = 0; i < torcao::kSegmentos; ++i) {
        const auto& e = plano.segmento[i];
        d.segmentos[i] = {texto(e[0]), texto(e[1]), texto(e[2]), texto(e[3]), texto(e[4])};
    }
    // Every field counts, disabled ones included.
    for (int k = 0; k < torcao::kCargas; ++k) {
        torcao::TextoCarga& c = d.cargas[k];
        c.posicao1 = texto(carga[k][0]);
        c.posicao2 = texto(carga[k][1]);
        c.intensidade1 = texto(carga[k][2]);
        c.intensidade2 = texto(carga[k][3]);
    }
    return d;
}

void AbaTorcao::calcular5()
{
    numeros::executar("calcular5", [this] {
        const torcao::Eixo eixo = torcao::preparar(lerDados());
        // The old drawing goes before the new one is drawn: a stop while drawing
        // leaves the area empty.
        plot::retirar(tgrafico);
        desenharNoCanvas(plano.canvas, tgrafico, torcao::desenho(eixo));
        escreverTexto(plano.texto, QString::fromStdString(eixos::textoReacoes(torcao::reacoes(eixo))));
    });
}

void AbaTorcao::resetar6()
{
    apagarTexto(plano.texto);
    for (const auto& linha : plano.segmento)
        for (widgets::Entrada* e : linha)
            e->clear();
    // A disabled second position or intensity keeps its text.
    for (const auto& linha : carga)
        for (widgets::Entrada* e : linha)
            e->clear();
}

}  // namespace mecanica_dos_solidos
