// Ticks, label room and legend placement of the plot kit.
#include "shell/aplicacao.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/legenda.hpp"
#include "shell/plot/marcas.hpp"

#include <QTest>
#include <qcustomplot.h>

#include <cmath>

using namespace plot;

// Lets a std::vector<QPointF> travel through a QTest data column, as the melhorLugar rows do;
// without it addColumn and QFETCH would not compile for that type.
Q_DECLARE_METATYPE(std::vector<QPointF>)

namespace {

// Returns n evenly spaced values with both ends included, because i runs to n - 1 and i / (n - 1)
// reaches 1. For a = 0, b = 2 and n = 100 the step is 2 / 99. It needs n of at least 2: with n = 1
// the only value is a + 0.0 / 0, which is NaN.
std::vector<double> amostras(double a, double b, int n = 100)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(a + (b - a) * i / (n - 1));
    return v;
}

// Puts a rectangle into failure messages as "(x, y) wxh".
QString texto(const QRectF& r)
{
    return QStringLiteral("(%1, %2) %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The tick vector can hold ticks just outside the axis range. This keeps only the labels of ticks
// that fall inside it. tickVectorLabels is indexed in step with tickVector, so the same i picks a
// tick and its label.
QStringList rotulosVisiveis(const QCPAxis* eixo)
{
    QStringList l;
    const QVector<double> ticks = eixo->tickVector();
    for (qsizetype i = 0; i < ticks.size(); ++i)
        if (eixo->range().contains(ticks[i]))
            l << eixo->tickVectorLabels()[i];
    return l;
}

}  // namespace

class MarcasTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void passoLegivel_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("intervalos");
        QTest::addColumn<double>("passo");
        // The smallest nice step not below span / intervals...
        QTest::newRow("0..10 in 9") << 0.0 << 10.0 << 9 << 2.0;
        // The span is 6.6, and 6.6 / 9 = 0.733, so the step rises to 1.
        QTest::newRow("Newton window in 9") << -1.886 << 4.714 << 9 << 1.0;
        // 1 / 9 = 0.111; no allowed step lies between that and 0.2.
        QTest::newRow("0..1 in 9") << 0.0 << 1.0 << 9 << 0.2;
        // 1 / 4 = 0.25 is itself an allowed step, so it is kept as it is.
        QTest::newRow("0..1 in 4") << 0.0 << 1.0 << 4 << 0.25;
        // 7400 / 9 is about 822, and the next allowed step is 1000.
        QTest::newRow("0..7400 in 9") << 0.0 << 7400.0 << 9 << 1000.0;
        // 0.0007 / 5 = 0.00014 becomes 0.0002, so the rule holds at any power of ten.
        QTest::newRow("strains in 5") << 0.0001 << 0.0008 << 5 << 0.0002;
        QTest::newRow("exact fit") << 0.0 << 5.0 << 5 << 1.0;
        // ...but finer while fewer than two ticks would fall inside.
        QTest::newRow("0.9..1.1 in 1") << 0.9 << 1.1 << 1 << 0.1;
        // A zero span still gives a usable step of 1, not zero or NaN.
        QTest::newRow("no span") << 3.0 << 3.0 << 5 << 1.0;
    }

    void passoLegivel()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, intervalos);
        QFETCH(double, passo);
        const double obtido = plot::passoLegivel(a, b, intervalos);
        // The tolerance is relative to the expected step, because the expected steps run from
        // 0.0002 to 1000.
        QVERIFY2(std::abs(obtido - passo) <= 1e-12 * passo, qPrintable(QString::number(obtido)));
    }

    // The Newton window of x**2 - 2 (from X - 3 to X + 3) numbers its x axis by ones.
    void janelaDeRaizNumeraDeUmEmUm()
    {
        Figura fig;
        Eixos& ax = fig.eixos();
        // The window runs from the root minus 3 to the root plus 3, with 100 samples of y = x * x
        // - 2.
        std::vector<double> x = amostras(1.41421356 - 3, 1.41421356 + 3), y;
        for (double v : x)
            y.push_back(v * v - 2);
        ax.plot(x, y, {.rotulo = "F(x)"});
        // The result is not used; the tick labels are read from the axis after this call.
        ensaio::ler(fig);
        // Negative labels use the minus sign U+2212, not an ASCII hyphen.
        QCOMPARE(rotulosVisiveis(ax.eixoX()),
                 QStringList({"\u22121", "0", "1", "2", "3", "4"}));
    }

    // A default-size figure with awkward ranges: no two labels meet, none reaches the
    // widget's edge.
    void rotulosSeparadosEDentro_data()
    {
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y0");
        QTest::addColumn<double>("y1");
        // A span of about 0.002 sitting far from zero: the labels need many decimals.
        QTest::newRow("bisection x**2 - 2") << 1.4140625 << 1.416015625 << -0.0005 << 0.0052;
        QTest::newRow("Newton x**2 - 2") << -1.586 << 4.414 << -2.0 << 17.5;
        QTest::newRow("plane strain") << 0.00004 << 0.00086 << -0.0004 << 0.0004;
        QTest::newRow("negative tiny") << -0.00047 << -0.00012 << -0.00047 << -0.00012;
        // Labels with many digits, on both sides of zero.
        QTest::newRow("large") << 0.0 << 123456789.0 << -98765432.1 << 1.0;
        // A span of 3 around a million: each label is long, although the span is small.
        QTest::newRow("offset") << 1e6 << 1e6 + 3 << 1e6 << 1e6 + 0.003;
    }

    void rotulosSeparadosEDentro()
    {
        QFETCH(double, x0);
        QFETCH(double, x1);
        QFETCH(double, y0);
        QFETCH(double, y1);
        Figura fig;
        Eixos& ax = fig.eixos();
        ax.plot(amostras(x0, x1), amostras(y0, y1), {.rotulo = "F(x)"});
        ax.rotuloX(QStringLiteral("x"));
        ax.rotuloY(QStringLiteral("F(x)"));
        ax.grade(true);
        ax.legenda();
        // The default figure paints at 640 x 480.
        const QImage imagem = ensaio::imagem(fig);
        QCOMPARE(imagem.size(), QSize(640, 480));

        std::vector<QRectF> rotulos;
        for (QCPAxis* e : {ax.eixoX(), ax.eixoY()}) {
            // Gathers the tick-label boxes of each axis, then its axis title box. Every pair from
            // the whole set, taken across both axes, must stay apart.
            const auto r = retangulosDosRotulos(e);
            // At least two tick labels must show on each axis, so a crowded axis cannot pass by
            // showing only one.
            QVERIFY2(r.size() >= 2, qPrintable(e->tickVectorLabels().join(' ')));
            rotulos.insert(rotulos.end(), r.begin(), r.end());
            rotulos.push_back(retanguloDoRotulo(e));
        }
        // The image shrunk by one pixel on each side. A label that touches the outermost row or
        // column fails.
        const QRectF dentro = QRectF(QPointF(), imagem.size()).adjusted(1, 1, -1, -1);
        for (size_t i = 0; i < rotulos.size(); ++i) {
            QVERIFY2(dentro.contains(rotulos[i]), qPrintable(texto(rotulos[i])));
            // Each pair is checked once, because j starts after i.
            for (size_t j = i + 1; j < rotulos.size(); ++j)
                QVERIFY2(!rotulos[i].intersects(rotulos[j]),
                         qPrintable(texto(rotulos[i]) + QStringLiteral(" meets ") + texto(rotulos[j])));
        }
        // What is drawn agrees: nothing is painted on the outermost pixels.
        for (int x = 0; x < imagem.width(); ++x)
            for (int y : {0, imagem.height() - 1})
                QVERIFY2(imagem.pixelColor(x, y) == Qt::white, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        // The first loop checks the top and bottom rows; this one checks the left and right
        // columns.
        for (int y = 0; y < imagem.height(); ++y)
            for (int x : {0, imagem.width() - 1})
                QVERIFY2(imagem.pixelColor(x, y) == Qt::white, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }

    // Margins a figure sets stay as set, however wide its labels; the others grow.
    void margensFixasNaoCrescem()
    {
        // The same figure is built twice: first with free margins, then with margins fixed at
        // their own default values.
        for (bool fixas : {false, true}) {
            Figura fig;
            if (fixas)
                fig.setMargens(fig.margens());
            // The y range gives wide tick labels, which push a free left margin out.
            fig.eixos().plot({0, 1}, {-98765432.1, 123456789.0});
            fig.eixos().rotuloY(QStringLiteral("Porcentagem de recalque"));
            ensaio::ler(fig);
            // 80 px is the default left margin, 0.125 of 640.
            const int esquerda = fig.eixos().retanguloEixos()->left();
            if (fixas)
                QCOMPARE(esquerda, 80);
            else
                QVERIFY2(esquerda > 80, qPrintable(QString::number(esquerda)));
        }
    }

    void melhorLugar_data()
    {
        QTest::addColumn<std::vector<QPointF>>("linha");
        QTest::addColumn<QPointF>("canto");
        // A 400 x 300 area, a 100 x 40 legend kept 10 off the border; y grows downwards.
        QTest::newRow("nothing drawn: upper right") << std::vector<QPointF>{} << QPointF(290, 10);
        // The line rises from the lower left to the upper right (y grows downward), so the
        // upper-left corner is empty.
        QTest::newRow("rising line: upper left") << std::vector<QPointF>{{0, 300}, {400, 0}} << QPointF(10, 10);
        // The curve reaches down to y = 290 at the middle. The lower-left corner is at y = 300 -
        // 10 - 40 = 250.
        QTest::newRow("parabola: lower left")
            << std::vector<QPointF>{{0, 0}, {100, 200}, {200, 290}, {300, 200}, {400, 0}} << QPointF(10, 250);
        // The NaN pair splits the data into two diagonals. The best spot on the right is centred
        // vertically: (300 - 40) / 2 = 130, with x = 400 - 10 - 100 = 290.
        QTest::newRow("both diagonals: right")
            << std::vector<QPointF>{{0, 300}, {400, 0}, {NAN, NAN}, {0, 0}, {400, 300}} << QPointF(290, 130);
    }

    void melhorLugar()
    {
        QFETCH(std::vector<QPointF>, linha);
        QFETCH(QPointF, canto);
        // The area, the legend size, a padding of 10 and a list holding one polyline in pixel
        // coordinates.
        const QRectF r = melhorLugarDaLegenda(QRectF(0, 0, 400, 300), QSizeF(100, 40), 10, {linha});
        QCOMPARE(r.topLeft(), canto);
        QCOMPARE(r.size(), QSizeF(100, 40));
    }

    // The root-finder legend keeps off its rising curve.
    void legendaForaDaCurva()
    {
        Figura fig;
        Eixos& ax = fig.eixos();
        // y runs from -2 to 2 over x from 0 to 2, so the curve crosses the axes from the lower
        // left to the upper right.
        std::vector<double> x = amostras(0, 2), y;
        for (double v : x)
            y.push_back(v * v - 2);
        ax.plot(x, y, {.rotulo = "F(x)"});
        // A red circle marker at the root.
        ax.plot({1.41421356}, {0.0}, fmt("or"));
        ax.legenda();
        ensaio::ler(fig);
        QCPLegend* leg = nullptr;
        QCPLayoutInset* inset = ax.retanguloEixos()->insetLayout();
        // Looks through the axes' inset layout for the legend; if there were several, the last one
        // found would be kept.
        for (int i = 0; i < inset->elementCount(); ++i)
            if (auto* l = qobject_cast<QCPLegend*>(inset->elementAt(i)))
                leg = l;
        QVERIFY(leg);
        std::vector<QPointF> pixels;
        // Each sample in widget pixels, the same coordinates the legend's outerRect uses.
        for (size_t i = 0; i < x.size(); ++i)
            pixels.emplace_back(ax.eixoX()->coordToPixel(x[i]), ax.eixoY()->coordToPixel(y[i]));
        // cobertura must count zero for the legend's box against the curve's polyline.
        QCOMPARE(cobertura(leg->outerRect(), {pixels}), 0);
        // Upper left, off the border.
        QVERIFY2(leg->outerRect().left() < ax.retanguloEixos()->center().x(), qPrintable(texto(leg->outerRect())));
        QVERIFY2(leg->outerRect().top() < ax.retanguloEixos()->center().y(), qPrintable(texto(leg->outerRect())));
        QVERIFY(ax.retanguloEixos()->rect().contains(leg->outerRect()));
    }
};

QTEST_MAIN(MarcasTest)
#include "marcas_test.moc"
