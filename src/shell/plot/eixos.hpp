#pragma once
// One panel of a figure (matplotlib's Axes): lines, patches, texts, limits, aspect,
// ticks and legend. Panels are made by plot::Figura; see figura.hpp for an example.
#include "shell/plot/estilos.hpp"

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QCPAxisRect;
class QCPAxis;
class QCPCurve;
class QCPItemText;
class QCPAbstractItem;

namespace plot {

class Patch;

enum class Lado { Esquerda, Direita, Baixo, Cima };

// What a panel holds, in drawing order, for tests and for the legend.
struct Registro {
    QString tipo{};               // "linha", "retangulo", "circulo", "poligono", "cunha", "seta", "texto", "axhline", "axvline"
    std::vector<QPointF> pontos;  // data points as given (lines), or the outline (patches)
    QColor cor, corBorda;
    QString marcador, estilo, texto;
    double largura = 0;
};

class Figura;

class Eixos {
public:
    Eixos(Figura* figura, QCPAxisRect* retangulo);

    QCPCurve* plot(const std::vector<double>& x, const std::vector<double>& y, const Linha& l = {});
    QCPCurve* plot(const std::vector<double>& x, const std::vector<double>& y, const QString& formato);
    QCPAbstractItem* axhline(double y, const Linha& l = {});
    QCPAbstractItem* axvline(double x, const Linha& l = {});

    Patch* retangulo(double x, double y, double largura, double altura, const Preenchimento& p = {});
    Patch* circulo(double cx, double cy, double r, const Preenchimento& p = {});
    Patch* poligono(const std::vector<QPointF>& pontos, const Preenchimento& p = {});
    // Wedge from teta1 to teta2 degrees counter-clockwise; espessura > 0 makes it an
    // annular sector of that radial width (a ring from 0 to 360, a half ring to 180).
    Patch* cunha(QPointF centro, double r, double teta1, double teta2, const Preenchimento& p = {},
                 double espessura = 0);
    Patch* anel(QPointF centro, double rExterno, double rInterno, const Preenchimento& p = {});
    Patch* seta(double x, double y, double dx, double dy, const Seta& s = {});

    QCPItemText* texto(double x, double y, const QString& t, const Texto& o = {});
    void titulo(const QString& t, const Texto& o = {.tamanho = 12, .ha = "center"});
    void rotuloX(const QString& t, const Texto& o = {});
    void rotuloY(const QString& t, const Texto& o = {});

    // Either end may stay automatic: limitesY(0, {}) fixes the bottom only.
    void limitesX(std::optional<double> a, std::optional<double> b);
    void limitesY(std::optional<double> a, std::optional<double> b);
    void margens(double mx, double my);
    void aspectoIgual(bool sim = true);
    void marcas(Lado lado, bool marcas, bool rotulos);
    void semMarcas();
    void moldura(bool visivel);
    void grade(bool visivel, const QString& cor = "#b0b0b0", double largura = 0.8);
    void legenda(bool visivel = true);
    // Clears lines, patches, texts, title, axis labels, limits and equal aspect; the
    // frame, ticks and grid settings stay.
    void limpar();

    // The limits now shown.
    std::pair<double, double> xlim() const;
    std::pair<double, double> ylim() const;
    // Recomputes the view from the data and settings (done before every paint).
    void atualizarVista();
    void ajustarNumeroDeMarcas();
    // Navigation took over the view (pan, zoom, history).
    void setVistaNavegada(bool sim) { navegada_ = sim; }

    const std::vector<Registro>& registros() const { return registros_; }
    QCPAxisRect* retanguloEixos() const { return rect_; }
    QCPAxis* eixoX() const;
    QCPAxis* eixoY() const;
    Figura* figura() const { return figura_; }

private:
    friend class Figura;
    struct Limites { double x0, x1, y0, y1; bool vazio = true; };
    void incluir(const std::vector<QPointF>& pts);
    void incluirX(double x);
    void incluirY(double y);
    QCPAbstractItem* retaInfinita(const QString& tipo, QPointF p1, QPointF p2, const Linha& l);
    void aplicarAspecto();
    void posicionarLegenda();
    Patch* novoPatch(const QString& tipo, std::vector<std::vector<QPointF>> contornos, const Preenchimento& p);
    QColor proximaCor();

    Figura* figura_;
    QCPAxisRect* rect_;
    std::vector<Registro> registros_;
    Limites dados_;
    std::optional<double> xmin_, xmax_, ymin_, ymax_;
    double margemX_ = 0.05, margemY_ = 0.05;
    bool aspecto_ = false, navegada_ = false, temLegenda_ = false;
    int ciclo_ = 0;
};

}  // namespace plot
