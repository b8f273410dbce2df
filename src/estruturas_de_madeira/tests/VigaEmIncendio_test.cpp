// The beam-under-fire page typed into as a user would, in the real timber window.
#include <QPlainTextEdit>
#include <memory>

#include "estruturas_de_madeira/tests/PaginaMadeira.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/janela.hpp"
#include "shell/widgets/texto.hpp"

using namespace teste_madeira;

namespace {

// This is the fixed report header: a 99-dash rule, the four title lines and a closing rule, each
// ending in a newline.
const QString cabecalho = QString(99, QLatin1Char('-')) +
                          QStringLiteral("\n"
                                         "VERIFICAÇÃO DA SEGURANÇA DE VIGAS SEM PROTEÇÃO TÉRMICA - Flexão simples\n"
                                         "MÉTODO DAS SEÇÕES REDUZIDAS\n"
                                         "CONSIDERANDO O INCÊNDIO PADRÃO\n"
                                         "Eurocódigo 5\n") +
                          QString(99, QLatin1Char('-')) + QStringLiteral("\n");

// Builds the two moment blocks exactly as the report prints them, with the numbers inserted
// verbatim. MRd comes first, then MSd, and the block ends with a blank line before the verdict.
QString momentos(const char* MRd, const char* MSd)
{
    return QStringLiteral("\nMomento Resistente de Cálculo considerando um tempo t de incêndio [N.m]\n") +
           QString::fromLatin1(MRd) +
           QStringLiteral("\n\nMomento Solicitante de Cálculo para a situação de incêndio [N.m]\n") +
           QString::fromLatin1(MSd) + QStringLiteral("\n\n");
}

// The verdict line for a beam that withstands the given fire time.
const QString suporta = QStringLiteral("A viga suporta o tempo de incêndio t especificado\n\n");

}  // namespace

// Each slot gets a fresh window on tab 2. Plot windows opened by a press are read through
// plot::ensaio and closed in cleanup.
class VigaEmIncendioTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<JanelaMadeira> j;

    // The report area is looked up by name on each call, so it always belongs to the current
    // window.
    widgets::AreaTexto* area() { return j->w<widgets::AreaTexto>("text_resultados"); }

    // A 15 x 30 beam spanning 4 m, 30 minutes of fire, density above 450.
    void preencherCasoCompleto()
    {
        // Sizes are typed in cm: 15 and 30 become the 150 and 300 mm seen in the drawing checked
        // by casoCompleto.
        j->digitar("entry_largura", "15");
        j->digitar("entry_comprimento", "400");
        j->digitar("entry_altura", "30");
        j->digitar("entry_acao_permanente", "2");
        j->digitar("entry_acao_variavel", "1.5");
        j->digitar("entry_res_caracteristica", "24000");
        j->digitar("entry_kmod", "1");
        j->digitar("entry_taxa_basica_de_carbonizacao", "0.8");
        j->digitar("entry_taxa_unidimensional_de_carbonizacao", "0.65");
        j->digitar("entry_massa_especifica", "500");
        // Thirty minutes of fire. For this case the drawing reports a 26.5 mm charring depth.
        j->digitar("entry_tempo_in", "30");
    }

    // The report for preencherCasoCompleto, reused by every test that presses calcular on that
    // case unchanged.
    const QString relatorioCompleto = cabecalho + momentos("29023.272999999997", "8400.0") + suporta;

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    // Opens the beam-under-fire tab, index 2, without capturing standard output.
    void init() { j = std::make_unique<JanelaMadeira>(2); }
    void cleanup()
    {
        // Plot windows are closed while the page still exists, because closing one can write the
        // report back into the page's area, as fecharAJanelaReescreveORelatorio shows.
        plot::ensaio::fecharJanelas();
        j.reset();
    }

    void estadoInicial()
    {
        QCOMPARE(j->notebook->tabText(2), QStringLiteral("   Viga em incêndio   "));
        QCOMPARE(j->w<QLabel>("cabecalho")->text(),
                 QStringLiteral("Dimensonamento de vigas sob flexão simples em situação de incendio segundo o "
                                "Eurocódigo 5"));
        QCOMPARE(j->w<QLabel>("labe_carc_geom")->pixmap().size(), QSize(250, 133));
        for (const char* nome : {"entry_largura", "entry_comprimento", "entry_altura", "entry_acao_permanente",
                                 "entry_acao_variavel", "entry_res_caracteristica", "entry_kmod",
                                 "entry_taxa_basica_de_carbonizacao", "entry_taxa_unidimensional_de_carbonizacao",
                                 "entry_massa_especifica", "entry_tempo_in"})
            QCOMPARE(j->w<QLineEdit>(nome)->text(), QString());
        // Before any press the area is empty and editable, and cleanup of the previous test has
        // left no plot window.
        QCOMPARE(area()->texto(), QString());
        QVERIFY(!area()->isReadOnly());
        QVERIFY(plot::ensaio::janelasAbertas().isEmpty());
    }

    void casoCompleto()
    {
        preencherCasoCompleto();
        j->calcular();
        QCOMPARE(area()->texto(), relatorioCompleto);
        QVERIFY(!area()->isReadOnly());  // the report stays editable

        // One press opens one plot window.
        const auto janelas = plot::ensaio::janelasAbertas();
        QCOMPARE(janelas.size(), 1);
        // ler turns the figure into panels of records that can be compared field by field.
        const auto c = plot::ensaio::ler(janelas.first()->figura());
        QCOMPARE(c.paineis.size(), size_t(1));
        const plot::ensaio::Painel& p = c.paineis[0];
        QCOMPARE(p.titulo, QStringLiteral("Tempo de Incêndio = 30 min"));
        QCOMPARE(p.rotuloX, QStringLiteral("b (mm)"));
        QCOMPARE(p.rotuloY, QStringLiteral("h (mm)"));
        QCOMPARE(p.textos, QStringList{QStringLiteral("26.5 mm")});
        QCOMPARE(p.registros.size(), size_t(6));  // two rectangles, three lines, the text
        // Records come in drawing order: the section, the residual section, then the red lines.
        const auto& secao = p.registros[0];
        QCOMPARE(secao.tipo, QStringLiteral("retangulo"));
        QCOMPARE(secao.cor, QColor::fromRgbF(0.3, 0.3, 0.3));
        const auto& residual = p.registros[1];
        QCOMPARE(residual.tipo, QStringLiteral("retangulo"));
        QCOMPARE(residual.cor, QColor(0x99, 0x66, 0x33));
        // The residual section starts at (d, d) and spans 97 x 273.5 mm.
        double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
        for (const QPointF& q : residual.pontos) {
            xmin = std::min(xmin, q.x());
            ymin = std::min(ymin, q.y());
            xmax = std::max(xmax, q.x());
            ymax = std::max(ymax, q.y());
        }
        // With d = 26.5, x runs from 26.5 to 150 − 26.5 = 123.5 (width 97) and y from 26.5 to the
        // full 300 (height 273.5). The residual is therefore reduced on both sides but on only one
        // face.
        QCOMPARE(xmin, 26.5);
        QCOMPARE(ymin, 26.5);
        QCOMPARE(xmax, 123.5);
        QCOMPARE(ymax, 300.0);
        for (int i = 2; i < 5; ++i) {
            QCOMPARE(p.registros[i].tipo, QStringLiteral("linha"));
            QCOMPARE(p.registros[i].cor, QColor(Qt::red));
        }
        // The first red line sits on the right edge, x = 150, and runs from 0 down to the charring
        // depth 26.5.
        QCOMPARE(p.registros[2].pontos, (std::vector<QPointF>{{150, 0}, {150, 26.5}}));
        // Equal aspect may widen one range, never narrow the one asked for.
        QVERIFY(p.xlim.first <= -10 && p.xlim.second >= 200);
        QVERIFY(p.ylim.first <= -10 && p.ylim.second >= 310);
    }

    // Decimal sizes and loads: the moments are shown to the last digit of hr³ and ℓ².
    void momentosComDecimais()
    {
        preencherCasoCompleto();
        // Loads 0.8 + 1.7 = 2.5, span 301, height 32.5 and kmod 0.8. The moments are compared as
        // full printed doubles, so a change in the order of operations can alter the last digits.
        j->digitar("entry_acao_permanente", "0.8");
        j->digitar("entry_acao_variavel", "1.7");
        j->digitar("entry_comprimento", "301");
        j->digitar("entry_altura", "32.5");
        j->digitar("entry_kmod", "0.8");
        j->calcular();
        QCOMPARE(area()->texto(), cabecalho + momentos("27657.3384", "3397.5374999999995") + suporta);
    }

    // What the user typed into the report while the window was open is replaced when
    // it closes.
    void fecharAJanelaReescreveORelatorio()
    {
        preencherCasoCompleto();
        j->calcular();
        // Focus and Ctrl+End put the cursor after the report, so the typed note is appended.
        area()->setFocus();
        QTest::keyClick(area(), Qt::Key_End, Qt::ControlModifier);
        teclar(area(), QStringLiteral("anotação"));
        QCOMPARE(area()->texto(), relatorioCompleto + QStringLiteral("anotação"));
        // Closing the window rewrites the area with the report of its press, which drops the note.
        plot::ensaio::janelasAbertas().first()->close();
        QCOMPARE(area()->texto(), relatorioCompleto);
    }

    // Closing the window of an older press does not bring its report back.
    void janelaAntigaNaoReescreveORelatorioNovo()
    {
        preencherCasoCompleto();
        j->calcular();
        // Density 200 adds a warning line to the report, but the moments are still computed and
        // stay unchanged.
        j->digitar("entry_massa_especifica", "200");
        j->calcular();
        const QString novo = cabecalho +
                             QStringLiteral("\nA massa específica característica deve ser > 290 kg/m³\n") +
                             momentos("29023.272999999997", "8400.0") + suporta;
        QCOMPARE(area()->texto(), novo);
        const auto janelas = plot::ensaio::janelasAbertas();
        // Each press opened its own window, and the first one belongs to the older press.
        QCOMPARE(janelas.size(), 2);
        // Closing the older window leaves the newer report in place. Closing the newer one writes
        // back the same text.
        janelas.first()->close();
        QCOMPARE(area()->texto(), novo);
        janelas.last()->close();
        QCOMPARE(area()->texto(), novo);
    }

    // Charred through the height, exactly through included: no resistance, the
    // "Não suporta" verdict even without load, and a drawing without residual section.
    void secaoConsumidaNaAltura_data()
    {
        // Heights are in cm. 4 is 40 mm, below the 46.0 mm charring depth for 60 minutes, and 4.6
        // is 46 mm, exactly equal to it.
        QTest::addColumn<QString>("altura");
        QTest::newRow("abaixo da carbonização") << QStringLiteral("4");
        QTest::newRow("igual à carbonização") << QStringLiteral("4.6");
    }
    void secaoConsumidaNaAltura()
    {
        QFETCH(QString, altura);
        // The loads are zero, so MSd is 0.0. The verdict still fails because the resistance is 0.0
        // as well.
        j->digitar("entry_acao_permanente", "0");
        j->digitar("entry_acao_variavel", "0");
        j->digitar("entry_res_caracteristica", "24000");
        j->digitar("entry_taxa_basica_de_carbonizacao", "0.8");
        j->digitar("entry_taxa_unidimensional_de_carbonizacao", "0.65");
        j->digitar("entry_massa_especifica", "500");
        j->digitar("entry_tempo_in", "60");
        j->digitar("entry_altura", altura);
        j->digitar("entry_largura", "30");
        j->digitar("entry_comprimento", "100");
        j->digitar("entry_kmod", "1");
        CapturaSaida saidaErro(std::cerr);
        j->calcular();
        // A consumed section is a normal outcome rather than an error: nothing is written to
        // standard error.
        QCOMPARE(QString::fromStdString(saidaErro.str()), QString());
        QCOMPARE(area()->texto(),
                 cabecalho + momentos("0.0", "0.0") +
                     QStringLiteral("A viga Não suporta o tempo de incêndio especificado, altere as dimensões, dando "
                                    "preferência a altura (h) da viga\n\n"));
        const auto janelas = plot::ensaio::janelasAbertas();
        QCOMPARE(janelas.size(), 1);
        const plot::ensaio::Painel p = plot::ensaio::ler(janelas.first()->figura()).paineis.at(0);
        QCOMPARE(p.textos, QStringList{QStringLiteral("46.0 mm")});
        // The grey section, the red bracket and the depth text; no brown rectangle.
        QCOMPARE(p.registros.size(), size_t(5));
        QCOMPARE(p.registros[0].tipo, QStringLiteral("retangulo"));
        // The second record is already a line, so no brown residual rectangle is drawn.
        QCOMPARE(p.registros[1].tipo, QStringLiteral("linha"));
    }

    void falhaNaoMostraNada_data()
    {
        // Each row names the field to spoil, the text typed into it and the exact line expected on
        // standard error.
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        QTest::newRow("tempo com decimais")
            << QByteArray("entry_tempo_in") << QStringLiteral("30.5")
            << QStringLiteral("Quarvel: VerificacaoVigasIncendio: tempo de incêndio não é um número inteiro: \"30.5\"\n");
        QTest::newRow("tempo nulo") << QByteArray("entry_tempo_in") << QStringLiteral("0")
                                    << QStringLiteral("Quarvel: VerificacaoVigasIncendio: tempo de incêndio menor que 1 minuto: 0\n");
        // A comma decimal is not read as a number, so replacing a valid rate with it still fails.
        QTest::newRow("taxa substituída mas inválida")
            << QByteArray("entry_taxa_basica_de_carbonizacao") << QStringLiteral("0,8")
            << QStringLiteral("Quarvel: VerificacaoVigasIncendio: taxa básica de carbonização não é um número: \"0,8\"\n");
    }

    // A failure leaves the previous report and opens no window.
    void falhaNaoMostraNada()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        preencherCasoCompleto();
        j->calcular();
        // Windows from the valid first press are closed so that the final emptiness check sees
        // only what the failing press opened.
        plot::ensaio::fecharJanelas();
        j->digitar(entry.constData(), texto);
        CapturaSaida saidaErro(std::cerr);
        j->calcular();
        // The message names the field and quotes the text that was typed into it.
        QCOMPARE(QString::fromStdString(saidaErro.str()), erro);
        // The failing press leaves the first press's report in the area.
        QCOMPARE(area()->texto(), relatorioCompleto);
        QVERIFY(plot::ensaio::janelasAbertas().isEmpty());
    }
};

QTEST_MAIN(VigaEmIncendioTest)
#include "VigaEmIncendio_test.moc"
