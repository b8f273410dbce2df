// Dense lines: thinned on screen only, with the same picture and every point kept.
#include "shell/aplicacao.hpp"
#include "shell/plot/curva.hpp"
#include "shell/plot/figura.hpp"

#include <QTest>
#include <qcustomplot.h>

#include <cmath>

class CurvaTest : public QObject {
    Q_OBJECT

    // The consolidation curve's shape: 100 000 samples, crowded into a few pixels.
    static void curvaDensa(std::vector<double>& x, std::vector<double>& y)
    {
        for (int i = 0; i < 100000; ++i) {
            const double p = 0.01 + i * (99.98 / 99999);
            x.push_back(-std::log10(1 - p / 100.0));
            y.push_back(p);
        }
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void afinar_data()
    {
        const double nan = std::nan("");
        QTest::addColumn<QVector<QPointF>>("entrada");
        QTest::addColumn<QVector<QPointF>>("esperado");
        QTest::newRow("vazia") << QVector<QPointF>{} << QVector<QPointF>{};
        QTest::newRow("afastados ficam") << QVector<QPointF>{{0, 0}, {1, 0}, {1, 1}}
                                         << QVector<QPointF>{{0, 0}, {1, 0}, {1, 1}};
        // Within a quarter pixel of the last point kept: merged, but the run's end stays.
        QTest::newRow("juntos fundem") << QVector<QPointF>{{0, 0}, {0.1, 0}, {0.2, 0.1}, {0.3, 0}, {0.4, 0.1}}
                                       << QVector<QPointF>{{0, 0}, {0.3, 0}, {0.4, 0.1}};
        QTest::newRow("longe num eixo so") << QVector<QPointF>{{0, 0}, {0.1, 5}, {0.2, 5.1}}
                                           << QVector<QPointF>{{0, 0}, {0.1, 5}, {0.2, 5.1}};
        // A gap ends a run: the points on both sides of it are drawn.
        QTest::newRow("lacuna") << QVector<QPointF>{{0, 0}, {0.1, 0}, {0.2, 0}, {nan, nan}, {3, 3}, {3.1, 3}}
                                << QVector<QPointF>{{0, 0}, {0.2, 0}, {nan, nan}, {3, 3}, {3.1, 3}};
    }
    void afinar()
    {
        QFETCH(QVector<QPointF>, entrada);
        QFETCH(QVector<QPointF>, esperado);
        const QVector<QPointF> r = plot::afinar(entrada, 0.25);
        QCOMPARE(r.size(), esperado.size());
        for (int i = 0; i < r.size(); ++i) {
            if (std::isnan(esperado[i].x())) {
                QVERIFY(std::isnan(r[i].x()) && std::isnan(r[i].y()));
                continue;
            }
            QCOMPARE(r[i], esperado[i]);
        }
    }

    // The thinned line paints what the full polyline paints, and keeps all its data.
    void mesmoDesenhoTodosOsPontos()
    {
        std::vector<double> x, y;
        curvaDensa(x, y);
        plot::Figura fig(9, 3.5, 82.5);
        QCPCurve* linha = fig.eixos().plot(x, y, QStringLiteral("r"));
        QCOMPARE(linha->data()->size(), 100000);
        fig.resize(fig.tamanhoPedido());
        const QImage afinada = fig.grafico()->toPixmap(742, 289).toImage();

        // The same curve as a plain QCPCurve, every segment stroked.
        auto* cheia = new QCPCurve(linha->keyAxis(), linha->valueAxis());
        cheia->setData(linha->data());
        cheia->setPen(linha->pen());
        cheia->setLayer(linha->layer());
        linha->setVisible(false);
        const QImage inteira = fig.grafico()->toPixmap(742, 289).toImage();

        QCOMPARE(afinada.size(), inteira.size());
        int maior = 0;
        for (int j = 0; j < afinada.height(); ++j)
            for (int i = 0; i < afinada.width(); ++i) {
                const QColor a = afinada.pixelColor(i, j), b = inteira.pixelColor(i, j);
                const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                        std::abs(a.blue() - b.blue())});
                maior = std::max(maior, d);
            }
        // Antialiasing may round an edge pixel differently; nothing more.
        QVERIFY2(maior <= 8, qPrintable(QStringLiteral("diferença %1").arg(maior)));
    }
};

QTEST_MAIN(CurvaTest)
#include "curva_test.moc"
