#pragma once
// The layout the four root-finder pages share (function entry, limits, count and
// tolerance over one row), and how a finished calculation is shown.
#include "calculo_numerico/Calculos/raizes.hpp"

#include <QFont>
#include <QObject>
#include <QString>
#include <string>

class QLabel;
class QTabWidget;
class QWidget;

namespace widgets {
class AreaTexto;
class Botao;
class Entrada;
class MolduraRotulo;
}  // namespace widgets

namespace calculo_numerico::zero_de_funcoes {

struct VariantePagina {
    int indice;
    QString titulo;
    QString cabecalho;
};

// Lives as long as its page frame (its parent): nobody else keeps it.
class PaginaZero : public QObject {
public:
    PaginaZero(QTabWidget* TNotebook1, const VariantePagina& v);

    QFont defaultFont;
    QWidget* frame_principal = nullptr;
    widgets::MolduraRotulo* tela_dados = nullptr;
    QWidget* frame1 = nullptr;
    QWidget* frame_funcao = nullptr;
    QLabel* label_funcao = nullptr;
    widgets::Entrada* entry_funcao = nullptr;
    QWidget* frame_outros_dados = nullptr;
    QLabel* label_nom_li = nullptr;
    widgets::Entrada* entry_limite_inferior = nullptr;
    QLabel* label_nom_ls = nullptr;
    widgets::Entrada* entry_limite_superior = nullptr;
    QLabel* label_n_iteracoes = nullptr;
    widgets::Entrada* entry_n_iteracoes = nullptr;
    QLabel* label_tolerancia = nullptr;
    widgets::Entrada* entry_tolerancia = nullptr;
    widgets::Botao* botao_calcular = nullptr;
    widgets::MolduraRotulo* frame_resultados = nullptr;
    widgets::AreaTexto* text_resultados = nullptr;

protected:
    // The six inputs in the order every method's calcular takes them.
    struct Textos {
        std::string funcao, limite_inferior, limite_superior, n_iteracoes, tolerancia;
    };
    Textos lerTextos() const;
};

// Replaces the result area's content with the text (read-only from then on) and, when
// the method plots, opens a new plot window with f, its grid and legend, and the root.
void mostrar(const ResultadoRaiz& resultado, widgets::AreaTexto* text_resultados);

// The result area's name in the trace: the object names from the window down to it.
std::string nomeInterno(const QWidget* widget);

}  // namespace calculo_numerico::zero_de_funcoes
