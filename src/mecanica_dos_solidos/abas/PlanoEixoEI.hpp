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
#include <functional>
#include <vector>

class QLabel;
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

}  // namespace mecanica_dos_solidos
