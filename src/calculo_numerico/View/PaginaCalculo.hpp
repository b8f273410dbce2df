#pragma once
// What every calculator page of this discipline keeps from its skeleton: the widgets
// its handlers and tests reach, and its lifetime, tied to its page frame.
#include "shell/pagina/Criar.hpp"

#include <QFont>
#include <QObject>

namespace calculo_numerico {

class PaginaCalculo : public QObject {
public:
    QFont defaultFont;
    QWidget* frame_principal = nullptr;
    widgets::MolduraRotulo* tela_dados = nullptr;
    widgets::Botao* botao_calcular = nullptr;     // nullptr on pages with their own buttons
    widgets::MolduraRotulo* frame_resultados = nullptr;
    widgets::AreaTexto* text_resultados = nullptr;

protected:
    // Takes the skeleton's widgets as the page's own; the page frame (its parent from
    // then on) deletes the page with itself, as nobody else keeps it.
    void adotar(const pagina::Esqueleto& s);
};

}  // namespace calculo_numerico
