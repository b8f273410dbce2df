#pragma once
// What the column and beam pages share: the skeleton with the three input groups in
// `frame1`, "Calcular" reading them into the three records, and the result row (the
// picture and values at the left, a vertical separator, the verification boxes taking
// the rest). Each page gives its texts, its result pieces and its check, `calcular`.
#include <QObject>
#include <QString>

#include "estruturas_de_madeira/util/models/CaracteristicasGeometricas.hpp"
#include "estruturas_de_madeira/util/models/DadosCarregamento.hpp"
#include "estruturas_de_madeira/util/models/DadosDaMadeira.hpp"
#include "shell/pagina/Criar.hpp"

class QGridLayout;
class QTabWidget;
class QWidget;

namespace estruturas_de_madeira {

class EntradasMadeira;

class PaginaVerificacao : public QObject {
public:
    // "Calcular": reads the three groups and runs the page's check.
    void getdados();
    virtual void calcular(const CarcGeometricas& geometria, const DadosCarregamento& carga,
                          const DadosDaMadeira& madeira) = 0;

    QWidget* frame_principal = nullptr;
    EntradasMadeira* frame1 = nullptr;

protected:
    struct Textos {
        int indice;  // the notebook must hold exactly this many tabs
        QString titulo;
        QString cabecalho;
        // The load captions carry the page's units.
        QString legendaNg;
        QString legendaNq;
    };
    PaginaVerificacao(QTabWidget* TNotebook1, const Textos& textos);

    // Fills the result frame from the pieces below; the page's constructor calls it
    // once, when those pieces can be built.
    void mostrarResultados();
    // What stands left of the separator: the picture and the value labels.
    virtual QWidget* criarImagemEValores(QWidget* pai) = 0;
    // Lays the verification boxes in `frame_result_verific`'s grid.
    virtual void disporVerificacoes(QWidget* frame_result_verific, QGridLayout* grade) = 0;

private:
    pagina::Esqueleto esqueleto;
};

}  // namespace estruturas_de_madeira
