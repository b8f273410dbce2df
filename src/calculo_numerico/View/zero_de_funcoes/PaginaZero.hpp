#pragma once
// The layout the four root-finder pages share (function entry, limits, count and
// tolerance over one row), its handler, and how a finished calculation is shown.
#include "calculo_numerico/Calculos/raizes.hpp"
#include "calculo_numerico/View/PaginaCalculo.hpp"

#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QTabWidget;

namespace calculo_numerico::zero_de_funcoes {

// A method module's `calcular`: the page's five texts, then the result area.
using CalcularMetodo = void (*)(std::string_view funcao, std::string_view limite_inferior,
                                std::string_view limite_superior,
                                std::string_view n_iteracoes, std::string_view tolerancia,
                                widgets::AreaTexto* text_resultados);

struct VariantePagina {
    int indice;
    QString titulo;
    QString cabecalho;
    CalcularMetodo calcular;
};

class PaginaZero : public PaginaCalculo {
public:
    PaginaZero(QTabWidget* TNotebook1, const VariantePagina& v);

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

    // Hands the five texts to the method's calcular.
    void getdados();

private:
    CalcularMetodo calcular_;
};

// Runs a method under the handler name `nome`: on success shows its result as
// `mostrar` does; a failure leaves the result area as it was and opens no plot window.
void executarMetodo(const char* nome, widgets::AreaTexto* text_resultados,
                    const std::function<ResultadoRaiz()>& metodo);

// Replaces the result area's content with the text (read-only from then on) and, when
// the method plots, opens a new plot window with f, its grid and legend, and the root.
void mostrar(const ResultadoRaiz& resultado, widgets::AreaTexto* text_resultados);

// The result area's name in the trace: the object names from the window down to it.
std::string nomeInterno(const QWidget* widget);

}  // namespace calculo_numerico::zero_de_funcoes
