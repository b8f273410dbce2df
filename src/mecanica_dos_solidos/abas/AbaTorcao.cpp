/*
 * Builds the torsion tab from the shared bar-and-load layout of PlanoEixoEI, adds four entries to
 * each load row, and wires its buttons, check boxes and type lists to the handlers below. A
 * calculation reads every entry as text and turns it into a torcao::Eixo with torcao::preparar. It
 * then redraws the shaft in the shared canvas and writes the reactions in the text box.
 */
#include "mecanica_dos_solidos/abas/AbaTorcao.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/moldura_rotulo.hpp"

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
    // Heads line up with the entry columns at 0.1 + 0.2c: c = 0..3 give 0.1, 0.3, 0.5 and 0.7.
    n.cabecalhosCargas = {{"Label7d", "Tipo", 0.0, 0.1},
                          {"Label8d", "Posição I", 0.1, 0.195},
                          {"Label9d", "Posição II", 0.3, 0.195},
                          {"Label10d", "Intensidade I", 0.5, 0.195},
                          {"Label11d", "Intensidade II", 0.7, 0.195},
                          {"Label12d", "Sinal", 0.9, 0.1}};
    n.tipos = {kPontual, kDistribuida};
    return n;
}

}  // namespace

AbaTorcao::AbaTorcao(QWidget* aba) : QObject(aba)
{
    // Four entries per row with no gap in the numbering: row k uses u(62+4k) to u(65+4k), so row 0
    // is u62..u65 and row 9 is u98..u101.
    plano = construirPlano(aba, nomes(), [this](widgets::MolduraRotulo* frame) {
        // Second position and second intensity start disabled: every row starts "Pontual".
        for (int k = 0; k < torcao::kCargas; ++k)
            for (int c = 0; c < 4; ++c)
                carga[k][c] = entradaEixo(frame, QStringLiteral("u%1").arg(62 + 4 * k + c), 0.1 + 0.2 * c,
                                          yEntradaCarga(k), 0.195, c % 2 == 0);
    });
    // Calcular, Resetar and the type lists are connected with this tab as context object, so those
    // connections go when the tab is destroyed.
    ligarPlano(this, plano,
               {.calcular = [this] { calcular5(); },
                .resetar = [this] { resetar6(); },
                .caixa = [this](int i) { v(i); },
                .tipo = [this](int k) { combo(k); }});
}

QString AbaTorcao::vv(int i) const
{
    return marcacao(plano, i - 1);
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
    torcao::Dados d = dadosDoPlano<torcao::Dados>(plano);
    // Every field counts, disabled ones included.
    for (int k = 0; k < torcao::kCargas; ++k) {
        torcao::TextoCarga& c = d.cargas[k];
        c.posicao1 = textoDe(carga[k][0]);
        c.posicao2 = textoDe(carga[k][1]);
        c.intensidade1 = textoDe(carga[k][2]);
        c.intensidade2 = textoDe(carga[k][3]);
    }
    return d;
}

void AbaTorcao::calcular5()
{
    numeros::executar("calcular5", [this] {
        // The prepared shaft is captured by reference in both lambdas; mostrarCalculo calls them
        // before this block ends.
        const torcao::Eixo eixo = torcao::preparar(lerDados());
        mostrarCalculo(plano, tgrafico, [&] { return torcao::desenho(eixo); }, [&] { return torcao::reacoes(eixo); });
    });
}

void AbaTorcao::resetar6()
{
    // A disabled second position or intensity keeps its text.
    limparPlano(plano, carga);
}

}  // namespace mecanica_dos_solidos
