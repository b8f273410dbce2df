// The column page typed into as a user would, in the real timber window.
#include <QRadioButton>
#include <memory>

#include "estruturas_de_madeira/tests/PaginaMadeira.hpp"

using namespace teste_madeira;

// Each slot runs on a fresh window opened on the column tab, index 0, by init and destroyed by
// cleanup, so no typed value or verdict carries over between tests.
class PilarComprimidoTest : public QObject {
    Q_OBJECT

private:
    // Owns the window under test. Resetting it in cleanup deletes the whole root widget tree.
    std::unique_ptr<JanelaMadeira> j;
    // Each init overwrites this with what opening the window printed on standard output.
    std::string saidaAoAbrir;

    // These forward to the shared JanelaMadeira helpers, so the test bodies read as plain typing
    // and clicking.
    template <class T = QWidget>
    T* w(const char* nome) { return j->w<T>(nome); }
    QString texto(const char* nome) { return j->texto(nome); }
    void digitar(const char* entry, const QString& t) { j->digitar(entry, t); }
    void digitarNaLista(const char* combo, const QString& t) { j->digitarNaLista(combo, t); }
    // QVERIFY returns only from this helper, so a failed pick records the failure while the
    // calling test body goes on running.
    void escolherNaLista(const char* combo, int item) { QVERIFY(j->escolherNaLista(combo, item)); }
    void calcular() { j->calcular(); }

    // A 20 x 20 C24 column, 3 m long, that passes every check.
    void preencherCasoCompleto(bool escolherTipo = true)
    {
        // Sides 20 and 20, height 300 and loads 50 and 30. With both factors at 1.4 the design
        // stress is 1.4 × 80 / 400 = 0.28, the value casoCompleto expects in text_rs_σNcd.
        preencherGrupos(*j, "20", "20", "300", "50", "30", escolherTipo);
    }

    // The call is qualified because inside the class this member hides the namespace function
    // brought in by using namespace. An unqualified call would recurse into itself.
    void verificarVeredito(const char* nome, const char* esperado)
    {
        teste_madeira::verificarVeredito(*j, nome, esperado);
    }

private slots:
    // Runs once, before the first init builds any window.
    void initTestCase() { shell::prepararAplicacao(); }

    void init()
    {
        // Opening is captured in every init, so a change in what opening prints fails every test.
        // The 156 here matches the column picture width that estadoInicial reads from
        // labe_carc_geom.
        j = std::make_unique<JanelaMadeira>(0, &saidaAoAbrir);
        // One line per page picture: the column, then the two beam pages.
        QCOMPARE(saidaAoAbrir, std::string("nova largura: 156\nnova largura: 250\nnova largura: 250\n"));
    }

    // Destroying the window here keeps the state of one test out of the next.
    void cleanup() { j.reset(); }

    void abasEmOrdem()
    {
        // The three page tests rely on this tab order: 0 for the column, 1 for the beam and 2 for
        // the beam under fire.
        QTabWidget* notebook = j->notebook;
        QCOMPARE(notebook->count(), 3);
        QCOMPARE(notebook->tabText(0), QStringLiteral("   Pilar   "));
        QCOMPARE(notebook->tabText(1), QStringLiteral("   Viga   "));
        QCOMPARE(notebook->tabText(2), QStringLiteral("   Viga em incêndio   "));
    }

    void estadoInicial()
    {
        // Before any press every result label is empty.
        for (const char* nome : {"text_rs_h", "text_rs_c", "text_rs_l", "text_rs_as", "text_rs_esbeltez",
                                 "text_rs_fc0d", "text_rs_σNcd", "text_rs_kc"})
            QCOMPARE(texto(nome), QString());
        for (const char* nome : {"text_resultado_v1_cr1", "text_resultado_v1_cr2", "text_resultado_v2_cr1",
                                 "text_resultado_v3_cr1", "text_resultado_v4_cr1"})
            verificarVeredito(nome, "!");
        for (const char* nome : {"combo_classe_carregamento", "combo_classe_umidade", "combo_classe_resistencia"})
            QCOMPARE(w<widgets::Lista>(nome)->texto(), QString());
        // There are five load classes. The strength list holds 25 entries, and index 24, the last,
        // is D70 - Plantada.
        QCOMPARE(w<widgets::Lista>("combo_classe_carregamento")->count(), 5);
        QCOMPARE(w<widgets::Lista>("combo_classe_umidade")->itemText(3), QStringLiteral("4 - (Uamb > 85 %)"));
        QCOMPARE(w<widgets::Lista>("combo_classe_resistencia")->count(), 25);
        QCOMPARE(w<widgets::Lista>("combo_classe_resistencia")->itemText(24), QStringLiteral("D70 - Plantada"));
        QVERIFY(!w<QRadioButton>("radio_tipo_madeira_0")->isChecked());
        QVERIFY(!w<QRadioButton>("radio_tipo_madeira_1")->isChecked());
        QCOMPARE(w<QRadioButton>("radio_tipo_madeira_1")->text(), QStringLiteral("Madeira recomposta."));
        QCOMPARE(w<QLabel>("labe_carc_geom")->pixmap().height(), 250);
        QCOMPARE(w<QLabel>("labe_carc_geom")->pixmap().width(), 156);
    }

    void casoCompleto()
    {
        preencherCasoCompleto();
        CapturaSaida saida;
        calcular();
        // Typed values come back verbatim. 400.00 is 20 × 20, and 51.96 matches 300 × √12 / 20.
        QCOMPARE(texto("text_rs_h"), QStringLiteral("300"));
        QCOMPARE(texto("text_rs_c"), QStringLiteral("20"));
        QCOMPARE(texto("text_rs_l"), QStringLiteral("20"));
        QCOMPARE(texto("text_rs_as"), QStringLiteral("400.00"));
        QCOMPARE(texto("text_rs_esbeltez"), QStringLiteral("51.96"));
        // The resistant stress, printed below as 0.9450000000000001, is shown rounded to two
        // places as 0.95. Likewise kc 0.7743... is shown as 0.77.
        QCOMPARE(texto("text_rs_fc0d"), QStringLiteral("0.95"));
        QCOMPARE(texto("text_rs_σNcd"), QStringLiteral("0.28"));
        QCOMPARE(texto("text_rs_kc"), QStringLiteral("0.77"));
        for (const char* nome : {"text_resultado_v1_cr1", "text_resultado_v1_cr2", "text_resultado_v2_cr1",
                                 "text_resultado_v3_cr1", "text_resultado_v4_cr1"})
            verificarVeredito(nome, "Atende!");
        // The page's trace is matched line by line, so any change in what the calculation prints
        // breaks this comparison.
        QCOMPARE(saida.str(), std::string("Testes \nBc = 0.2\nE005=7400.0\nλrel =0.8811012084487255\n"
                                          "fc0_k =21.0\nK=0.9462797906097749\nkc=0.7743550275438098\n"
                                          "tensão resistente=0.9450000000000001\ntensão solicitante=0.28\n"));
    }

    // A width that is not a number: only the three typed sides change.
    void larguraInvalidaSoReescreveOsLados()
    {
        preencherCasoCompleto();
        calcular();
        // The letter O in place of zero makes the width non-numeric.
        digitar("entry_largura", "2O");
        digitar("entry_altura", "350");
        CapturaSaida saida;
        calcular();
        // Nothing is printed. Area and slenderness keep the first press's 400.00 and 51.96 even
        // though the height became 350, so the calculation stops before them.
        QCOMPARE(saida.str(), std::string());
        QCOMPARE(texto("text_rs_h"), QStringLiteral("350"));
        QCOMPARE(texto("text_rs_l"), QStringLiteral("2O"));
        QCOMPARE(texto("text_rs_as"), QStringLiteral("400.00"));
        QCOMPARE(texto("text_rs_esbeltez"), QStringLiteral("51.96"));
        verificarVeredito("text_resultado_v1_cr1", "Atende!");
    }

    // A load class with an extra blank is not found: checks 1 and 2 show the new
    // verdicts, checks 3 and 4 keep the old ones.
    void classeDeCarregamentoComBrancoParaAposVerificacao2()
    {
        preencherCasoCompleto();
        calcular();
        digitar("entry_largura", "4");
        digitar("entry_altura", "500");
        // The trailing blank makes the text differ from every list item.
        digitarNaLista("combo_classe_carregamento", "Longa duração ");
        CapturaSaida erro(std::cerr);
        calcular();
        // The message on standard error quotes the typed class, blank included.
        QCOMPARE(erro.str(), std::string("Quarvel: calcular: classe de carregamento não encontrada: \"Longa duração \"\n"));
        // The new section is 4 × 20 = 80.00, which fails criterion 1 but passes criterion 2.
        // Slenderness 500 × √12 / 4 = 433.01 fails check 2.
        QCOMPARE(texto("text_rs_as"), QStringLiteral("80.00"));
        verificarVeredito("text_resultado_v1_cr1", "Não atende!");
        verificarVeredito("text_resultado_v1_cr2", "Atende!");
        QCOMPARE(texto("text_rs_esbeltez"), QStringLiteral("433.01"));
        verificarVeredito("text_resultado_v2_cr1", "Não atende!");
        // These three are the first press's values. They stay in place because the failed lookup
        // stops the calculation before them.
        QCOMPARE(texto("text_rs_fc0d"), QStringLiteral("0.95"));
        QCOMPARE(texto("text_rs_σNcd"), QStringLiteral("0.28"));
        QCOMPARE(texto("text_rs_kc"), QStringLiteral("0.77"));
        verificarVeredito("text_resultado_v3_cr1", "Atende!");
        verificarVeredito("text_resultado_v4_cr1", "Atende!");
    }

    void ladoNuloParaNaEsbeltez()
    {
        // With no earlier press, the blank slenderness and the "!" verdicts below are the initial
        // state, showing that the calculation stopped after the area criteria.
        preencherCasoCompleto();
        digitar("entry_comprimento", "0");
        calcular();
        QCOMPARE(texto("text_rs_c"), QStringLiteral("0"));
        QCOMPARE(texto("text_rs_as"), QStringLiteral("0.00"));
        verificarVeredito("text_resultado_v1_cr1", "Não atende!");
        verificarVeredito("text_resultado_v1_cr2", "Não atende!");
        QCOMPARE(texto("text_rs_esbeltez"), QString());
        verificarVeredito("text_resultado_v2_cr1", "!");
        verificarVeredito("text_resultado_v3_cr1", "!");
    }

    void semTipoDeMadeiraParaAntesDaResistencia()
    {
        // No wood-type radio is clicked. Check 2 still runs, but nothing from the strength onward
        // is written.
        preencherCasoCompleto(false);
        calcular();
        verificarVeredito("text_resultado_v2_cr1", "Atende!");
        QCOMPARE(texto("text_rs_fc0d"), QString());
        verificarVeredito("text_resultado_v3_cr1", "!");
        verificarVeredito("text_resultado_v4_cr1", "!");
    }

    void raizNegativaParaAntesDeKc()
    {
        preencherCasoCompleto();
        digitar("entry_largura", "10");
        digitar("entry_comprimento", "10");
        // A negative height is accepted as a number, and nothing goes to standard output.
        digitar("entry_altura", "-170");
        CapturaSaida saida;
        calcular();
        QCOMPARE(saida.str(), std::string());
        // −170 × √12 / 10 = −58.89. This fails check 3, while kc stays blank and check 4 keeps its
        // "!".
        QCOMPARE(texto("text_rs_esbeltez"), QStringLiteral("-58.89"));
        verificarVeredito("text_resultado_v3_cr1", "Não atende!");
        QCOMPARE(texto("text_rs_kc"), QString());
        verificarVeredito("text_resultado_v4_cr1", "!");
    }

    // A class picked from the list and then edited is looked up by the edited text.
    void classeEscolhidaEEditadaEhProcuradaComoEditada()
    {
        preencherCasoCompleto();
        // Item 10 is picked first so that the edit below starts from a real list entry.
        escolherNaLista("combo_classe_resistencia", 10);  // C24 - Plantada
        auto* c = w<widgets::Lista>("combo_classe_resistencia");
        // End followed by "x" appends to the edit line, so the combo's text no longer matches item
        // 10.
        QTest::keyClick(c->lineEdit(), Qt::Key_End);
        teclar(c->lineEdit(), QStringLiteral("x"));
        QCOMPARE(c->texto(), QStringLiteral("C24 - Plantadax"));
        calcular();
        verificarVeredito("text_resultado_v2_cr1", "Atende!");
        // The edited text finds no class, so the strength stays blank and check 3 keeps its "!".
        QCOMPARE(texto("text_rs_fc0d"), QString());
        verificarVeredito("text_resultado_v3_cr1", "!");
    }

    void segundoGrupoDeMadeira()
    {
        preencherCasoCompleto();
        // The radios are exclusive: clicking group 1 unchecks group 0, which preencherCasoCompleto
        // had picked.
        QTest::mouseClick(w<QRadioButton>("radio_tipo_madeira_1"), Qt::LeftButton);
        QVERIFY(!w<QRadioButton>("radio_tipo_madeira_0")->isChecked());
        CapturaSaida saida;
        calcular();
        // The second group gives a lower design strength, 0.64 against 0.95 with group 0.
        QCOMPARE(texto("text_rs_fc0d"), QStringLiteral("0.64"));
        // rfind at position 0 is a starts-with test, so only the first two trace lines are pinned.
        QVERIFY(saida.str().rfind("Testes \nBc = 0.2\n", 0) == 0);
    }
};

QTEST_MAIN(PilarComprimidoTest)
#include "PilarComprimido_test.moc"
