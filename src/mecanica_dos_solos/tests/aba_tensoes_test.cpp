/*
 * Drives the effective-stress tab, which has up to 20 layer rows (thickness, unit weight, soil
 * type) chained by checkboxes, a surcharge qd1, a water weight wd1 and a unit radio group. The
 * tests click and type into these like a user, press Plotar (calcular14) and read the two-panel
 * figure back through plot::ensaio. The left panel holds layer boundaries and captions, and the
 * right holds the stress polyline and stress values. Plotar switches the tool set of every
 * navigation bar built afterwards, process-wide. For that reason init and cleanup reset that set,
 * and cleanup closes plot windows, so one slot's plot cannot change the toolbars seen by the next.
 */
#include "mecanica_dos_solos/abas/AbaTensoesEfetivas.hpp"
#include "mecanica_dos_solos/tests/ensaio_aba_solos.hpp"
#include "shell/plot/barra.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/figura.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QWidgetAction>
#include <qcustomplot.h>

namespace {

// One layer row as the user fills it; tipo is the item index in the type list.
struct Camada {
    // linha is the row 1..20; tipo 0, 1 and 2 pick γ Natural, γ Saturado and γ Submerso, and 0
    // leaves the list untouched.
    int linha;
    QString espessura, peso;
    int tipo = 0;
};

// Background of the row-number label for an active row (green) and an inactive one (grey).
const QColor kVerde(0xa0, 0xe8, 0xaa);
const QColor kCinza(0xa3, 0xa3, 0xa3);

}  // namespace

// Needed so QList<Camada> can serve as a QTest data column in exemplos_data.
Q_DECLARE_METATYPE(QList<Camada>)

// The effective-stress tab of the real soil-mechanics window, driven with mouse and keyboard.
class AbaTensoesTest : public EnsaioAbaSolos {
    Q_OBJECT

private:

    // A missing widget stops the whole run with qFatal, instead of a null pointer failing later
    // inside a check.
    template <class T = QWidget>
    T* w(const QString& nome)
    {
        T* x = aba->findChild<T*>(nome);
        if (!x)
            qFatal("no widget %s", qPrintable(nome));
        return x;
    }
    widgets::Entrada* ed(int k) { return w<widgets::Entrada>(QStringLiteral("ed%1").arg(k)); }
    widgets::Entrada* pd(int k) { return w<widgets::Entrada>(QStringLiteral("pd%1").arg(k)); }
    widgets::Lista* combo(int k) { return w<widgets::Lista>(QStringLiteral("ComboDTV%1").arg(k)); }
    QCheckBox* caixa(int k) { return w<QCheckBox>(QStringLiteral("dtv%1").arg(k)); }
    QLabel* numero(int k) { return w<QLabel>(QStringLiteral("zd%1").arg(k)); }
    QWidget* canvas() { return w(QStringLiteral("Canvas6")); }

    // Unlike the compaction test, this does not clear the field; the click gives focus and the
    // keys append. So typing "0" into a field holding "5" yields "50". Disabled fields ignore both
    // the click and the keys.
    void digitar(QLineEdit* e, const QString& texto)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, texto);
    }
    // QTRY waits for the popup to open, then the click lands on the centre of the wanted item's
    // row, and the test waits for the popup to close.
    void escolher(widgets::Lista* c, int indice)
    {
        // A click anywhere on the read-only field opens the list.
        QTest::mouseClick(c->lineEdit(), Qt::LeftButton);
        QAbstractItemView* vista = c->view();
        QTRY_VERIFY(vista->isVisible());
        const QRect r = vista->visualRect(vista->model()->index(indice, 0));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!vista->isVisible());
    }
    void marcar(int k) { QTest::mouseClick(caixa(k), Qt::LeftButton); }
    // Rows above 1 only accept input once their box is ticked, so the box is ticked first; an
    // already ticked box is left alone, because a second click would untick it.
    void preencher(const Camada& c)
    {
        if (c.linha > 1 && !caixa(c.linha)->isChecked())
            marcar(c.linha);
        digitar(ed(c.linha), c.espessura);
        digitar(pd(c.linha), c.peso);
        if (c.tipo)
            escolher(combo(c.linha), c.tipo);
    }
    void plotar() { QTest::mouseClick(w<QPushButton>(QStringLiteral("calcular14")), Qt::LeftButton); }
    plot::Figura* figura() { return plot::ensaio::figuraVisivel(canvas()); }
    // Only direct children of the canvas are searched, where this tab places its bars.
    QList<plot::BarraNavegacao*> barrasVisiveis()
    {
        QList<plot::BarraNavegacao*> v;
        for (auto* b : canvas()->findChildren<plot::BarraNavegacao*>(Qt::FindDirectChildrenOnly))
            if (b->isVisibleTo(canvas()))
                v << b;
        return v;
    }
    static QColor fundo(QLabel* l) { return l->palette().color(QPalette::Window); }
    // An active row has its thickness, weight and type enabled and a green number label; an
    // inactive row has all three disabled and a grey label.
    void verificarLinha(int k, bool ativa)
    {
        QCOMPARE(ed(k)->isEnabled(), ativa);
        QCOMPARE(pd(k)->isEnabled(), ativa);
        QCOMPARE(combo(k)->isEnabled(), ativa);
        QCOMPARE(fundo(numero(k)), ativa ? kVerde : kCinza);
    }
    // Texts of the left (captions) and right (stress values) panels, drawing order.
    QPair<QStringList, QStringList> textos()
    {
        plot::Figura* f = figura();
        if (!f)
            return {};
        const plot::ensaio::Conteudo c = plot::ensaio::ler(*f);
        return {c.paineis[0].textos, c.paineis[1].textos};
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void init()
    {
        // Clears any tool switch left by an earlier Plotar before this slot's tab opens.
        plot::ensaio::redefinirFerramentas();
        abrir("TNotebook1_t7", 2, QStringLiteral(" Diagrama de Tensões Efetivas "));
    }
    void cleanup()
    {
        // Closes stand-alone plot windows, such as those opened by ferramentasDaBarra, before the
        // tab itself.
        plot::ensaio::fecharJanelas();
        fechar();
        plot::ensaio::redefinirFerramentas();
    }

    void estadoAoAbrir()
    {
        QVERIFY(w<QRadioButton>(QStringLiteral("TRDTV1"))->isChecked());
        QVERIFY(!w<QRadioButton>(QStringLiteral("TRDTV2"))->isChecked());
        QVERIFY(!w<QRadioButton>(QStringLiteral("TRDTV3"))->isChecked());
        QCOMPARE(w<QPushButton>(QStringLiteral("calcular14"))->text(), QStringLiteral("Plotar"));
        QCOMPARE(w<QPushButton>(QStringLiteral("resetar9"))->text(), QStringLiteral("Resetar Valores"));
        const QStringList itens{QStringLiteral("γ Natural"), QStringLiteral("γ Saturado"), QStringLiteral("γ Submerso")};
        for (int k = 1; k <= 20; ++k) {
            verificarLinha(k, k == 1);
            QCOMPARE(numero(k)->text(), QString::number(k));
            QVERIFY(ed(k)->text().isEmpty());
            QVERIFY(pd(k)->text().isEmpty());
            QCOMPARE(combo(k)->texto(), itens[0]);
            QStringList lista;
            for (int i = 0; i < combo(k)->count(); ++i)
                lista << combo(k)->itemText(i);
            QCOMPARE(lista, itens);
            QVERIFY(!caixa(k)->isChecked());
            // Only box 2 starts enabled: each box opens up once the row above it is active.
            QCOMPARE(caixa(k)->isEnabled(), k == 2);
        }
        QVERIFY(w<QLineEdit>(QStringLiteral("qd1"))->text().isEmpty());
        QVERIFY(w<QLineEdit>(QStringLiteral("wd1"))->text().isEmpty());
        QVERIFY(!figura());

        // Inactive rows ignore typing; the type lists take no typed text.
        digitar(ed(2), QStringLiteral("5"));
        digitar(pd(3), QStringLiteral("5"));
        QVERIFY(ed(2)->text().isEmpty());
        QVERIFY(pd(3)->text().isEmpty());
        combo(1)->setFocus();
        QTest::keyClicks(combo(1), QStringLiteral("xyz"));
        QCOMPARE(combo(1)->texto(), itens[0]);
        // Layer 1's box is a marker only.
        marcar(1);
        QVERIFY(!caixa(1)->isChecked());
    }

    void exemplos_data()
    {
        QTest::addColumn<QList<Camada>>("camadas");
        QTest::addColumn<QString>("sobrecarga");
        QTest::addColumn<QString>("agua");
        QTest::addColumn<int>("unidades");  // radio 1..3
        QTest::addColumn<QStringList>("legendas");
        QTest::addColumn<QStringList>("tensoes");

        // With no layers filled, the single default layer has weight 0, so both stress values are
        // 0.
        QTest::newRow("tudo vazio") << QList<Camada>{} << "" << "" << 1
                                    << QStringList{"Solo 1: γ Natural=0.00 kN/m³"} << QStringList{"0.00", "0.00"};
        const QList<Camada> duas{{1, "2", "18", 0}, {2, "3", "20", 1}};
        const QStringList legendasDuas{"Solo 1: γ Natural=18.00 kN/m³", "Solo 2: γ Saturado=20.00 kN/m³"};
        // Surcharge 10; layer 1 adds 2 × 18 = 36, giving 46; saturated layer 2 adds 3 × (20 − 10)
        // = 30, giving 76. With water at 9.81 it adds 3 × 10.19 = 30.57, giving 76.57.
        QTest::newRow("agua vazia vale 10") << duas << "10" << "" << 1 << legendasDuas
                                            << QStringList{"10.00", "46.00", "76.00"};
        QTest::newRow("agua 9.81") << duas << "10" << "9.81" << 1 << legendasDuas
                                   << QStringList{"10.00", "46.00", "76.57"};
        // A submerged weight is used as typed, with the water value ignored: 2 × 9 = 18.
        QTest::newRow("submerso sem agua") << QList<Camada>{{1, "2", "9", 2}} << "" << "9.81" << 1
                                           << QStringList{"Solo 1: γ Submerso=9.00 kN/m³"}
                                           << QStringList{"0.00", "18.00"};
        // An empty water field weighs water in the units chosen; a typed one is used as
        // typed, and nothing else converts.
        QTest::newRow("tf agua vazia vale 1")
            << QList<Camada>{{1, "2", "1.8", 0}, {2, "3", "2.0", 1}} << "" << "" << 2
            << QStringList{"Solo 1: γ Natural=1.80 tf/m³", "Solo 2: γ Saturado=2.00 tf/m³"}
            << QStringList{"0.00", "3.60", "6.60"};
        // 2 × 110 = 220, then 3 × (125 − 62.4) = 187.8, giving 407.80.
        QTest::newRow("lbf agua vazia vale 62.4")
            << QList<Camada>{{1, "2", "110", 0}, {2, "3", "125", 1}} << "" << "" << 3
            << QStringList{"Solo 1: γ Natural=110.00 lbf/ft³", "Solo 2: γ Saturado=125.00 lbf/ft³"}
            << QStringList{"0.00", "220.00", "407.80"};
        // A typed water weight of 10 is used as is under tf/m³: 10 + 36 + 30 = 76.
        QTest::newRow("tf agua digitada") << duas << "10" << "10" << 2
                                          << QStringList{"Solo 1: γ Natural=18.00 tf/m³", "Solo 2: γ Saturado=20.00 tf/m³"}
                                          << QStringList{"10.00", "46.00", "76.00"};
        // A decimal comma makes the field unreadable: thickness 0; weight 0 even when saturated.
        QTest::newRow("virgulas") << QList<Camada>{{1, "2,5", "18", 0}, {2, "3", "20,5", 1}} << "1" << "" << 1
                                  << QStringList{"Solo 1: γ Natural=18.00 kN/m³", "Solo 2: γ Saturado=0.00 kN/m³"}
                                  << QStringList{"1.00", "1.00", "1.00"};
    }
    void exemplos()
    {
        QFETCH(QList<Camada>, camadas);
        QFETCH(QString, sobrecarga);
        QFETCH(QString, agua);
        QFETCH(int, unidades);
        QFETCH(QStringList, legendas);
        QFETCH(QStringList, tensoes);
        // The unit radio is clicked before any row is filled.
        QTest::mouseClick(w<QRadioButton>(QStringLiteral("TRDTV%1").arg(unidades)), Qt::LeftButton);
        for (const Camada& c : camadas)
            preencher(c);
        digitar(w<QLineEdit>(QStringLiteral("qd1")), sobrecarga);
        digitar(w<QLineEdit>(QStringLiteral("wd1")), agua);
        plotar();
        QVERIFY(figura());
        QCOMPARE(textos().first, legendas);
        QCOMPARE(textos().second, tensoes);
    }

    // The drawing itself: olive boundaries across the profile, captions at mid-layer,
    // one stress polyline, ticks only where the depths and stresses are read.
    void desenho()
    {
        preencher({1, "2", "18", 0});
        preencher({2, "3", "20", 1});
        digitar(w<QLineEdit>(QStringLiteral("qd1")), QStringLiteral("10"));
        plotar();
        plot::Figura* f = figura();
        QVERIFY(f);
        QCOMPARE(f->tamanhoPedido(), QSize(1000, 1000));
        const plot::ensaio::Conteudo c = plot::ensaio::ler(*f);
        QCOMPARE(int(c.paineis.size()), 2);

        const auto& perfil = c.paineis[0].registros;
        QCOMPARE(int(perfil.size()), 5);  // three boundaries, two captions
        // Thicknesses 2 and 3 stack downwards as negative y, so boundaries lie at 0, −2 and −5,
        // each drawn from x 0 to 10.
        const double profundidades[] = {0, -2, -5};
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(perfil[j].tipo, QStringLiteral("linha"));
            QCOMPARE(perfil[j].cor, QColor(0x80, 0x80, 0x00));
            QCOMPARE(perfil[j].pontos, (std::vector<QPointF>{{0, profundidades[j]}, {10, profundidades[j]}}));
        }
        // Captions sit at x 0.25 at mid-layer depth: −1 for 0..−2 and −3.5 for −2..−5.
        QCOMPARE(perfil[3].pontos.front(), QPointF(0.25, -1));
        QCOMPARE(perfil[4].pontos.front(), QPointF(0.25, -3.5));

        const auto& tensao = c.paineis[1].registros;
        QCOMPARE(tensao[0].tipo, QStringLiteral("linha"));
        QCOMPARE(tensao[0].cor, plot::corCiclo(0));
        QVERIFY(tensao[0].marcador.isEmpty());
        // Stress against depth: 10 at the top from the surcharge, then 46 at −2 and 76 at −5.
        QCOMPARE(tensao[0].pontos, (std::vector<QPointF>{{10, 0}, {46, -2}, {76, -5}}));
        QCOMPARE(tensao[3].pontos.front(), QPointF(76, -5));
        QCOMPARE(tensao[3].texto, QStringLiteral("76.00"));

        // Same depth scale on both panels; texts do not widen either one.
        QCOMPARE(c.paineis[0].ylim, c.paineis[1].ylim);
        // The boundaries end at x 10, so a limit under 11 shows the caption texts did not stretch
        // the panel.
        QVERIFY(c.paineis[0].xlim.second < 11);

        const std::vector<plot::Eixos*> paineis = f->paineis();
        plot::Eixos* esq = paineis[0];
        plot::Eixos* dir = paineis[1];
        QVERIFY(esq->eixoY()->tickLabels());
        QVERIFY(!esq->eixoX()->tickLabels());
        QVERIFY(!esq->eixoX()->ticks());
        QVERIFY(dir->eixoX()->tickLabels());
        QVERIFY(!dir->eixoY()->tickLabels());
        QVERIFY(!dir->eixoY()->ticks());
        // Side by side, the profile narrower (2 : 3).
        const QRect re = esq->retanguloEixos()->rect(), rd = dir->retanguloEixos()->rect();
        QVERIFY(re.right() < rd.left());
        // Width ratio left : right must be 2 : 3, within 0.05.
        QVERIFY(qAbs(re.width() * 3.0 / rd.width() - 2.0) < 0.05);

        // Figure at the top of the canvas, inside its border; toolbar over its bottom 5 %.
        QCOMPARE(f->y(), canvas()->contentsRect().top());
        // The figure asks for 1000 px and is capped at the canvas content width.
        QCOMPARE(f->width(), qMin(1000, canvas()->contentsRect().width()));
        const QList<plot::BarraNavegacao*> barras = barrasVisiveis();
        QCOMPARE(barras.size(), 1);
        const QRect dentro = canvas()->contentsRect();
        // QRect::bottom() is top + height − 1, hence the +1 on both sides; the bar's lower edge
        // must meet the content bottom within 1 px.
        QVERIFY(qAbs(barras[0]->geometry().bottom() + 1 - dentro.bottom() - 1) <= 1);
        QVERIFY(qAbs(barras[0]->height() - 0.05 * dentro.height()) <= 1);
    }

    void cadeiaDeCamadas()
    {
        // Ticking box k activates row k and enables box k + 1; row k gets thickness k and weight
        // "1k", for example 3 and 13.
        for (int k = 2; k <= 5; ++k) {
            marcar(k);
            QVERIFY(caixa(k)->isChecked());
            verificarLinha(k, true);
            QVERIFY(caixa(k + 1)->isEnabled());
            digitar(ed(k), QString::number(k));
            digitar(pd(k), QStringLiteral("1%1").arg(k));
        }
        escolher(combo(4), 2);

        // Unticking box 3 deactivates rows 3 to 20 and unticks and disables boxes 4 to 20, while
        // box 3 stays enabled.
        marcar(3);  // untick
        QVERIFY(!caixa(3)->isChecked());
        QVERIFY(caixa(3)->isEnabled());
        QVERIFY(caixa(2)->isChecked());
        for (int k = 4; k <= 20; ++k) {
            QVERIFY(!caixa(k)->isChecked());
            QVERIFY(!caixa(k)->isEnabled());
        }
        verificarLinha(2, true);
        for (int k = 3; k <= 20; ++k)
            verificarLinha(k, false);
        // Texts and choices stay in the disabled rows.
        QCOMPARE(ed(4)->text(), QStringLiteral("4"));
        QCOMPARE(pd(5)->text(), QStringLiteral("15"));
        QCOMPARE(combo(4)->texto(), QStringLiteral("γ Submerso"));

        // Values in inactive rows do not change the diagram: n = 2.
        plotar();
        // Row 1 is empty, so it adds 0, and row 2 adds 2 × 12 = 24.
        QCOMPARE(textos().second, (QStringList{"0.00", "0.00", "24.00"}));

        for (int k = 3; k <= 5; ++k)
            marcar(k);
        for (int k = 3; k <= 5; ++k)
            verificarLinha(k, true);
        // The field already holds "5", so the appended keystroke makes thickness 50.
        digitar(ed(5), QStringLiteral("0"));
        QCOMPARE(ed(5)->text(), QStringLiteral("50"));
        QCOMPARE(combo(4)->texto(), QStringLiteral("γ Submerso"));
        plotar();
        // Row 3 adds 3 × 13 = 39, giving 63; submerged row 4 adds 4 × 14 = 56, giving 119; row 5
        // adds 50 × 15 = 750, giving 869.
        QCOMPARE(textos().second, (QStringList{"0.00", "0.00", "24.00", "63.00", "119.00", "869.00"}));
        QCOMPARE(textos().first.last(), QStringLiteral("Solo 5: γ Natural=15.00 kN/m³"));
    }

    void vinteCamadas()
    {
        // Twenty 1 m layers of weight 2 give 40 at the bottom; dropping the last one gives 38.
        for (int k = 1; k <= 20; ++k)
            preencher({k, "1", "2", 0});
        QVERIFY(caixa(20)->isChecked());
        plotar();
        QCOMPARE(textos().first.size(), 20);
        QCOMPARE(textos().first.last(), QStringLiteral("Solo 20: γ Natural=2.00 kN/m³"));
        QCOMPARE(textos().second.last(), QStringLiteral("40.00"));
        // Unticking the last box leaves 19 layers.
        marcar(20);
        verificarLinha(20, false);
        plotar();
        QCOMPARE(textos().second.last(), QStringLiteral("38.00"));
    }

    void resetarValores()
    {
        for (int k = 1; k <= 6; ++k)
            preencher({k, QString::number(k), QStringLiteral("1%1").arg(k), 0});
        escolher(combo(2), 1);
        digitar(w<QLineEdit>(QStringLiteral("qd1")), QStringLiteral("10"));
        digitar(w<QLineEdit>(QStringLiteral("wd1")), QStringLiteral("9.8"));
        QTest::mouseClick(w<QRadioButton>(QStringLiteral("TRDTV2")), Qt::LeftButton);
        plotar();
        plot::Figura* antes = figura();
        // Unticking box 4 deactivates rows 4 to 6 but keeps their texts.
        marcar(4);  // rows 4..6 off, their texts kept

        // Reset empties qd1, wd1 and the entries of active rows only.
        QTest::mouseClick(w<QPushButton>(QStringLiteral("resetar9")), Qt::LeftButton);
        QVERIFY(w<QLineEdit>(QStringLiteral("qd1"))->text().isEmpty());
        QVERIFY(w<QLineEdit>(QStringLiteral("wd1"))->text().isEmpty());
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(ed(k)->text().isEmpty());
            QVERIFY(pd(k)->text().isEmpty());
        }
        for (int k = 4; k <= 6; ++k) {
            QCOMPARE(ed(k)->text(), QString::number(k));
            QCOMPARE(pd(k)->text(), QStringLiteral("1%1").arg(k));
        }
        // Choices, boxes, row states and the figure stay.
        QVERIFY(w<QRadioButton>(QStringLiteral("TRDTV2"))->isChecked());
        QCOMPARE(combo(2)->texto(), QStringLiteral("γ Saturado"));
        QVERIFY(caixa(3)->isChecked());
        verificarLinha(3, true);
        verificarLinha(4, false);
        QCOMPARE(figura(), antes);
    }

    // Each "Plotar" replaces the figure and its toolbar; only the newest shows.
    void plotarDuasVezes()
    {
        plotar();
        plot::Figura* primeira = figura();
        QVERIFY(primeira);
        digitar(ed(1), QStringLiteral("1"));
        digitar(pd(1), QStringLiteral("7"));
        plotar();
        QVERIFY(figura());
        // After the second Plotar the canvas holds only one figure directly.
        QCOMPARE(canvas()->findChildren<plot::Figura*>(Qt::FindDirectChildrenOnly).size(), 1);
        // A single 1 m layer weighing 7 gives 0 at the top and 7 at the bottom.
        QCOMPARE(textos().second, (QStringList{"0.00", "7.00"}));
        const QList<plot::BarraNavegacao*> barras = barrasVisiveis();
        QCOMPARE(barras.size(), 1);
        QCOMPARE(barras[0]->figura(), figura());
        QStringList nomes, dicas;
        for (QAction* a : barras[0]->actions()) {
            if (qobject_cast<QWidgetAction*>(a))
                continue;  // the pointer coordinates at the right end
            QVERIFY(!a->isSeparator());
            nomes << a->text();
            dicas << a->toolTip();
        }
        QCOMPARE(nomes, (QStringList{"Subplots", "Save"}));
        QCOMPARE(dicas, (QStringList{"Configure subplots", "Save the figure"}));
        // The toolbar lies over the figure.
        QVERIFY(canvas()->children().indexOf(barras[0]) > canvas()->children().indexOf(figura()));
    }

    // The first "Plotar" switches every toolbar built afterwards, anywhere, to two tools;
    // toolbars built before keep theirs.
    void ferramentasDaBarra()
    {
        // A window built before any Plotar shows the default set of seven tools.
        auto antes = plot::JanelaGrafico::criar();
        plot::JanelaGrafico* janelaAntes = plot::JanelaGrafico::mostrar(std::move(antes));
        const auto padrao = janelaAntes->barra()->ferramentas();
        QCOMPARE(int(padrao.size()), 7);

        plotar();
        // The process-wide tool set now holds just these two tools.
        QCOMPARE(plot::BarraNavegacao::ferramentasAtuais(),
                 (std::vector<plot::Ferramenta>{plot::Ferramenta::Subplots, plot::Ferramenta::Save}));
        QCOMPARE(janelaAntes->barra()->ferramentas(), padrao);
        plot::JanelaGrafico* depois = plot::JanelaGrafico::mostrar(plot::JanelaGrafico::criar());
        QCOMPARE(depois->barra()->ferramentas(),
                 (std::vector<plot::Ferramenta>{plot::Ferramenta::Subplots, plot::Ferramenta::Save}));

        // "Voltar" and a new opening keep the switch: nothing restores the default.
        raiz->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
        raiz->findChild<QPushButton*>(QStringLiteral("botao_mec_solos"))->click();
        auto* outra = new plot::BarraNavegacao(nullptr);
        QCOMPARE(int(outra->ferramentas().size()), 2);
        delete outra;
    }
};

QTEST_MAIN(AbaTensoesTest)
#include "aba_tensoes_test.moc"
