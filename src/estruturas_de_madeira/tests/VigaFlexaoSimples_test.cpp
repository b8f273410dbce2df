// The beam page typed into as a user would, in the real timber window.
#include <QRadioButton>
#include <memory>

#include "estruturas_de_madeira/tests/PaginaMadeira.hpp"

using namespace teste_madeira;

class VigaFlexaoSimplesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<JanelaMadeira> j;

    static constexpr const char* valores[] = {"text_rs_h",    "text_rs_c",    "text_rs_l",   "text_rs_as",
                                              "text_rs_fc0d", "text_rs_ft0d", "text_rs_fvd", "text_rs_σNcd",
                                              "text_rs_σNtd", "text_rs_σNcd_τCisalhamento"};
    static constexpr const char* vereditos[] = {"text_resultado_v1_cr1", "text_resultado_v1_cr2",
                                                "text_resultado_v2_cr1", "text_resultado_v2_cr2",
                                                "text_resultado_v2_cr3"};

    // A 15 x 40 C24 beam spanning 3 m that passes every check.
    void preencherCasoCompleto(bool escolherTipo = true)
    {
        preencherGrupos(*j, "15", "300", "40", "5", "3", escolherTipo);
    }

    void verificarVeredito(const char* nome, const char* esperado)
    {
        teste_madeira::verificarVeredito(*j, nome, esperado);
    }

    void verificarValores(const QStringList& esperados)
    {
        for (int i = 0; i < esperados.size(); ++i)
            QCOMPARE(j->texto(valores[i]), esperados[i]);
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void init() { j = std::make_unique<JanelaMadeira>(1); }
    void cleanup() { j.reset(); }

    void estadoInicial()
    {
        QCOMPARE(j->notebook->tabText(1), QStringLiteral("   Viga   "));
        QCOMPARE(j->w<QLabel>("cabecalho")->text(),
                 QStringLiteral("Verificação de vigas sob flexão simples segundo a NBR 7190/2022"));
        QCOMPARE(j->w<QLabel>("labe_carc_geom")->pixmap().width(), 250);
        QCOMPARE(j->w<QLabel>("labe_carc_geom")->pixmap().height(), 133);
        for (const char* nome : valores)
            QCOMPARE(j->texto(nome), QString());
        for (const char* nome : vereditos)
            verificarVeredito(nome, "!");
        QCOMPARE(j->w<widgets::Lista>("combo_classe_resistencia")->count(), 25);
        QVERIFY(!j->w<QRadioButton>("radio_tipo_madeira_0")->isChecked());
        // The load captions carry the beam's units.
        bool achouNg = false;
        for (QLabel* l : j->w("frame_carregamento")->findChildren<QLabel*>())
            achouNg = achouNg || l->text() == QStringLiteral("Carga permanente Ng (KN/m)");
        QVERIFY(achouNg);
    }

    void casoCompleto()
    {
        preencherCasoCompleto();
        CapturaSaida saida;
        j->calcular();
        QCOMPARE(saida.str(), std::string("W: 4000.0\nMd: 1260.0\nVd: 16.8\narea: 600.0\n"));
        verificarValores({"40", "300", "15", "600.00", "0.73", "0.49", "0.14", "0.32", "0.32", "0.04"});
        for (const char* nome : vereditos)
            verificarVeredito(nome, "Atende!");

        // A longer span and a lower section: bending fails on both edges, shear passes.
        j->digitar("entry_comprimento", "400");
        j->digitar("entry_altura", "30");
        j->calcular();
        verificarValores({"30", "400", "15", "450.00", "0.73", "0.49", "0.14", "1.00", "1.00", "0.07"});
        verificarVeredito("text_resultado_v1_cr1", "Atende!");
        verificarVeredito("text_resultado_v2_cr1", "Não atende!");
        verificarVeredito("text_resultado_v2_cr2", "Não atende!");
        verificarVeredito("text_resultado_v2_cr3", "Atende!");
    }

    // A height that is not a number: only the three typed sides change.
    void alturaInvalidaSoReescreveOsLados()
    {
        preencherCasoCompleto();
        j->calcular();
        j->digitar("entry_altura", "4O");
        j->digitar("entry_comprimento", "350");
        CapturaSaida saida, erro(std::cerr);
        j->calcular();
        QCOMPARE(saida.str(), std::string());
        QCOMPARE(erro.str(), std::string("Quarvel: calcular: altura não é um número: \"4O\"\n"));
        verificarValores({"4O", "350", "15", "600.00", "0.73", "0.49", "0.14", "0.32", "0.32", "0.04"});
        for (const char* nome : vereditos)
            verificarVeredito(nome, "Atende!");
    }

    // L = 0: both section criteria fail, the strengths are written, then the bending
    // stress divides by zero and the stresses and their verdicts keep the old ones.
    void larguraNulaParaNaTensaoDeFlexao()
    {
        preencherCasoCompleto();
        j->calcular();
        j->digitar("entry_largura", "0");
        QTest::mouseClick(j->w<QRadioButton>("radio_tipo_madeira_1"), Qt::LeftButton);
        j->calcular();
        // kmod = 0.45 x 0.95 with the second wood-type group.
        verificarValores({"40", "300", "0", "0.00", "0.50", "0.33", "0.10", "0.32", "0.32", "0.04"});
        verificarVeredito("text_resultado_v1_cr1", "Não atende!");
        verificarVeredito("text_resultado_v1_cr2", "Não atende!");
        verificarVeredito("text_resultado_v2_cr1", "Atende!");
    }

    // A load class with an extra blank is not found: the section checks show the new
    // verdicts, nothing of check 2 is written.
    void classeDeCarregamentoComBrancoParaAntesDasResistencias()
    {
        preencherCasoCompleto();
        j->digitarNaLista("combo_classe_carregamento", "Longa duração ");
        j->digitar("entry_altura", "4");
        j->digitar("entry_largura", "10");
        CapturaSaida saida;
        j->calcular();
        QCOMPARE(saida.str(), std::string("W: 26.666666666666668\nMd: 1260.0\nVd: 16.8\narea: 40.0\n"));
        verificarValores({"4", "300", "10", "40.00", "", "", "", "", "", ""});
        verificarVeredito("text_resultado_v1_cr1", "Não atende!");
        verificarVeredito("text_resultado_v1_cr2", "Não atende!");
        for (const char* nome : {"text_resultado_v2_cr1", "text_resultado_v2_cr2", "text_resultado_v2_cr3"})
            verificarVeredito(nome, "!");
    }

    void semTipoDeMadeiraParaAntesDasResistencias()
    {
        preencherCasoCompleto(false);
        j->calcular();
        QCOMPARE(j->texto("text_rs_as"), QStringLiteral("600.00"));
        verificarVeredito("text_resultado_v1_cr2", "Atende!");
        QCOMPARE(j->texto("text_rs_fc0d"), QString());
        verificarVeredito("text_resultado_v2_cr1", "!");
    }

    // Native class, no load: ft0d = 0.00 equals the zero stress, and equal passes.
    void nativaSemCargaAtende()
    {
        preencherCasoCompleto();
        j->digitar("entry_acao_permanente", "0");
        j->digitar("entry_acao_variavel", "0");
        QVERIFY(j->escolherNaLista("combo_classe_resistencia", 0));  // D20 - Nativa
        j->calcular();
        QCOMPARE(j->texto("text_rs_ft0d"), QStringLiteral("0.00"));
        QCOMPARE(j->texto("text_rs_σNtd"), QStringLiteral("0.00"));
        for (const char* nome : vereditos)
            verificarVeredito(nome, "Atende!");
    }
};

QTEST_MAIN(VigaFlexaoSimplesTest)
#include "VigaFlexaoSimples_test.moc"
