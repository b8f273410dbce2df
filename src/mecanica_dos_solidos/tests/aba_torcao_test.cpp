/*
 * Tests the torsion tab through the EnsaioPlanoEixo harness, with a fresh window opened before
 * each test and closed after it. A load row has four entries from 62+4(i-1): first position,
 * second position, first intensity, second intensity. Picking "distributed" in list i enables the
 * two second ones, and list i+10 picks the sign. preencher types segments and loads, and conferir
 * applies them to each table row. Further tests cover Tab order, the difference between typing a
 * list item and picking it, the row box, reset, failing inputs and the drawing's records.
 */
#include "mecanica/JanelaMecanica.hpp"
#include "mecanica_dos_solidos/abas/AbaTorcao.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/figura.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/texto.hpp"

#include "shell/plot/cores.hpp"

#include "mecanica_dos_solidos/tests/ensaio_plano_eixo.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

namespace {

// A segment row or a load row as the user fills it.
struct Segmento {
    int linha;
    QString inicio, comprimento, raioExterno, raioInterno, modulo;
};
struct Carga {
    int linha;
    bool distribuida;
    QString a, b, p, q;
    // Defaults to false, so a load stays "Positivo" unless a test sets it.
    bool negativo = false;
};
using Exemplo = ExemploPlano<Segmento, Carga>;

}  // namespace

Q_DECLARE_METATYPE(Exemplo)

// The torsion tab of the real solid-mechanics window, driven with mouse and keyboard.
class AbaTorcaoTest : public EnsaioPlanoEixo {
    Q_OBJECT

public:
    AbaTorcaoTest()
        : EnsaioPlanoEixo({"TNotebook1_t3", 4, QStringLiteral("   Torção em Eixos E.I.   "), QString(),
                           QStringLiteral("Scrolledtext1"), QStringLiteral("Canvas3"), QStringLiteral("calcular5"),
                           QStringLiteral("resetar6"), QLatin1Char('u')})
    {
    }

private:
    // Short alias for entry n, matching the 'u' prefix that the harness is given.
    widgets::Entrada* u(int n) { return entrada(n); }

    // Replaces the list's text with keystrokes without picking an item. The tests use this to show
    // that typed item text does not switch a row.
    void digitarNaLista(widgets::Lista* c, const QString& t)
    {
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(c->lineEdit(), t);
    }
    void preencher(const Segmento& s)
    {
        preencherSegmento(s.linha, {s.inicio, s.comprimento, s.raioExterno, s.raioInterno, s.modulo});
    }
    void preencher(const Carga& c)
    {
        // Type and sign are picked first, since entries base+1 and base+3 stay disabled until the
        // row is distributed.
        if (c.distribuida)
            escolher(lista(c.linha), 1);
        if (c.negativo)
            escolher(lista(c.linha + 10), 1);
        // Row 1 uses 62 and 63 for positions and 64 and 65 for intensities.
        const int base = 62 + 4 * (c.linha - 1);
        const QString campos[4] = {c.a, c.b, c.p, c.q};
        for (int k = 0; k < 4; ++k)
            if (!campos[k].isEmpty())
                digitar(u(base + k), campos[k]);
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void init() { abrir(); }
    void cleanup() { fechar(); }

    void estadoAoAbrir()
    {
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(!caixa(i)->isChecked());
            QCOMPARE(w<QLabel>(QStringLiteral("numero%1").arg(i))->text(), QString::number(i));
            for (int n = 12 + 5 * (i - 1); n < 17 + 5 * (i - 1); ++n) {
                QVERIFY(!u(n)->isEnabled());
                QVERIFY(u(n)->text().isEmpty());
            }
            const int b = 62 + 4 * (i - 1);
            QVERIFY(u(b)->isEnabled());
            QVERIFY(!u(b + 1)->isEnabled());
            QVERIFY(u(b + 2)->isEnabled());
            QVERIFY(!u(b + 3)->isEnabled());
            QCOMPARE(lista(i)->texto(), QStringLiteral("Pontual"));
            QCOMPARE(lista(i + 10)->texto(), QStringLiteral("Positivo"));
        }
        QVERIFY(texto()->texto().isEmpty());
        QCOMPARE(texto()->estado(), widgets::Estado::Desabilitado);
        QVERIFY(!figura());
        const QStringList cabecalhos{"Início", "Comprimento", "Raio Externo", "Raio Interno", "Módulo do Material",
                                     "Tipo", "Posição I", "Posição II", "Intensidade I", "Intensidade II", "Sinal"};
        const QStringList nomes{"Label2d", "Label3d", "Label4d", "Label5d", "Label6d", "Label7d",
                                "Label8d", "Label9d", "Label10d", "Label11d", "Label12d"};
        for (int n = 0; n < nomes.size(); ++n)
            QCOMPARE(w<QLabel>(nomes[n])->text(), cabecalhos[n]);
        // No segment entry takes typing before its box is ticked, and no entry is a Tab stop.
        QTest::mouseClick(u(12), Qt::LeftButton);
        QTest::keyClicks(u(12), QStringLiteral("5"));
        QVERIFY(u(12)->text().isEmpty());
        // 50 segment entries and 40 load entries fill 12 to 101.
        for (int n = 12; n <= 101; ++n)
            QCOMPARE(u(n)->focusPolicy() & Qt::TabFocus, 0);
    }

    // Tab walks the buttons, check boxes and lists of the tab, never an entry.
    void ordemDoTab()
    {
        auto* calcular = w<QPushButton>(QStringLiteral("calcular5"));
        calcular->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), calcular);
        QSet<QString> visitados;
        // Forty Tab presses from "calcular5" are enough to reach every name checked below.
        for (int n = 0; n < 40; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY(!qobject_cast<QLineEdit*>(f) || qobject_cast<widgets::Lista*>(f->parentWidget()));
            QVERIFY(!qobject_cast<widgets::Entrada*>(f));
            // Focus can land on the line edit inside a Lista, so it is counted under the list's
            // own name.
            const QWidget* dono = qobject_cast<widgets::Lista*>(f->parentWidget()) ? f->parentWidget() : f;
            visitados << dono->objectName();
        }
        QVERIFY(visitados.contains(QStringLiteral("resetar6")));
        QVERIFY(visitados.contains(QStringLiteral("v21")));
        QVERIFY(visitados.contains(QStringLiteral("v30")));
        QVERIFY(visitados.contains(QStringLiteral("Combobox1")));
    }

    void exemplos_data()
    {
        QTest::addColumn<Exemplo>("exemplo");
        const Segmento eixo{1, "0", "2", "0.1", "", "80"};
        QTest::newRow("pontual positivo") << Exemplo{{eixo}, {{1, false, "0.5", "", "100", ""}}, resultado("-25.0000", "-75.0000")};
        QTest::newRow("pontual negativo")
            << Exemplo{{eixo}, {{3, false, "0.5", "", "100", "", true}}, resultado("25.0000", "75.0000")};
        // The total twist of 20 splits evenly, 10 and 10.
        QTest::newRow("uniforme") << Exemplo{{eixo}, {{1, true, "0", "2", "10", "10"}}, resultado("-10.0000", "-10.0000")};
        // The resultant 6 acts at 4/3. Then 6 × (4/3)/2 = 4 and 6 × (2/3)/2 = 2, which match the
        // expected values.
        QTest::newRow("crescente") << Exemplo{{eixo}, {{1, true, "0", "2", "0", "6"}}, resultado("-4.0000", "-2.0000")};
        // Decreasing towards the far end: the near end takes the larger share.
        QTest::newRow("decrescente") << Exemplo{{eixo}, {{1, true, "0", "2", "6", "0"}}, resultado("-2.0000", "-4.0000")};
        const QList<Segmento> dois{{1, "0", "1", "0.05", "0.02", "70"}, {2, "1", "1", "0.05", "0.02", "70"}};
        // Both segments are identical. The total is 7 with its centroid at 0.85: 7 × 0.85/2 =
        // 2.975 and 7 × 1.15/2 = 4.025.
        QTest::newRow("dois segmentos")
            << Exemplo{dois, {{10, true, "0.5", "1.2", "10", "10"}}, resultado("-2.9750", "-4.0250")};
        // Loads at or before the start of every segment twist nothing.
        QTest::newRow("antes dos segmentos")
            << Exemplo{{{4, "1", "2", "0.1", "", "80"}}, {{1, false, "1", "", "40", ""}, {2, false, "-3", "", "5", "", true}},
                       resultado("-0.0000", "-35.0000")};
        // Empty modulus reads 1, empty radii 0 (J = 1); an unreadable start reads 0.
        QTest::newRow("padrões") << Exemplo{{{1, "abc", "2", "", "", ""}}, {{1, false, "0.5", "", "100", ""}},
                                             resultado("-25.0000", "-75.0000")};
    }
    void exemplos()
    {
        QFETCH(Exemplo, exemplo);
        conferir(exemplo, [this](const auto& linha) { preencher(linha); });
    }

    void caixaLimpaEDesabilitaALinha()
    {
        // Entries 17 to 21 are row 2's five segment entries.
        preencher(Segmento{2, "1", "2", "3", "4", "5"});
        for (int n = 17; n <= 21; ++n)
            QVERIFY(u(n)->isEnabled());
        marcar(caixa(2));
        for (int n = 17; n <= 21; ++n) {
            QVERIFY(!u(n)->isEnabled());
            QVERIFY(u(n)->text().isEmpty());
        }
        marcar(caixa(2));
        for (int n = 17; n <= 21; ++n) {
            QVERIFY(u(n)->isEnabled());
            QVERIFY(u(n)->text().isEmpty());
        }
    }

    // Picking switches the second position and intensity; typing the item does not,
    // but the row still computes as distributed.
    void tipoDaCarga()
    {
        escolher(lista(2), 1);
        // Row 2's entries 67 and 69 are the second position and second intensity.
        QVERIFY(u(67)->isEnabled() && u(69)->isEnabled());
        digitar(u(69), QStringLiteral("7"));
        escolher(lista(2), 0);
        QVERIFY(!u(67)->isEnabled() && !u(69)->isEnabled());
        // Switching back to "Pontual" disables the entry but keeps its text.
        QCOMPARE(u(69)->text(), QStringLiteral("7"));

        // Row 1: 10 over 0..2 typed while distributed, then switched to "Pontual" (the
        // second position and intensity keep their text) and "Distribu." typed back.
        preencher(Segmento{1, "0", "2", "0.1", "", "80"});
        escolher(lista(1), 1);
        preencher(Carga{1, false, "0", "2", "10", "10"});
        escolher(lista(1), 0);
        // The entries stay disabled, yet the result matches the uniform 10 over 0..2 case.
        digitarNaLista(lista(1), QStringLiteral("Distribu."));
        QVERIFY(!u(63)->isEnabled() && !u(65)->isEnabled());
        calcular();
        QCOMPARE(texto()->texto(), resultado("-10.0000", "-10.0000"));
    }

    // Typing the item's text is no pick, whatever follows it: Return, a click on
    // another entry, "Calcular". The row stays switched as it was.
    void digitarOItemNaoEscolhe()
    {
        // Makes the window active so that the clicks and key presses below move focus.
        QApplication::setActiveWindow(raiz);
        widgets::Lista* l = lista(8);
        QCOMPARE(l->texto(), QStringLiteral("Pontual"));
        // Row 8 starts at 90, so 91 and 93 are its second position and second intensity.
        QVERIFY(!u(91)->isEnabled() && !u(93)->isEnabled());
        QTest::mouseClick(l->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(l->lineEdit()->hasFocus());
        digitarNaLista(l, QStringLiteral("Distribu."));
        QTest::keyClick(l->lineEdit(), Qt::Key_Return);
        QTest::mouseClick(u(90), Qt::LeftButton);
        QTRY_VERIFY(u(90)->hasFocus());
        calcular();
        QCOMPARE(l->texto(), QStringLiteral("Distribu."));
        QVERIFY(!u(91)->isEnabled() && !u(93)->isEnabled());
    }

    void resetarLimpaTextoEEntradasHabilitadas()
    {
        preencher(Segmento{1, "0", "2", "0.1", "", "80"});
        escolher(lista(1), 1);
        preencher(Carga{1, true, "0", "2", "10", "9"});
        escolher(lista(1), 0);  // second intensity 9 stays, disabled
        calcular();
        QVERIFY(!texto()->texto().isEmpty());
        plot::Figura* antes = figura();
        QVERIFY(antes);
        resetar();
        QVERIFY(texto()->texto().isEmpty());
        QCOMPARE(texto()->estado(), widgets::Estado::Desabilitado);
        // The enabled entries are cleared: row 1's start, length, outer radius and modulus, plus
        // the first position and first intensity.
        for (int n : {12, 13, 14, 16, 62, 64})
            QVERIFY(u(n)->text().isEmpty());
        // The disabled second position and second intensity keep their text.
        QCOMPARE(u(63)->text(), QStringLiteral("2"));
        QCOMPARE(u(65)->text(), QStringLiteral("9"));
        // The box stays ticked after reset.
        QVERIFY(caixa(1)->isChecked());
        QCOMPARE(figura(), antes);  // the drawing stays
    }

    // A calculation that stops keeps what it had shown; where it stops decides what that is.
    void falhas()
    {
        preencher(Segmento{1, "0", "2", "0.1", "", "80"});
        preencher(Carga{1, false, "0.5", "", "100", ""});
        calcular();
        const QString anterior = resultado("-25.0000", "-75.0000");
        QCOMPARE(texto()->texto(), anterior);
        QPointer<plot::Figura> primeira = figura();

        // Zero modulus where the load reaches: nothing changes.
        digitar(u(16), QStringLiteral("0"));
        calcular();
        QCOMPARE(texto()->texto(), anterior);
        QCOMPARE(figura(), primeira.data());
        digitar(u(16), QStringLiteral("80"));

        // Unknown sign on a drawn load: the drawing area is left empty.
        digitarNaLista(lista(11), QStringLiteral("positivo"));
        calcular();
        QVERIFY(!figura());
        // The QPointer went null, so the previous figure was deleted.
        QVERIFY(primeira.isNull());
        QCOMPARE(texto()->texto(), anterior);
        digitarNaLista(lista(11), QStringLiteral("Positivo"));

        // Unknown type: a new drawing without the load, the previous text.
        digitarNaLista(lista(1), QStringLiteral("Distribuido"));
        calcular();
        QVERIFY(figura());
        QCOMPARE(texto()->texto(), anterior);
        const auto c = plot::ensaio::ler(*figura());
        // Only rectangles remain, so the unknown-type load is not drawn.
        for (const auto& r : c.paineis[0].registros)
            QCOMPARE(r.tipo, QStringLiteral("retangulo"));
    }

    void desenho()
    {
        preencher(Segmento{1, "0", "2", "0.5", "0.25", "80"});
        escolher(lista(1), 1);
        // Distributed from 6 to 3 over 0..1, negative; its resultant is 4.5 with moment 2 about 0.
        preencher(Carga{1, true, "0", "1", "6", "3", true});
        preencher(Carga{2, false, "1.5", "", "4", ""});
        calcular();
        plot::Figura* fig = figura();
        QVERIFY(fig);
        QCOMPARE(fig->tamanhoPedido(), QSize(2000, 700));
        const auto c = plot::ensaio::ler(*fig);
        const auto& r = c.paineis[0].registros;
        // Loads first, then the ten segments (the bore dashed); texts on top.
        QStringList tipos;
        for (const auto& x : r)
            tipos << x.tipo;
        QStringList esperado{"poligono", "texto", "texto", "setor anular", "retangulo", "retangulo"};
        for (int i = 2; i <= 10; ++i)
            esperado << "retangulo";
        QCOMPARE(tipos, esperado);
        QCOMPARE(r[0].cor, plot::cor("orange"));
        QCOMPARE(r[3].cor, plot::cor("darkturquoise"));
        QCOMPARE(r[4].corBorda, plot::cor("crimson"));
        QCOMPARE(r[5].estilo, QStringLiteral("--"));
        // The two intensities of the distributed load, printed with two decimals.
        QCOMPARE(c.paineis[0].textos, (QStringList{"(6.00)", "(3.00)"}));
        // Twists: -(6u - 3u²) over 0..1 = -2, +4 * 1.5 = 6; resultants -4.5 and +4.
        QCOMPARE(texto()->texto(), resultado("-2.0000", "2.5000"));
        // Saves screenshots of the figure and of the window; nothing is checked against them.
        fig->grab().save(QStringLiteral("/tmp/torcao_desenho.png"));
        aba->window()->grab().save(QStringLiteral("/tmp/torcao_aba.png"));
    }
};

QTEST_MAIN(AbaTorcaoTest)
#include "aba_torcao_test.moc"
