/*
 * Builds the axial-load tab from the shared bar-and-load layout of PlanoEixoEI, adds three entries
 * to each load row, and wires its buttons, check boxes and type lists to the handlers below. A
 * calculation reads every entry as text and turns it into a normal::Barra with normal::preparar.
 * It then redraws the bar in the shared canvas and writes the reactions in the text box. Handlers
 * take 1-based row numbers and subtract one before indexing the plane's 0-based arrays.
 */
#include "mecanica_dos_solidos/abas/AbaNormal.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/moldura_rotulo.hpp"

namespace mecanica_dos_solidos {

namespace {

// combon compares the type list's text with these exact strings; typed text that matches neither
// leaves the row's entries as they were.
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
    // Appended to the shared widgets' object names, so numero1N, v21N, Combobox1N and the rest get
    // names of their own.
    n.sufixo = QStringLiteral("N");
    n.letraEntrada = QLatin1Char('n');
    n.cabecalhosBarras = {{{"Label2n", "Início", 0.07, 0.14},
                           {"Label3n", "Comprimento", 0.23, 0.18},
                           {"Label4n", "Área Transversal", 0.41, 0.18},
                           {"Label5n", "Módulo de Elasticidade", 0.59, 0.18},
                           {"Label6n", "Coef. Dil. Linear", 0.77, 0.18}}};
    // Each head sits over its entry column: entries start at 0.1 + 0.27c, so c = 0, 1, 2 give 0.1,
    // 0.37 and 0.64, the x of Localização, Intensidade and the temperature head.
    n.cabecalhosCargas = {{"Label7n", "Tipo", 0.0, 0.1},
                          {"Label8n", "Localização", 0.1, 0.26},
                          {"Label9n", "Intensidade", 0.37, 0.26},
                          {"Label10n", QStringLiteral("\u2206Temperatura"), 0.64, 0.26},
                          {"Label12n", "Sinal", 0.9, 0.1}};
    n.tipos = {kPontual, kTemperatura};
    return n;
}

}  // namespace

AbaNormal::AbaNormal(QWidget* aba) : QObject(aba)
{
    // Position and force start enabled and temperature disabled, which is combon's Pontual state,
    // the item every type list opens on.
    plano = construirPlano(aba, nomes(), [this](widgets::MolduraRotulo* frame) {
        // n(65+4(k-1)) has no widget: the numbering keeps the torsion tab's four columns.
        for (int k = 0; k < normal::kCargas; ++k)
            for (int c = 0; c < 3; ++c)
                carga[k][c] = entradaEixo(frame, QStringLiteral("n%1").arg(62 + 4 * k + c), 0.1 + 0.27 * c,
                                          yEntradaCarga(k), 0.26, c < 2);
    });
    ligarPlano(this, plano,
               {.calcular = [this] { calcular6(); },
                .resetar = [this] { resetar7(); },
                .caixa = [this](int i) { vN(i); },
                .tipo = [this](int k) { combon(k); }});
}

QString AbaNormal::vvN(int i) const
{
    return marcacao(plano, i - 1);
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
    // Pontual enables position and force; the temperature entry is the only one enabled for a
    // change of temperature.
    carga[k - 1][0]->setEnabled(forca);
    carga[k - 1][1]->setEnabled(forca);
    carga[k - 1][2]->setEnabled(!forca);
}

normal::Dados AbaNormal::lerDados() const
{
    normal::Dados d = dadosDoPlano<normal::Dados>(plano);
    for (int k = 0; k < normal::kCargas; ++k) {
        normal::TextoCarga& c = d.cargas[k];
        c.posicao = textoDe(carga[k][0]);
        c.forca = textoDe(carga[k][1]);
        c.temperatura = textoDe(carga[k][2]);
    }
    return d;
}

void AbaNormal::calcular6()
{
    numeros::executar("calcular6", [this] {
        const normal::Barra barra = normal::preparar(lerDados());
        mostrarCalculo(plano, ngrafico, [&] { return normal::desenho(barra); }, [&] { return normal::reacoes(barra); });
    });
}

void AbaNormal::resetar7()
{
    limparPlano(plano, carga);
}

}  // namespace mecanica_dos_solidos
