#pragma once
// Figures in matplotlib's vocabulary, drawn by QCustomPlot.
//
//   auto* fig = new plot::Figura(10, 7, 100, canvas);   // inches at dots per inch
//   plot::Eixos& ax = fig->eixos();                      // the one panel
//   ax.plot(xs, ys, plot::fmt("k"));                     // polyline, drawing order kept
//   ax.plot({x}, {y}, plot::fmt("ob"));                  // one blue circle marker
//   ax.plot(xs, ys, {.cor = "red", .largura = 1.5, .rotulo = "σ'"});
//   ax.circulo(cx, cy, r, {.cor = "#ffa3af", .contaEscala = false});
//   ax.cunha({0, 0}, 1.25, 0, 30, {.cor = "yellow", .corBorda = "k"});
//   ax.seta(x, y, dx, dy, {.largura = 0.02, .larguraCabeca = 0.1, .comprimentoCabeca = 0.125, .cor = "red"});
//   ax.texto(x, y, "σx", {.tamanho = plot::tamanhoFonte("x-large"), .ha = "center"});
//   ax.aspectoIgual(); ax.grade(true, "pink"); ax.limitesX(0, 10); ax.legenda();
//   ax.limitesY(0, {});                                  // bottom fixed, top automatic
//   ax.marcas(plot::Lado::Esquerda, true, false);        // ticks kept, labels blank
//
// Two panels side by side: fig->grade(2, {2, 3}, 0.15); fig->painel(1); fig->painel(0).
//
// Limits: unless set, each axis is scaled to what counts (lines, markers and patches
// with contaEscala; axhline only vertically, axvline only horizontally; texts never)
// plus margins (0.05 of the span by default). Non-finite points are left out: a line breaks there. Equal aspect widens
// one range around its centre and is re-applied on every resize.
// Layering: patches, grid, lines and markers, texts, in drawing order within each.
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QCustomPlot;
class QCPAxisRect;
class QCPAxis;
class QCPCurve;
class QCPItemText;
class QCPAbstractItem;
class QCPLayoutGrid;

namespace plot {

class Patch;

// Line and marker options (matplotlib's plot keywords).
struct Linha {
    QString cor{};                // "" = next colour of the default cycle
    double largura = 1.5;         // linewidth, points
    QString estilo = "-";         // "-", "--", ":", "-.", "" (no line)
    QString marcador{};           // "", "o", "*", "s", "^", "v", "D", "x", "+", "."
    double tamanhoMarcador = 6;   // markersize, points
    QString corFaceMarcador{};    // "" = line colour; "none" = hollow
    QString rotulo{};             // legend label; "" = not in the legend
    bool contaEscala = true;
};
// Format strings: "k", "ob", "y", "--r", "o", "-", "*g".
Linha fmt(const QString& formato, Linha base = {});

// Patch options.
struct Preenchimento {
    QString cor = "C0";           // face colour; "none" = not filled
    QString corBorda = "none";    // edge colour; "none" = no edge
    double larguraBorda = 1.0;    // points
    double alfa = 1.0;
    bool contaEscala = true;
    QString rotulo{};
    QString estiloBorda = "-";    // edge line style, as Linha::estilo ("--" dashed)
};

// Arrow options (FancyArrow: the head continues beyond the shaft unless incluiCabeca).
struct Seta {
    double largura = 0.001;           // shaft width, data units
    double larguraCabeca = -1;        // default 3 * largura
    double comprimentoCabeca = -1;    // default 1.5 * larguraCabeca
    QString cor = "C0";
    QString corBorda{};               // "" = same as cor
    double larguraBorda = 1.0;
    bool incluiCabeca = false;
    bool contaEscala = true;
};

// Text options; anchors as matplotlib's ha/va.
struct Texto {
    QString familia{};              // "" = the default face
    double tamanho = 10;              // points
    QString cor = "k";
    QString ha = "left";              // "left", "center", "right"
    QString va = "baseline";          // "baseline", "bottom", "center", "top"
    bool negrito = false;
    double rotacao = 0;               // degrees, counter-clockwise
    bool italico = false;
    int peso = 0;                     // a QFont::Weight ("extra bold" = QFont::ExtraBold); 0 = by negrito
};

// Named font sizes of the plotting convention in points, from the default 10:
// "xx-small" .. "small", "medium", "large", "x-large", "xx-large"; 10 if unknown.
double tamanhoFonte(const QString& nome);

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

// Figure margins and panel spacing, as fractions (matplotlib's subplot parameters).
struct Margens {
    double left = 0.125, bottom = 0.11, right = 0.9, top = 0.88, wspace = 0.2, hspace = 0.2;
};

class Figura : public QWidget {
    Q_OBJECT
public:
    explicit Figura(double larguraPolegadas = 6.4, double alturaPolegadas = 4.8, double dpi = 100,
                    QWidget* pai = nullptr);
    ~Figura() override;

    // The single panel (created on first use).
    Eixos& eixos();
    // Side-by-side panels: `colunas` columns with width ratios and spacing wspace
    // (fraction of the mean column width). Panels are created by painel(), in call
    // order: a panel created later draws over one created earlier.
    void grade(int colunas, std::vector<double> razoes = {}, double wspace = 0.2);
    Eixos& painel(int coluna);
    std::vector<Eixos*> paineis() const;

    // Margins set here stay as given. Until then they are the defaults, grown where the
    // tick labels, axis labels or title need more room.
    void setMargens(const Margens& m);
    Margens margens() const { return margens_; }

    double dpi() const { return dpi_; }
    QSize tamanhoPedido() const;  // inches * dpi
    QSize sizeHint() const override;
    // Points to pixels at this figure's dpi.
    double px(double pontos) const { return pontos * dpi_ / 72.0; }

    QCustomPlot* grafico() const { return plot_; }
    // Repaints at the next turn of the event loop; every drawing call asks for it.
    void desenhar();
    // Writes PNG, JPEG, PDF or SVG by the file's suffix; false for any other suffix.
    bool salvar(const QString& caminho);

signals:
    void vistaMudou();

private:
    void organizar();
    // Widens the margins that leave a label too little room; true if any grew.
    bool alargarMargens();
    QCustomPlot* plot_;
    double dpi_;
    QSize pedido_;
    Margens margens_;
    bool margensFixas_ = false;
    int colunas_ = 1;
    std::vector<double> razoes_{1.0};
    std::vector<std::unique_ptr<Eixos>> paineis_;  // by column
    std::vector<int> ordem_;                        // columns in creation order
};

}  // namespace plot
