#pragma once
// The plan shared by the torsion and axial-force tabs: "Resultados" (buttons and text
// box) at the bottom left, the drawing area beside it, "Barras" (ten segment rows:
// number, five entries, check box) at the top left and "Carregamentos" (ten load rows:
// type list, entries, sign list) at the top right. Each tab names the widgets, fills
// the load rows' entries and owns the handlers.
#include "mecanica_dos_solidos/calculos/EixosEI.hpp"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <string>
#include <functional>
#include <vector>

class QLabel;
class QObject;
class QWidget;

namespace plot {
class Figura;
}

namespace widgets {
class Botao;
class Caixa;
class Entrada;
class Lista;
class MolduraRotulo;
class ScrolledText;
}  // namespace widgets

namespace mecanica_dos_solidos {

struct Cabecalho {
    QString nome, texto;
    double x = 0, largura = 0;
};

struct NomesPlano {
    QString resultados, canvas, barras, cargas;  // "Labelframe6", "Canvas3", ...
    QString calcular, resetar, texto;             // "calcular5", "resetar6", "Scrolledtext1"
    QString sufixo;                               // "" or "N": numero1N, v21N, Combobox1N
    QChar letraEntrada;                           // 'u' or 'n'
    std::array<Cabecalho, 5> cabecalhosBarras;
    std::vector<Cabecalho> cabecalhosCargas;
    QStringList tipos;                            // items of the type lists
};

struct PlanoEixoEI {
    widgets::MolduraRotulo* resultados = nullptr;
    widgets::MolduraRotulo* canvas = nullptr;
    widgets::MolduraRotulo* barras = nullptr;
    widgets::MolduraRotulo* cargas = nullptr;
    widgets::Botao* calcular = nullptr;
    widgets::Botao* resetar = nullptr;
    widgets::ScrolledText* texto = nullptr;
    std::array<QLabel*, eixos::kSegmentos> numero{};
    std::array<widgets::Caixa*, eixos::kSegmentos> v{};
    std::array<std::array<widgets::Entrada*, 5>, eixos::kSegmentos> segmento{};
    std::array<widgets::Lista*, eixos::kCargas> tipo{};   // Combobox1..10
    std::array<widgets::Lista*, eixos::kCargas> sinal{};  // Combobox11..20
    std::vector<QLabel*> cabecalhos;
};

// Relative y of load row k's entries (0-based), a little below its lists.
double yEntradaCarga(int k);

// Builds the plan in creation (and keyboard) order; `entradasDeCarga` creates the load
// rows' entries between the type lists and the sign lists.
PlanoEixoEI construirPlano(QWidget* aba, const NomesPlano& nomes,
                           const std::function<void(widgets::MolduraRotulo*)>& entradasDeCarga);

// An entry of these tabs: entry look, out of the Tab order, placed over the parent's
// whole area.
widgets::Entrada* entradaEixo(QWidget* pai, const QString& nome, double x, double y, double largura,
                              bool habilitada);

// A segment row's check box: ticked enables the entries, unticked clears then disables.
void aplicarCaixa(const PlanoEixoEI& plano, int linha);

// Empties the text box: editable, delete, read-only again.
void apagarTexto(widgets::ScrolledText* texto);
void escreverTexto(widgets::ScrolledText* texto, const QString& t);

// Replaces the figure in the canvas by one of 20 x 7 inches holding `formas`.
void desenharNoCanvas(QWidget* canvas, QPointer<plot::Figura>& grafico, const std::vector<eixos::Forma>& formas);

// What a tab does on its buttons, segment check boxes (row 1..10) and type lists
// (row 1..10). The connections live as long as `dono`.
struct AcoesPlano {
    std::function<void()> calcular, resetar;
    std::function<void(int)> caixa, tipo;
};
void ligarPlano(QObject* dono, const PlanoEixoEI& plano, const AcoesPlano& acoes);

// "1" when segment row `linha` (0-based) is ticked, else "0".
QString marcacao(const PlanoEixoEI& plano, int linha);

// The text typed in an entry, as the calculators read it.
std::string textoDe(const widgets::Entrada* e);

// The plan's own texts: each load row's sign and type, each segment row's five fields.
struct TextosPlano {
    std::array<std::string, eixos::kCargas> sinal, tipo;
    std::array<std::array<std::string, 5>, eixos::kSegmentos> segmento;
};
TextosPlano lerPlano(const PlanoEixoEI& plano);

// A calculator's fields with the plan's texts filled in; the load rows' own entries
// are left to the tab.
template <class Dados>
Dados dadosDoPlano(const PlanoEixoEI& plano)
{
    const TextosPlano t = lerPlano(plano);
    Dados d;
    for (int k = 0; k < eixos::kCargas; ++k) {
        d.cargas[k].sinal = t.sinal[k];
        d.cargas[k].tipo = t.tipo[k];
    }
    for (int i = 0; i < eixos::kSegmentos; ++i) {
        const auto& s = t.segmento[i];
        d.segmentos[i] = {s[0], s[1], s[2], s[3], s[4]};
    }
    return d;
}

// Empties the text box, every segment entry and every load entry in `cargas`; a
// disabled entry keeps its text.
void limparPlano(const PlanoEixoEI& plano, const std::vector<widgets::Entrada*>& cargas);
template <std::size_t N>
void limparPlano(const PlanoEixoEI& plano, const std::array<std::array<widgets::Entrada*, N>, eixos::kCargas>& cargas)
{
    std::vector<widgets::Entrada*> todas;
    for (const auto& linha : cargas)
        todas.insert(todas.end(), linha.begin(), linha.end());
    limparPlano(plano, todas);
}

// Shows a calculation: the old drawing goes before the new one is drawn, so a stop
// while drawing leaves the area empty; the reactions are computed and written after
// the drawing, so a stop there leaves the new drawing and the old text.
void mostrarCalculo(const PlanoEixoEI& plano, QPointer<plot::Figura>& grafico,
                    const std::function<std::vector<eixos::Forma>()>& desenho,
                    const std::function<eixos::Reacoes()>& reacoes);

}  // namespace mecanica_dos_solidos
