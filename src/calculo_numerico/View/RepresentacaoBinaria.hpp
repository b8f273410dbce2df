#pragma once
#include "calculo_numerico/View/PaginaCalculo.hpp"
#include <string_view>

class QLabel;
class QTabWidget;
class QWidget;

namespace widgets {
class GrupoRadio;
class Radio;
}  // namespace widgets

namespace calculo_numerico {

namespace RepresentacaoBinaria {

// The "Representação binária" page (tab 0). Its result area stays writable: the user
// may type into it, and each calculation replaces the whole content.
class Criar : public PaginaCalculo {
public:
    explicit Criar(QTabWidget* TNotebook1);
    void getdados();

    QWidget* frame1 = nullptr;
    QLabel* label_numero_asr = nullptr;
    widgets::Entrada* entry_numero_entrada = nullptr;
    QLabel* label_tipo_bit = nullptr;
    widgets::GrupoRadio* bits_do_computador = nullptr;
    widgets::Radio* radio_32 = nullptr;
    widgets::Radio* radio_64 = nullptr;
};

// Numbers the page cannot represent (zero, negatives, below 2**-10, not finite,
// exact powers of two), an unreadable number or no 32/64 choice leave the result
// area as it was, with one line on standard error.
void calcular(std::string_view numeroEntrada, widgets::AreaTexto* label_resultados,
              std::string_view bits);

}  // namespace RepresentacaoBinaria

// Adds the page to the notebook as tab 0.
void creatViewRepresentacaoNumerica(QTabWidget* TNotebook1);

}  // namespace calculo_numerico
