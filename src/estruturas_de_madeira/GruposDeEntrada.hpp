#pragma once
// The three input groups of the column and beam pages, side by side in the row
// frame `frame1`: geometry, loads and wood. The beam page builds the same groups with
// its own load captions. Each group hands over what was typed as its record.
#include <QString>
#include <QWidget>

#include "estruturas_de_madeira/util/models/CaracteristicasGeometricas.hpp"
#include "estruturas_de_madeira/util/models/DadosCarregamento.hpp"
#include "estruturas_de_madeira/util/models/DadosDaMadeira.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/moldura_rotulo.hpp"

class QGridLayout;

namespace estruturas_de_madeira {

// An input group: a label frame styled by configureFrameDados whose rows hold a
// caption at column 0 and its control at column 1.
class GrupoEntradas : public widgets::MolduraRotulo {
public:
    GrupoEntradas(QWidget* pai, const char* nome, const QString& titulo);
    // A styled, empty entry at row `linha`.
    widgets::Entrada* entrada(int linha, const QString& legenda, const char* nome);

protected:
    QGridLayout* grade;
};

class GrupoCarcGeometricas : public GrupoEntradas {
public:
    explicit GrupoCarcGeometricas(QWidget* pai);
    CarcGeometricas dados() const;

    widgets::Entrada* entry_largura;
    widgets::Entrada* entry_comprimento;
    widgets::Entrada* entry_altura;
};

class GrupoCarregamento : public GrupoEntradas {
public:
    // The load captions carry the page's units ("(KN)" on the column, "(KN/m)" on the beam).
    GrupoCarregamento(QWidget* pai, const QString& legendaNg, const QString& legendaNq);
    DadosCarregamento dados() const;

    widgets::Entrada* entry_acao_permanente;
    widgets::Entrada* entry_acao_variavel;
    widgets::Lista* combo_classe_carregamento;
    widgets::Entrada* entry_maj_ng;
    widgets::Entrada* entry_maj_nq;
};

class GrupoMadeira : public GrupoEntradas {
public:
    explicit GrupoMadeira(QWidget* pai);
    DadosDaMadeira dados() const;

    // Holds the chosen radio's own text; "" while none is chosen.
    widgets::GrupoRadio* selected_tipo_madeira;
    widgets::Lista* combo_classe_umidade;
    widgets::Lista* combo_classe_resistencia;
};

// Lays three groups at grid columns 0, 1 and 3 of the row frame `frame1`.
void disporGrupos(QWidget* frame1, QWidget* primeiro, QWidget* segundo, QWidget* terceiro);

// `frame1` of the column and beam pages: geometry, loads and wood.
class EntradasMadeira : public QWidget {
public:
    EntradasMadeira(QWidget* pai, const QString& legendaNg, const QString& legendaNq);

    GrupoCarcGeometricas* frame_carc_geometricas;
    GrupoCarregamento* frame_carregamento;
    GrupoMadeira* frame_madeira;
};

}  // namespace estruturas_de_madeira
