/*
 * Tests the axial-force tab through the shared EnsaioPlanoEixo harness, which opens a fresh window
 * before each test and closes it after. The two preencher overloads type one segment row or one
 * load row into numbered entries, and conferir applies them to a table row before checking the
 * result text. Segment row i uses entries 12+5(i-1) to 16+5(i-1). Load row i uses the three
 * entries from 62+4(i-1); list i picks the load type and list i+10 picks the sign. Other tests
 * check the initial state, type switching, the row box, reset, failing inputs and the drawing.
 */
#include "mecanica_dos_solidos/abas/AbaNormal.hpp"
#include "shell/plot/cores.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/figura.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"
#include "shell/widgets/texto.hpp"

#include "mecanica_dos_solidos/tests/ensaio_plano_eixo.hpp"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

namespace {

// One segment row's five entries, in the column order that preencherSegmento types them.
struct Segmento {
    int linha;
    QString inicio, comprimento, area, modulo, coeficiente;
};
// A force (position, intensity) or a change of temperature, as the user fills it.
struct Carga {
    int linha;
    bool temperatura;
    QString posicao, forca, dT;
    // Defaults to false, so the four-field initializers in the table leave the sign list on
    // "Positivo".
    bool negativo = false;
};
using Exemplo = ExemploPlano<Segmento, Carga>;

// Written with U+2206, a different code point from the U+0394 that tipoDaCarga types, although
// both look like a delta.
const QString kTemperatura = QStringLiteral("\u2206Tempera.");

}  // namespace

// Registers Exemplo with the meta-type system so addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Exemplo)

// The axial-force tab of the real solid-mechanics window, driven with mouse and keyboard.
class AbaNormalTest : public EnsaioPlanoEixo {
    Q_OBJECT

public:
    AbaNormalTest()
        : EnsaioPlanoEixo({"TNotebook1_t4", 1, QStringLiteral("   Esforço Normal em Eixos E.I.   "), QStringLiteral("N"),
                           QStringLiteral("Scrolledtext2"), QStringLiteral("Canvas4"), QStringLiteral("calcular6"),
                           QStringLiteral("resetar7"), QLatin1Char('n')})
    {
    }

private:
    // Short alias for entry k, matching the 'n' prefix that the entries' object names use.
    widgets::Entrada* n(int k) { return entrada(k); }

    void preencher(const Segmento& s)
    {
        preencherSegmento(s.linha, {s.inicio, s.comprimento, s.area, s.modulo, s.coeficiente});
    }
    void preencher(const Carga& c)
    {
        // For row 3, base is 70: position at 70, force at 71 and ΔT at 72.
        const int base = 62 + 4 * (c.linha - 1);
        // An empty field is not typed, so the entry keeps whatever it already holds.
        if (!c.posicao.isEmpty())
            digitar(n(base), c.posicao);
        if (!c.forca.isEmpty())
            digitar(n(base + 1), c.forca);
        // The temperature item must be picked before ΔT is typed, because base+2 stays disabled
        // until then. Position and force typed above keep their text but become disabled.
        if (c.temperatura) {
            escolher(lista(c.linha), 1);
            digitar(n(base + 2), c.dT);
        }
        // Item 1 of the sign list moves the row away from "Positivo".
        if (c.negativo)
            escolher(lista(c.linha + 10), 1);
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void init() { abrir(); }
    void cleanup() { fechar(); }

    void estadoAoAbrir()
    {
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(!caixa(i)->isChecked());
            QCOMPARE(w<QLabel>(QStringLiteral("numero%1N").arg(i))->text(), QString::number(i));
            // The five segment entries of an unticked row start disabled.
            for (int k = 12 + 5 * (i - 1); k < 17 + 5 * (i - 1); ++k)
                QVERIFY(!n(k)->isEnabled());
            const int b = 62 + 4 * (i - 1);
            QVERIFY(n(b)->isEnabled());
            QVERIFY(n(b + 1)->isEnabled());
            QVERIFY(!n(b + 2)->isEnabled());
            // A load row has only three entries, so slot b+3 has no widget.
            QVERIFY(!aba->findChild<QWidget*>(QStringLiteral("n%1").arg(b + 3)));  // no widget
            QCOMPARE(lista(i)->texto(), QStringLiteral("Pontual"));
            QCOMPARE(lista(i)->itemText(1), kTemperatura);
            QCOMPARE(lista(i + 10)->texto(), QStringLiteral("Positivo"));
        }
        // 10 rows × 5 segment entries plus 10 rows × 3 load entries gives 80.
        QCOMPARE(aba->findChildren<widgets::Entrada*>().size(), 80);
        QVERIFY(texto()->texto().isEmpty());
        QVERIFY(!figura());
        const QStringList nomes{"Label2n", "Label3n", "Label4n", "Label5n", "Label6n",
                                "Label7n", "Label8n", "Label9n", "Label10n", "Label12n"};
        const QStringList textos{"Início", "Comprimento", "Área Transversal", "Módulo de Elasticidade",
                                 "Coef. Dil. Linear", "Tipo", "Localização", "Intensidade",
                                 QStringLiteral("\u2206Temperatura"), "Sinal"};
        for (int k = 0; k < nomes.size(); ++k)
            QCOMPARE(w<QLabel>(nomes[k])->text(), textos[k]);
    }

    void exemplos_data()
    {
        QTest::addColumn<Exemplo>("exemplo");
        QTest::newRow("força com área e módulo vazios")
            << Exemplo{{{1, "0", "2", "", "", ""}}, {{1, false, "0.5", "100", ""}}, resultado("-25.0000", "-75.0000")};
        const Segmento aquecido{1, "0", "2", "1", "1000", "0.001"};
        // The thermal force is E·A·α·ΔT = 1000 × 1 × 0.001 × 10 = 10, with opposite signs at the
        // two ends.
        QTest::newRow("aquecimento") << Exemplo{{aquecido}, {{2, true, "", "", "10"}}, resultado("-10.0000", "10.0000")};
        // The force typed before switching to a change of temperature adds nothing.
        QTest::newRow("aquecimento com força antiga")
            << Exemplo{{aquecido}, {{2, true, "", "5", "10"}}, resultado("-10.0000", "10.0000")};
        // Flexibility 1/2000 + 1/1000 = 0.0015, and elongation to 1.5 is 30 × (1/2000 + 0.5/1000)
        // = 0.03. Their ratio gives 20, and the rest of the 30 gives 10.
        QTest::newRow("duas áreas, força negativa")
            << Exemplo{{{1, "0", "1", "2", "1000", ""}, {2, "1", "1", "1", "1000", ""}},
                       {{7, false, "1.5", "30", "", true}},
                       resultado("20.0000", "10.0000")};
        // An empty coefficient gives no thermal force, printed as negative zero.
        QTest::newRow("temperatura sem coeficientes")
            << Exemplo{{{1, "0", "2", "1", "1000", ""}}, {{1, true, "", "", "10"}}, resultado("-0.0000", "-0.0000")};
        // The only segment is in row 3 and starts at 1, where the force acts, so one share is zero
        // and the other is the whole 100.
        QTest::newRow("força antes dos segmentos")
            << Exemplo{{{3, "1", "2", "", "", ""}}, {{1, false, "1", "100", "", true}}, resultado("-0.0000", "100.0000")};
    }
    void exemplos()
    {
        QFETCH(Exemplo, exemplo);
        // The generic lambda lets a single callable reach either preencher overload, chosen by the
        // row's type.
        conferir(exemplo, [this](const auto& linha) { preencher(linha); });
    }

    // Picking switches between force and temperature entries, clearing nothing; a
    // Greek capital delta typed in is not the item.
    void tipoDaCarga()
    {
        digitar(n(66), QStringLiteral("1"));
        escolher(lista(2), 1);
        QVERIFY(!n(66)->isEnabled() && !n(67)->isEnabled() && n(68)->isEnabled());
        QCOMPARE(n(66)->text(), QStringLiteral("1"));
        escolher(lista(2), 0);
        QVERIFY(n(66)->isEnabled() && n(67)->isEnabled() && !n(68)->isEnabled());

        preencher(Segmento{1, "0", "2", "", "", ""});
        lista(1)->lineEdit()->selectAll();
        // This replaces the text directly instead of picking an item, so the row stays a force row
        // with n(62) enabled.
        lista(1)->lineEdit()->insert(QStringLiteral("\u0394Tempera."));
        QVERIFY(n(62)->isEnabled());
        calcular();
        QVERIFY(texto()->texto().isEmpty());  // an unknown type: no result
        QVERIFY(figura());
    }

    void caixaEResetar()
    {
        preencher(Segmento{1, "0", "2", "3", "4", "5"});
        // Toggling the already ticked box off disables the row and empties all five entries.
        marcar(caixa(1));
        for (int k = 12; k <= 16; ++k)
            QVERIFY(!n(k)->isEnabled() && n(k)->text().isEmpty());
        marcar(caixa(1));
        digitar(n(13), QStringLiteral("2"));
        // Position and force are typed before the switch to temperature, so n(62) and n(63) end up
        // disabled but filled.
        preencher(Carga{1, true, "0.5", "7", "10"});
        calcular();
        QVERIFY(!texto()->texto().isEmpty());
        resetar();
        QVERIFY(texto()->texto().isEmpty());
        // Reset clears the enabled entries: row 1 length and the ΔT entry.
        QVERIFY(n(13)->text().isEmpty());
        QVERIFY(n(64)->text().isEmpty());
        // Disabled entries keep their text.
        QCOMPARE(n(62)->text(), QStringLiteral("0.5"));
        QCOMPARE(n(63)->text(), QStringLiteral("7"));
        // The drawing survives the reset.
        QVERIFY(figura());
    }

    void falhas()
    {
        preencher(Segmento{1, "0", "2", "", "", ""});
        preencher(Carga{1, false, "0.5", "100", ""});
        calcular();
        const QString anterior = resultado("-25.0000", "-75.0000");
        QCOMPARE(texto()->texto(), anterior);
        QPointer<plot::Figura> primeira = figura();

        // Every area negative: nothing changes.
        for (int i = 1; i <= 10; ++i) {
            if (i > 1)
                marcar(caixa(i));
            // Entry 14+5(i-1) is the area of row i: 14 for row 1, 59 for row 10.
            digitar(n(14 + 5 * (i - 1)), QStringLiteral("-1"));
        }
        calcular();
        // The same figure object, so no new drawing was made.
        QCOMPARE(figura(), primeira.data());
        QCOMPARE(texto()->texto(), anterior);

        // Some area negative: the drawing area is left empty.
        digitar(n(14), QStringLiteral("4"));
        calcular();
        // Row 1 now has area 4 while rows 2 to 10 still hold -1.
        QVERIFY(!figura());
        QCOMPARE(texto()->texto(), anterior);

        // Areas back to positive but one modulus 0 on a segment the force does not reach.
        for (int i = 2; i <= 10; ++i)
            marcar(caixa(i));  // unticked rows read as empty
        // Entries 17, 19 and 20 are row 2's start, area and modulus. Its start 5 lies past the
        // force at 0.5.
        digitar(n(19), QStringLiteral("3"));
        marcar(caixa(2));
        digitar(n(17), QStringLiteral("5"));
        digitar(n(20), QStringLiteral("0"));
        calcular();
        QVERIFY(figura());
        // The figure is redrawn while the text keeps the earlier result.
        QCOMPARE(texto()->texto(), anterior);
    }

    void desenho()
    {
        preencher(Segmento{1, "0", "1", "4", "1000", ""});
        preencher(Segmento{2, "1", "1", "1", "1000", ""});
        // The segments have no coefficient, so the temperature row in load row 2 adds nothing to
        // the result.
        preencher(Carga{1, false, "1.5", "30", "", true});
        preencher(Carga{2, true, "", "", "10"});
        calcular();
        // Elongation 30 * (1/4000 + 0.5/1000) over a flexibility of 1/4000 + 1/1000.
        QCOMPARE(texto()->texto(), resultado("18.0000", "12.0000"));
        plot::Figura* fig = figura();
        QVERIFY(fig);
        QCOMPARE(fig->tamanhoPedido(), QSize(2000, 700));
        const auto c = plot::ensaio::ler(*fig);
        const auto& r = c.paineis[0].registros;
        // One rectangle for each of the ten segment rows, filled or not, plus one arrow for the
        // force. The temperature row draws nothing.
        QCOMPARE(r.size(), std::size_t(11));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(r[i].tipo, QStringLiteral("retangulo"));
            QCOMPARE(r[i].corBorda, plot::cor("crimson"));
        }
        QCOMPARE(r[10].tipo, QStringLiteral("seta"));
        QCOMPARE(r[10].cor, plot::cor("C0"));
        // The arrow's tip is at the force, pointing back (negative).
        double menorX = 1e9;
        for (const QPointF& p : r[10].pontos)
            menorX = std::min(menorX, p.x());
        QVERIFY(std::abs(menorX - 1.5) < 1e-9);
        // Saves a screenshot of the whole window; nothing is checked against it.
        aba->window()->grab().save(QStringLiteral("/tmp/normal_aba.png"));
    }
};

QTEST_MAIN(AbaNormalTest)
#include "aba_normal_test.moc"
