#pragma once
// The "∆σz em Massa de Solo" tab: six independent calculators of the vertical stress
// increment under a surface load, each in its own white frame with a sketch of the
// load case, its entries, a "Calcular" button and a read-out. Handlers keep the
// names the tab's users know: calcular7..calcular12, tabelaA, tabelaB.
#include <QObject>

class QLabel;
class QWidget;

namespace widgets {
class Botao;
class Entrada;
class Mostrador;
class MolduraRotulo;
class RotuloImagem;
}  // namespace widgets

namespace mecanica_dos_solos {

class AbaAcrescimo : public QObject {
public:
    explicit AbaAcrescimo(QWidget* aba);

    void calcular7();   // point load
    void calcular8();   // uniformly loaded rectangle
    void calcular9();   // uniformly loaded circle
    void calcular10();  // inclined infinite line load
    void calcular11();  // infinite uniform strip
    void calcular12();  // infinite strip with increasing load
    void tabelaA();     // shows "tabcoefA.png" in the system's image viewer
    void tabelaB();     // shows "tabcoefB.png"

    // Carga Pontual
    widgets::MolduraRotulo* Labelframe12 = nullptr;
    widgets::RotuloImagem* Label5 = nullptr;
    QLabel *Label11 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    widgets::Entrada *carga1 = nullptr, *xx1 = nullptr, *yy1 = nullptr, *zz1 = nullptr;
    widgets::Botao* botaoCalcular7 = nullptr;  // objectName "calcular7"
    widgets::Mostrador* Label17 = nullptr;

    // Área Retangular Uniformemente Carregada
    widgets::MolduraRotulo* Labelframe13 = nullptr;
    widgets::RotuloImagem* Label6 = nullptr;
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr,
           *Label24 = nullptr, *Label25 = nullptr;
    widgets::Entrada *carga2 = nullptr, *zz2 = nullptr, *LL2 = nullptr, *BB2 = nullptr, *xx2 = nullptr,
                     *yy2 = nullptr;
    widgets::Botao* botaoCalcular8 = nullptr;
    widgets::Mostrador* Label26 = nullptr;

    // Área Circular Uniformemente Carregada
    widgets::MolduraRotulo* Labelframe14 = nullptr;
    widgets::RotuloImagem* Label7 = nullptr;
    QLabel *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr, *Label40 = nullptr;
    widgets::Entrada *carga3 = nullptr, *AA3 = nullptr, *BB3 = nullptr;
    widgets::Botao* botaoTabelaA = nullptr;  // objectName "tabelaA"
    widgets::Botao* botaoTabelaB = nullptr;  // objectName "tabelaB"
    widgets::Botao* botaoCalcular9 = nullptr;
    widgets::Mostrador* Label41 = nullptr;

    // Linha Infinita de Carga
    widgets::MolduraRotulo* Labelframe15 = nullptr;
    widgets::RotuloImagem* Label8 = nullptr;
    QLabel *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr, *Label45 = nullptr, *Label46 = nullptr;
    widgets::Entrada *carga4 = nullptr, *aa4 = nullptr, *xx4 = nullptr, *zz4 = nullptr;
    widgets::Botao* botaoCalcular10 = nullptr;
    widgets::Mostrador* Label47 = nullptr;

    // Faixa Infinita de Carga Vertical Uniforme
    widgets::MolduraRotulo* Labelframe16 = nullptr;
    widgets::RotuloImagem* Label9 = nullptr;
    QLabel *Label49 = nullptr, *Label50 = nullptr, *Label51 = nullptr, *Label52 = nullptr, *Label53 = nullptr;
    widgets::Entrada *carga5 = nullptr, *BB5 = nullptr, *xx5 = nullptr, *zz5 = nullptr;
    widgets::Botao* botaoCalcular11 = nullptr;
    widgets::Mostrador* Label54 = nullptr;

    // Faixa Infinita de Carga Vertical Crescente
    widgets::MolduraRotulo* Labelframe17 = nullptr;
    widgets::RotuloImagem* Label10 = nullptr;
    QLabel *Label56 = nullptr, *Label57 = nullptr, *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr,
           *Label61 = nullptr;
    widgets::Entrada *carga6 = nullptr, *xx6 = nullptr, *BB6 = nullptr, *aa6 = nullptr, *dd6 = nullptr;
    widgets::Botao* botaoCalcular12 = nullptr;
    widgets::Mostrador* Label62 = nullptr;

private:
    void construirPontual(QWidget* aba);
    void construirRetangular(QWidget* aba);
    void construirCircular(QWidget* aba);
    void construirLinha(QWidget* aba);
    void construirFaixaUniforme(QWidget* aba);
    void construirFaixaCrescente(QWidget* aba);
};

}  // namespace mecanica_dos_solos
