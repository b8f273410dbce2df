#pragma once
// The calculator-page skeleton every page class `Criar` starts from.
//
//   Criar::Criar(QTabWidget* TNotebook1)
//   {
//       auto s = pagina::criarEsqueleto(TNotebook1, {
//           .indice = 1, .titulo = " Bisseção ",
//           .cabecalho = "Zero da função pelo método da bisseção.",
//           .espacadores = true, .linhasTexto = 24});
//       frame_principal = s.frame_principal;  tela_dados = s.tela_dados;  ...
//       auto* entry_funcao = new widgets::Entrada(s.conteudo);
//       pagina::configureEntry(entry_funcao);
//       s.grade->addWidget(label_funcao, 0, 0);  s.grade->addWidget(entry_funcao, 0, 1);
//       connect(s.botao_calcular, &QPushButton::clicked, ...getdados...);
//   }
//
// The page must be added when the notebook holds exactly `indice` tabs. Every widget
// gets its objectName (frame_principal, tela_dados, botao_calcular, text_resultados...).
// Captions go in column 0 of `grade` (pagina::legenda), entries in column 1.
// However late the page adds its inputs, the Tab order meets them before "Calcular"
// and the result area (arranged when the page first shows).
#include "shell/widgets/botao.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/texto.hpp"

#include <QFont>
#include <QString>

class QGridLayout;
class QLabel;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace pagina {

enum class DisposicaoDados {
    Natural,    // natural size, centred
    Preenche,   // filling and expanding, sharing spare height with the results
};

struct Variante {
    int indice = 0;                 // fixed tab index
    QString titulo;                 // tab title, blanks included
    QString cabecalho;              // heading; "" = no heading
    DisposicaoDados dados = DisposicaoDados::Natural;
    int padDados = 0;               // padding around tela_dados on all sides (30 on fill pages)
    int padDadosVertical = 0;       // extra padding above and below it (20 on the mix-design page)
    bool espacadores = false;       // the spacer frames around the inputs
    int espacoEspacador = 5;        // 5 (10 on the mix-design page)
    bool botaoCalcular = true;      // false: the page puts its own buttons in the input frame
    bool resultadoBranco = false;   // result frame background white
    int linhasTexto = 24;           // text_resultados lines: 24, 15; 0 = no text area
};

struct Esqueleto {
    QFont defaultFont;
    QWidget* frame_principal = nullptr;
    QLabel* cabecalho = nullptr;                 // nullptr without heading
    widgets::MolduraRotulo* tela_dados = nullptr;
    QWidget* conteudo = nullptr;                 // holds the inputs, inside tela_dados
    QGridLayout* grade = nullptr;                // conteudo's grid
    QVBoxLayout* layout_dados = nullptr;         // tela_dados' column: spacer, conteudo, spacer
    widgets::Botao* botao_calcular = nullptr;    // nullptr when botaoCalcular is false
    widgets::MolduraRotulo* frame_resultados = nullptr;
    QVBoxLayout* layout_resultados = nullptr;    // insert an image before the text at 0
    widgets::AreaTexto* text_resultados = nullptr;
};

Esqueleto criarEsqueleto(QTabWidget* notebook, const Variante& v);

// The same in two steps, for a page built when its tab is first selected: criarAba adds
// the tab (frame_principal, titled) at once; criarEsqueleto builds the page in it later.
QWidget* criarAba(QTabWidget* notebook, const Variante& v);
Esqueleto criarEsqueleto(QWidget* frame_principal, const Variante& v);

// A grid caption: column 0, background "#d9d9d9", aligned west, 20 x 3 padding.
QLabel* legenda(const QString& texto, QWidget* pai);
// Adds caption and widget to row `linha` of the grid with the skeleton's paddings.
void linhaDeEntrada(QGridLayout* grade, int linha, QWidget* legenda, QWidget* campo);
// A grey "#808080" note on the input format.
QLabel* nota(const QString& texto, QWidget* pai);

// An entry of a page: the look is widgets::Entrada's (white, black centred text in the
// entry face, selection black on "#c4c4c4", disabled text "#a3a3a3"). With `grade`, also
// lays it at row 1, column 1.
void configureEntry(widgets::Entrada* entry, QGridLayout* grade = nullptr);
// Input-group label frame: groove, border 3, caption in font9, background "#d9d9d9".
void configureFrameDados(widgets::MolduraRotulo* frame);
// "Calcular" button: background "#a0e8aa", pressed "#d9d9d9", text black, font12.
void configureBtCalcular(QAbstractButton* botao_calcular);

}  // namespace pagina
