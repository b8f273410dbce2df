#include "mecanica_dos_solidos/abas/AbaNormal.hpp"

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
const QString kTemperatura = QStringLiteral("\u2206Tempera.");  // the increment sign, not Greek delta

NomesPlano nomes()
{
    NomesPlano n;
    n.resultados = QStringLiteral("Labelframe9");
    n.canvas = QStringLiteral("Canvas4");
    n.barras = QStringLiteral("Labelframe10");
    n.cargas = QStringLiteral("Labelframe11");
    n.calcular = QStringLiteral("calcular6");
    n.resetar = QStringLiteral("resetar7");
    n.texto = QStringLiteral("Scrolledtext2");
    n.sufixo = QStringLiteral("N");
    n.letraEntrada = QLatin1Char('n');
    n.cabecalhosBarras = {{{"Label2n", "Início", 0.07, 0.14},
                           {"Label3n", "Comprimento", 0.23, 0.18},
                           {"Label4n", "Área Transversal", 0.41, 0.18},
                           {"Label5n", "Módulo de Elasticidade", 0.59, 0.18},
                           {"Label6n", "Coef. Dil. Linear", 0.77, 0.18}}};
    n.cabecalhosCargas = {{"Label7n", "Tipo", 0.0, 0.1},
                          {"Label8n", "Localização", 0.1, 0.26},
                          {"Label9n", "Intensidade", 0.37, 0.26},
                          {"Label10n", QStringLiteral("\u2206Temperatura"), 0.64, 0.26},
                          {"Label12n", "Sinal", 0.9, 0.1}};
    n.tipos = {kPontual, kTemperatura};
    return n;
}

std::string texto(const widgets::Entrada* e)
{
    return e->text().toStdString();
}

}  // namespace

AbaNormal::AbaNormal(QWidget* aba) : QObject(aba)
{
    plano = construirPlano(aba, nomes(), [this](widgets::MolduraRotulo* frame) {
        // n(65+4(k-1)) has no widget: the numbering keeps the torsion tab's four columns.
        for (int k = 0; k < normal::kCargas; ++k)
            for (int c = 0; c < 3; ++c)
                carga[k][c] = entradaEixo(frame, QStringLiteral("n%1").arg(62 + 4 * k + c), 0.1 + 0.27 * c,
                                          yEntradaCarga(k), 0.26, c < 2);
    });
    connect(plano.calcular, &QPushButton::clicked, this, [this] { calcular6(); });
    connect(plano.resetar, &QPushButton::clicked, this, [this] { resetar7(); });
    for (int i = 1; i <= normal::kSegmentos; ++i)
        plano.v[i - 1]->aoClicar([this, i] { vN(i); });
    for (int k = 1; k <= normal::kCargas; ++k)
        connect(plano.tipo[k - 1], &widgets::Lista::selecionado, this, [this, k] { combon(k); });
}

QString AbaNormal::vvN(int i) const
{
    return plano.v[i - 1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void AbaNormal::vN(int i)
{
    aplicarCaixa(plano, i - 1);
}

void AbaNormal::combon(int k)
{
    const QString tipo = plano.tipo[k - 1]->texto();
    if (tipo != kPontual && tipo != kTemperatura)
        return;
    // No entry is cleared: switching back shows what was typed before.
    const bool forca = tipo == kPontual;
    carga[k - 1][0]->setEnabled(forca);
    carga[k - 1][1]->setEnabled(forca);
    carga[k - 1][2]->setEnabled(!forca);
}

normal::Dados AbaNormal::lerDados() const
{
    normal::Dados d;
    for (int k = 0; k < normal::kCargas; ++k) {
        d.cargas[k].sinal = plano.sinal[k]->texto().toStdString();
        d.cargas[k].tipo = plano.tipo[k]->texto().toStdString();
    }
    for (int i = 0; i < normal::kSegmentos; ++i) {
        const auto& e = plano.segmento[i];
        d.segmentos[i] = {texto(e[0]), texto(e[1]), texto(e[2]), texto(e[3]), texto(e[4])};
    }
    for (int k = 0; k < normal::kCargas; ++k) {
        normal::TextoCarga& c = d.cargas[k];
        c.posicao = texto(carga[k][0]);
        c.forca = texto(carga[k][1]);
        c.temperatura = texto(carga[k][2]);
    }
    return d;
}

void AbaNormal::calcular6()
{
    numeros::executar("calcular6", [this] {
        const normal::Barra barra = normal::preparar(lerDados());
        plot::retirar(ngrafico);
        desenharNoCanvas(plano.canvas, ngrafico, normal::desenho(barra));
        escreverTexto(plano.texto, QString::fromStdString(eixos::textoReacoes(normal::reacoes(barra))));
    });
}

void AbaNormal::resetar7()
{
    apagarTexto(plano.texto);
    for (const auto& linha : plano.segmento)
        for (widgets::Entrada* e : linha)
            e->clear();
    for (const auto& linha : carga)
        for (widgets::Entrada* e : linha)
            e->clear();
}

}  // namespace mecanica_dos_solidos
