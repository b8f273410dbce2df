#pragma once
// The "Traço de concreto convencional" page: properties of sand, coarse aggregate and
// cement, the concrete asked for and the measuring box in; the unit mix by mass and,
// for one 50 kg bag of cement, the boxes of coarse aggregate and sand and the litres of
// water out.
#include <QObject>
#include <QString>

#include "materiais/util/models/Areia.hpp"
#include "materiais/util/models/Brita.hpp"
#include "materiais/util/models/Cimento.hpp"
#include "materiais/util/models/Concreto.hpp"
#include "materiais/util/models/Padiola.hpp"

class QFrame;
class QLabel;
class QTabWidget;
class QWidget;

namespace widgets {
class Botao;
class Entrada;
class Lista;
class MolduraRotulo;
}  // namespace widgets

namespace materiais {

class Criar : public QObject {
public:
    explicit Criar(QTabWidget* TNotebook1);

    QWidget* frame_principal = nullptr;  // the page's tab, also TNotebook1_t0
    QWidget* TNotebook1_t0 = nullptr;
    widgets::MolduraRotulo* tela_dados = nullptr;
    QWidget* frame1 = nullptr;
    QWidget* frame2 = nullptr;

    widgets::MolduraRotulo* frame_areia = nullptr;
    widgets::Entrada* entry_modulo_finura_areia = nullptr;
    widgets::Entrada* entry_massa_unitaria_areia = nullptr;
    widgets::Entrada* entry_umidade_areia = nullptr;
    widgets::Entrada* entry_massa_especifica_areia = nullptr;

    widgets::MolduraRotulo* frame_brita = nullptr;
    widgets::Entrada* entry_massa_unitaria_brita = nullptr;
    widgets::Entrada* entry_diametro_brita = nullptr;
    widgets::Entrada* entry_massa_especifica_brita = nullptr;

    widgets::MolduraRotulo* frame_cimento = nullptr;
    widgets::Lista* combo_resistencia_28_cimento = nullptr;
    widgets::Entrada* entry_massa_especifica_cimento = nullptr;

    widgets::MolduraRotulo* frame_concreto = nullptr;
    widgets::Lista* combo_classe = nullptr;
    widgets::Entrada* entry_resistencia_concreto_28 = nullptr;
    widgets::Entrada* entry_abatimento_concreto = nullptr;

    widgets::MolduraRotulo* frame_padiola = nullptr;
    widgets::Entrada* entry_largura_padiola = nullptr;
    widgets::Entrada* entry_comprimento_padiola = nullptr;
    widgets::Entrada* entry_altura_padiola = nullptr;

    widgets::Botao* botao_calcular = nullptr;

    widgets::MolduraRotulo* frame_resultados = nullptr;
    QWidget* frame_traco_medio = nullptr;
    QLabel* text_traco_medio = nullptr;
    QFrame* separador = nullptr;
    QWidget* frame_traco_padiola = nullptr;
    QWidget* frame_reslt_traco_padiola = nullptr;
    QLabel* text_qtd_dimp_valor = nullptr;
    QLabel* text_qtd_brita_valor = nullptr;
    QLabel* text_qtd_areia_valor = nullptr;
    QLabel* text_qtd_agua_valor = nullptr;
};

// Standard deviation of the control class, by the exact text of the list: "A (sd=4)"
// 4, "B (sd=5.5)" 5.5, "C (sd=7)" 7; any other text, the empty one included, 4.
double sdDaClasse(const QString& classe);

// Runs the mix design and writes the five labels in the order unit mix, box size,
// sand, coarse aggregate, water. Throws numeros::Falha on the first failure; what was
// written before it stays.
void calcular(const Areia& areia, const Brita& brita, const Cimento& cimento, const Concreto& concreto,
              const Padiola& padiola, QLabel* text_traco_medio, QLabel* text_qtd_dimp_valor,
              QLabel* text_qtd_brita_valor, QLabel* text_qtd_areia_valor, QLabel* text_qtd_agua_valor);

// Adds the page to the materials notebook as tab 0.
void creatViewTracoConcreto(QTabWidget* TNotebook1);

}  // namespace materiais
