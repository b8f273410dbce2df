// Draws the six load-case sketches of the stress-increment tab ("ts1.png".."ts6.png")
// and the circle's coefficient tables ("tabcoefA.png", "tabcoefB.png") into the folder
// given as the only argument. Built and run by tools/desenhar_acrescimo.sh.
#include "mecanica_dos_solos/calculos/CoeficientesCirculares.hpp"
#include "shell/numeros/texto.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

// The four shared colours: dark ink for outlines and labels, red for loads, blue for dimension
// lines, arcs and their symbols, and brown for the hatching under the ground line.
const QColor tinta(0x20, 0x20, 0x20);
const QColor carga(0xc0, 0x30, 0x30);
const QColor cota(0x20, 0x50, 0xa0);
const QColor solo(0x9a, 0x7b, 0x4f);

// Builds a font by family name with a size in pixels rather than points, so text sizes match the
// pixel coordinates used by every sketch.
QFont fonte(int px, bool negrito = false, bool italico = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

// One image plus the painter drawing on it. The members are built in declaration order, so the
// image exists before the constructor body starts the painter on it. Each drawing helper sets its
// own pen and brush before use, so calls can come in any order until salvar.
struct Tela {
    QImage img;
    QPainter p;
    // ARGB32 filled with white, so the written PNG has an opaque white background instead of
    // transparency.
    Tela(int w, int h) : img(w, h, QImage::Format_ARGB32)
    {
        img.fill(Qt::white);
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing);
    }
    void salvar(const QString& pasta, const char* nome)
    {
        // Painting ends before the file is written, so nothing should be drawn on this Tela after
        // salvar.
        p.end();
        const QString caminho = pasta + QLatin1Char('/') + QLatin1String(nome);
        // A failed save is only reported on stderr; drawing continues and main still returns 0.
        if (!img.save(caminho))
            std::fprintf(stderr, "não gravou %s\n", qPrintable(caminho));
    }

    // Draws the shaft, then a filled triangular head at ate whose two barbs point back toward de,
    // each of length ponta.
    void seta(QPointF de, QPointF ate, const QColor& cor, double largura = 2, double ponta = 8)
    {
        p.setPen(QPen(cor, largura));
        p.drawLine(de, ate);
        // The line runs from the tip back to the tail, so its angle is the direction the barbs
        // must point. QLineF measures degrees counter-clockwise with y up, which is why the y
        // offsets are negated for screen y growing downward.
        const QLineF l(ate, de);
        const double ang = qDegreesToRadians(l.angle());
        QPolygonF cabeca;
        // Barbs are 0.4 rad either side of the back direction. Example: a straight-down arrow
        // gives a back angle of 90°, so with ponta 11 the barbs land at about (−4.3, −10.1) and
        // (+4.3, −10.1) from the tip, above it on both sides.
        cabeca << ate
               << ate + QPointF(std::cos(ang + 0.4) * ponta, -std::sin(ang + 0.4) * ponta)
               << ate + QPointF(std::cos(ang - 0.4) * ponta, -std::sin(ang - 0.4) * ponta);
        p.setBrush(cor);
        p.setPen(Qt::NoPen);
        p.drawPolygon(cabeca);
        // Cleared so that later shapes drawn with this painter are not filled with the arrow
        // colour.
        p.setBrush(Qt::NoBrush);
    }
    // A dimension line with arrows at both ends and its symbol beside the middle.
    void cotaEntre(QPointF a, QPointF b, const QString& simbolo, QPointF desvio)
    {
        // Two arrows run from the midpoint outward, so each end of the dimension gets its own
        // head.
        seta((a + b) / 2, a, cota, 1.3, 6);
        seta((a + b) / 2, b, cota, 1.3, 6);
        texto((a + b) / 2 + desvio, simbolo, cota, 15, true);
    }
    void texto(QPointF centro, const QString& t, const QColor& cor, int px, bool italico = false, bool negrito = false)
    {
        p.setFont(fonte(px, negrito, italico));
        p.setPen(cor);
        // A fixed 300 by 24 box centred on the given point, so centro is the middle of the text
        // rather than its baseline.
        const QRectF caixa(centro.x() - 150, centro.y() - 12, 300, 24);
        p.drawText(caixa, Qt::AlignCenter, t);
    }
    // Ground surface from x0 to x1 at height y, hatched below.
    void superficie(double x0, double x1, double y)
    {
        p.setPen(QPen(solo, 1));
        // Hatch strokes every 9 px, starting 4 px in, each slanting 7 px down and left. They are
        // drawn before the ground line so that the line covers their tops.
        for (double x = x0 + 4; x < x1; x += 9)
            p.drawLine(QPointF(x, y + 1), QPointF(x - 7, y + 8));
        p.setPen(QPen(tinta, 2));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
    }
    void ponto(QPointF c, const QString& nome)
    {
        p.setPen(QPen(tinta, 1.5));
        p.setBrush(QColor(0xff, 0xd0, 0x40));
        // A yellow dot of radius 5. Any name is set 16 px right of it and 12 px below.
        p.drawEllipse(c, 5, 5);
        p.setBrush(Qt::NoBrush);
        if (!nome.isEmpty())
            texto(c + QPointF(16, 12), nome, tinta, 13, false, true);
    }
    void tracejada(QPointF a, QPointF b)
    {
        p.setPen(QPen(tinta, 1, Qt::DashLine));
        p.drawLine(a, b);
    }
    // Uniform load block: arrows from a band down to the surface.
    void cargaUniforme(double x0, double x1, double ySup, double altura, int setas)
    {
        p.setPen(QPen(carga, 1.5));
        p.setBrush(QColor(0xf6, 0xd5, 0xd5));
        // An 8 px tall band sits altura pixels above the surface. The arrows run from its lower
        // edge to 1 px above the surface.
        p.drawRect(QRectF(x0, ySup - altura, x1 - x0, 8));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < setas; ++i) {
            // Arrows are spread evenly from x0 to x1 inclusive. Example: the circle uses 25 to 135
            // with 7 arrows, one every 110/6 ≈ 18.3 px.
            const double x = x0 + (x1 - x0) * i / (setas - 1);
            seta(QPointF(x, ySup - altura + 8), QPointF(x, ySup - 1), carga, 1.5, 6);
        }
    }
    void arco(QPointF centro, double raio, double grauInicio, double grauVarredura)
    {
        p.setPen(QPen(cota, 1.3));
        // drawArc takes angles in sixteenths of a degree, counted counter-clockwise from the 3
        // o'clock direction. Example: 90 and 28 become 1440 and 448.
        p.drawArc(QRectF(centro.x() - raio, centro.y() - raio, 2 * raio, 2 * raio), int(grauInicio * 16),
                  int(grauVarredura * 16));
    }
    void legenda(const QString& t)
    {
        p.setFont(fonte(12));
        p.setPen(QColor(0x55, 0x55, 0x55));
        // The caption fills the bottom 22 px of the image, centred across its full width.
        p.drawText(QRectF(0, img.height() - 22, img.width(), 20), Qt::AlignCenter, t);
    }
};

// Elevation and plan of a point load P; the point at plan offsets x, y and depth z.
void pontual(const QString& pasta)
{
    // The elevation sits above the ground line at y 60, and the plan sits around y 250 further
    // down the same image.
    Tela t(260, 320);
    const double ys = 60;
    t.superficie(10, 250, ys);
    t.seta(QPointF(70, 8), QPointF(70, ys - 1), carga, 3, 11);
    t.texto(QPointF(88, 22), QStringLiteral("P"), carga, 17, true, true);
    const QPointF A(180, 170);
    t.tracejada(QPointF(70, ys), QPointF(70, 190));
    // The dashed line from the load's foot to the point is the radial distance that the r² label
    // refers to.
    t.tracejada(QPointF(70, ys), A);
    t.tracejada(QPointF(A.x(), ys), A);
    t.ponto(A, {});
    t.cotaEntre(QPointF(A.x() + 30, ys), QPointF(A.x() + 30, A.y()), QStringLiteral("z"), QPointF(14, 0));
    t.texto(QPointF(128, 196), QStringLiteral("r² = x² + y²"), tinta, 12, true);
    // Plan.
    const double yp = 250;
    t.texto(QPointF(40, 222), QStringLiteral("planta"), QColor(0x55, 0x55, 0x55), 11);
    t.p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    t.p.drawLine(QPointF(20, yp), QPointF(240, yp));
    t.p.drawLine(QPointF(70, yp - 30), QPointF(70, yp + 50));
    t.p.setPen(QPen(carga, 1));
    t.p.setBrush(carga);
    t.p.drawEllipse(QPointF(70, yp), 4, 4);
    t.p.setBrush(Qt::NoBrush);
    const QPointF Ap(180, yp + 40);
    t.ponto(Ap, {});
    t.cotaEntre(QPointF(70, yp - 14), QPointF(Ap.x(), yp - 14), QStringLiteral("x"), QPointF(0, -10));
    t.cotaEntre(QPointF(Ap.x() + 22, yp), QPointF(Ap.x() + 22, Ap.y()), QStringLiteral("y"), QPointF(12, 0));
    t.salvar(pasta, "ts1.png");
}

// Plan of the loaded rectangle L × B from the origin, the point at (x, y); elevation
// with the depth z.
void retangular(const QString& pasta)
{
    Tela t(195, 330);
    // O is the plan origin. Plan y grows up the screen, so the rectangle spans from O.y() − B up
    // to O.y().
    const QPointF O(30, 150);
    const double L = 110, B = 75;
    t.p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    t.seta(O, O + QPointF(150, 0), QColor(0x99, 0x99, 0x99), 1, 6);
    t.seta(O, O + QPointF(0, -135), QColor(0x99, 0x99, 0x99), 1, 6);
    t.texto(O + QPointF(155, 12), QStringLiteral("X"), QColor(0x77, 0x77, 0x77), 12);
    t.texto(O + QPointF(-12, -132), QStringLiteral("Y"), QColor(0x77, 0x77, 0x77), 12);
    t.p.setPen(QPen(carga, 2));
    t.p.setBrush(QColor(0xf6, 0xd5, 0xd5));
    t.p.drawRect(QRectF(O.x(), O.y() - B, L, B));
    t.p.setBrush(Qt::NoBrush);
    t.texto(O + QPointF(L / 2, -B / 2), QStringLiteral("q"), carga, 17, true, true);
    t.cotaEntre(O + QPointF(0, 14), O + QPointF(L, 14), QStringLiteral("L"), QPointF(0, 11));
    t.cotaEntre(O + QPointF(-14, 0), O + QPointF(-14, -B), QStringLiteral("B"), QPointF(-10, 0));
    // The point is placed past both edges (128 > L and 105 > B), so the sketch shows a point
    // outside the loaded rectangle.
    const QPointF A = O + QPointF(128, -105);
    t.tracejada(QPointF(A.x(), O.y()), A);
    t.tracejada(QPointF(O.x(), A.y()), A);
    t.ponto(A, {});
    t.texto(QPointF(A.x() + 8, O.y() + 30), QStringLiteral("x"), cota, 15, true);
    t.texto(QPointF(O.x() + 70, A.y() - 10), QStringLiteral("y"), cota, 15, true);
    t.texto(QPointF(40, 10), QStringLiteral("planta"), QColor(0x55, 0x55, 0x55), 11);
    // Elevation.
    const double ys = 235;
    t.superficie(10, 190, ys);
    t.cargaUniforme(O.x(), O.x() + L, ys, 28, 6);
    // The elevation repeats the point at the same x, 65 px below the surface at ys.
    t.ponto(QPointF(A.x(), 300), {});
    t.tracejada(QPointF(A.x(), ys), QPointF(A.x(), 300));
    t.cotaEntre(QPointF(A.x() + 16, ys), QPointF(A.x() + 16, 300), QStringLiteral("z"), QPointF(11, 0));
    t.texto(QPointF(40, 190), QStringLiteral("corte"), QColor(0x55, 0x55, 0x55), 11);
    t.salvar(pasta, "ts2.png");
}

// Uniformly loaded circle of radius a; the coefficients depend on z/a and r/a.
void circular(const QString& pasta)
{
    Tela t(215, 320);
    const double ys = 95, cx = 80, a = 55;
    t.superficie(8, 207, ys);
    t.cargaUniforme(cx - a, cx + a, ys, 34, 7);
    t.texto(QPointF(cx, ys - 50), QStringLiteral("q"), carga, 17, true, true);
    t.p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DashDotLine));
    t.p.drawLine(QPointF(cx, ys - 60), QPointF(cx, 240));
    t.cotaEntre(QPointF(cx, ys + 14), QPointF(cx + a, ys + 14), QStringLiteral("a"), QPointF(0, 11));
    const QPointF A(cx + 90, 205);
    t.tracejada(QPointF(A.x(), ys), A);
    t.ponto(A, {});
    t.cotaEntre(QPointF(cx, 232), QPointF(A.x(), 232), QStringLiteral("r"), QPointF(0, 12));
    t.cotaEntre(QPointF(A.x() + 20, ys), QPointF(A.x() + 20, A.y()), QStringLiteral("z"), QPointF(11, 0));
    t.texto(QPointF(107, 275), QStringLiteral("∆σz = q (A + B)"), tinta, 14, false, true);
    t.texto(QPointF(107, 298), QStringLiteral("A, B: tabelas (z/a, r/a)"), QColor(0x55, 0x55, 0x55), 11);
    t.salvar(pasta, "ts3.png");
}

// Infinite line load q inclined by α from the vertical.
void linha(const QString& pasta)
{
    Tela t(230, 320);
    const double ys = 110, x0 = 60;
    t.superficie(8, 222, ys);
    // A 28° tilt used only for the picture. The arrow tail sits 75 px back along that direction,
    // so the arrow leans in from the left toward its foot at base.
    const double alfa = qDegreesToRadians(28.0);
    const QPointF base(x0, ys - 1);
    t.seta(base + QPointF(-75 * std::sin(alfa), -75 * std::cos(alfa)), base, carga, 3, 11);
    t.texto(QPointF(x0 - 40, ys - 88), QStringLiteral("q"), carga, 17, true, true);
    t.tracejada(QPointF(x0, ys - 85), QPointF(x0, ys));
    // The arc starts straight up (90°) and sweeps 28° counter-clockwise, spanning the angle
    // between the vertical and the load.
    t.arco(base, 48, 90, 28);
    t.texto(QPointF(x0 - 8, ys - 60), QStringLiteral("α"), cota, 15, true);
    const QPointF A(x0 + 115, 240);
    t.tracejada(QPointF(x0, ys), QPointF(x0, 270));
    t.tracejada(QPointF(A.x(), ys), A);
    t.ponto(A, {});
    t.cotaEntre(QPointF(x0, 270), QPointF(A.x(), 270), QStringLiteral("x"), QPointF(0, 12));
    t.cotaEntre(QPointF(A.x() + 22, ys), QPointF(A.x() + 22, A.y()), QStringLiteral("z"), QPointF(12, 0));
    t.texto(QPointF(115, 306), QStringLiteral("carga por metro de linha"), QColor(0x55, 0x55, 0x55), 11);
    t.salvar(pasta, "ts4.png");
}

// Infinite strip of width B with uniform load q; x from the centre line.
void faixaUniforme(const QString& pasta)
{
    Tela t(240, 295);
    // meia is half the strip, so the drawn B is 100 px, centred on the dash-dot line at cx.
    const double ys = 90, cx = 85, meia = 50;
    t.superficie(8, 232, ys);
    t.cargaUniforme(cx - meia, cx + meia, ys, 36, 6);
    t.texto(QPointF(cx, ys - 50), QStringLiteral("q"), carga, 17, true, true);
    t.cotaEntre(QPointF(cx - meia, ys + 14), QPointF(cx + meia, ys + 14), QStringLiteral("B"), QPointF(0, 11));
    t.p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DashDotLine));
    t.p.drawLine(QPointF(cx, ys - 45), QPointF(cx, 265));
    const QPointF A(cx + 100, 215);
    t.tracejada(QPointF(A.x(), ys), A);
    t.ponto(A, {});
    t.cotaEntre(QPointF(cx, 255), QPointF(A.x(), 255), QStringLiteral("x"), QPointF(0, 12));
    t.cotaEntre(QPointF(A.x() + 22, ys), QPointF(A.x() + 22, A.y()), QStringLiteral("z"), QPointF(12, 0));
    t.salvar(pasta, "ts5.png");
}

// Strip whose load rises from 0 to q across B; x from the unloaded edge, α the angle
// the strip subtends at the point, δ from the vertical to the line to the loaded edge.
void faixaCrescente(const QString& pasta)
{
    Tela t(270, 305);
    const double ys = 100, x0 = 35, B = 130;
    t.superficie(8, 262, ys);
    QPolygonF tri;
    // The triangle is zero at x0 and rises to 55 px at the loaded edge x0 + B.
    tri << QPointF(x0, ys) << QPointF(x0 + B, ys) << QPointF(x0 + B, ys - 55);
    t.p.setPen(QPen(carga, 1.5));
    t.p.setBrush(QColor(0xf6, 0xd5, 0xd5));
    t.p.drawPolygon(tri);
    t.p.setBrush(Qt::NoBrush);
    // Arrows start at i = 1, so none is drawn at the unloaded edge. Their length grows with the
    // load: i = 1 starts 11 px above the surface and i = 5 starts 55 px above it.
    for (int i = 1; i <= 5; ++i) {
        const double x = x0 + B * i / 5.0;
        t.seta(QPointF(x, ys - 55 * i / 5.0), QPointF(x, ys - 1), carga, 1.3, 5);
    }
    t.texto(QPointF(x0 + B + 14, ys - 66), QStringLiteral("q"), carga, 17, true, true);
    t.cotaEntre(QPointF(x0, ys + 14), QPointF(x0 + B, ys + 14), QStringLiteral("B"), QPointF(0, 11));
    const QPointF A(x0 + 175, 225);
    t.tracejada(QPointF(x0, ys), A);
    t.tracejada(QPointF(x0 + B, ys), A);
    t.tracejada(QPointF(A.x(), ys), A);
    t.ponto(A, {});
    // α between the two lines to the edges, δ between the vertical and the line to
    // the loaded edge.
    const double angB = QLineF(A, QPointF(x0 + B, ys)).angle();
    // Angles from A to each edge, in degrees counter-clockwise. With A = (210, 225), the loaded
    // edge (165, 100) gives about 109.8° and the unloaded edge (35, 100) about 144.5°, so α sweeps
    // about 34.7° and δ about 19.8° from 90°.
    const double ang0 = QLineF(A, QPointF(x0, ys)).angle();
    t.arco(A, 62, angB, ang0 - angB);
    // Each symbol sits on the bisector of its arc, 12 px outside the arc's radius.
    const double meio = qDegreesToRadians((ang0 + angB) / 2);
    t.texto(A + QPointF(74 * std::cos(meio), -74 * std::sin(meio)), QStringLiteral("α"), cota, 15, true);
    t.arco(A, 38, 90, angB - 90);
    const double meioD = qDegreesToRadians((90 + angB) / 2);
    t.texto(A + QPointF(50 * std::cos(meioD), -50 * std::sin(meioD)), QStringLiteral("δ"), cota, 15, true);
    t.cotaEntre(QPointF(x0, 262), QPointF(A.x(), 262), QStringLiteral("x"), QPointF(0, 12));
    t.texto(QPointF(135, 292), QStringLiteral("α e δ em radianos"), QColor(0x55, 0x55, 0x55), 11);
    t.salvar(pasta, "ts6.png");
}

void tabela(const QString& pasta, const acrescimo::TabelaCoeficientes& tab, const char* arquivo)
{
    // Layout in pixels: the z/a column is 70 wide, each value cell is 78 by 26, and the grid
    // starts 92 px down, below the two title lines.
    const int colunaZ = 70, largura = 78, altura = 26, topo = 92;
    // Columns come from the r/a offsets and rows from the z/a depths. valores is read as
    // [row][column] and must hold at least that many entries.
    const int colunas = int(tab.afastamentos.size()), linhas = int(tab.profundidades.size());
    // The width adds a 20 px right margin. The height adds the header row and 40 px for the bottom
    // caption.
    Tela t(colunaZ + colunas * largura + 20, topo + (linhas + 1) * altura + 40);
    t.p.setPen(tinta);
    t.p.setFont(fonte(20, true));
    t.p.drawText(QRectF(0, 10, t.img.width(), 30), Qt::AlignCenter,
                 QStringLiteral("Coeficiente %1 — área circular uniformemente carregada")
                     .arg(QString::fromStdString(tab.nome)));
    t.p.setFont(fonte(14));
    t.p.drawText(QRectF(0, 42, t.img.width(), 22), Qt::AlignCenter,
                 QStringLiteral("∆σz = q (A + B);  a: raio da área,  z: profundidade,  r: distância horizontal ao centro"));
    const int x0 = 10;
    // Column −1 is the header column and row 0 is the header row. Example: col 2, lin 3 gives x =
    // 10 + 70 + 156 = 236 and y = 92 + 78 = 170.
    auto celula = [&](int col, int lin) {
        const int x = col < 0 ? x0 : x0 + colunaZ + col * largura;
        return QRect(x, topo + lin * altura, col < 0 ? colunaZ : largura, altura);
    };
    // Header row and column.
    t.p.fillRect(QRect(x0, topo, colunaZ + colunas * largura, altura), QColor(0xd9, 0xe6, 0xf2));
    // Header fills are painted before any text so the labels stay on top of them.
    t.p.fillRect(QRect(x0, topo, colunaZ, (linhas + 1) * altura), QColor(0xd9, 0xe6, 0xf2));
    t.p.setFont(fonte(14, true));
    t.p.setPen(tinta);
    t.p.drawText(celula(-1, 0), Qt::AlignCenter, QStringLiteral("z/a  r/a"));
    for (int c = 0; c < colunas; ++c)
        t.p.drawText(celula(c, 0), Qt::AlignCenter, QString::fromStdString(numeros::curto(tab.afastamentos[c])));
    t.p.setFont(fonte(14));
    for (int l = 0; l < linhas; ++l) {
        t.p.setFont(fonte(14, true));
        t.p.drawText(celula(-1, l + 1), Qt::AlignCenter, QString::fromStdString(numeros::curto(tab.profundidades[l])));
        t.p.setFont(fonte(14));
        // Odd data rows are shaded, leaving the header column out, before their values are drawn
        // over the shading.
        if (l % 2)
            t.p.fillRect(QRect(x0 + colunaZ, topo + (l + 1) * altura, colunas * largura, altura), QColor(0xf4, 0xf4, 0xf4));
        for (int c = 0; c < colunas; ++c)
            t.p.drawText(celula(c, l + 1), Qt::AlignCenter, QString::fromStdString(numeros::fixo(tab.valores[l][c], 5)));
    }
    t.p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // Grid lines come last, over every fill. linhas + 2 horizontal lines close the header row and
    // each data row.
    for (int l = 0; l <= linhas + 1; ++l)
        t.p.drawLine(x0, topo + l * altura, x0 + colunaZ + colunas * largura, topo + l * altura);
    for (int c = -1; c <= colunas; ++c) {
        const int x = c < 0 ? x0 : x0 + colunaZ + c * largura;
        t.p.drawLine(x, topo, x, topo + (linhas + 1) * altura);
    }
    t.legenda(QStringLiteral("Valores calculados pela solução de Boussinesq integrada sobre a área carregada."));
    t.salvar(pasta, arquivo);
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object is created first because fonts and text rendering in QPainter need
    // it.
    QGuiApplication app(argc, argv);
    // Checked after the application is built, because it removes Qt's own options from argv,
    // leaving only the folder.
    if (argc != 2) {
        std::fprintf(stderr, "uso: desenhar_acrescimo PASTA\n");
        return 2;
    }
    // Decoded with the local 8-bit encoding, as command-line paths are passed.
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    pontual(pasta);
    retangular(pasta);
    circular(pasta);
    linha(pasta);
    faixaUniforme(pasta);
    faixaCrescente(pasta);
    // The two coefficient tables come from the calculation code, so the images show the same
    // values the calculator uses.
    tabela(pasta, acrescimo::tabelaA(), "tabcoefA.png");
    tabela(pasta, acrescimo::tabelaB(), "tabcoefB.png");
    return 0;
}
