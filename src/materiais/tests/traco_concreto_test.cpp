// The mix-design page driven as a user does: open it from the launcher, type into its
// entries and drop-down lists, press "Calcular" and read the labels.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/launcher/Quarvel.hpp"

namespace {

// Swaps a standard stream's buffer for the life of the object.
class Captura {
public:
    // Members are initialised in declaration order, so buf_ exists before its rdbuf() is swapped
    // in for antigo_. The destructor puts the old buffer back even when a QCOMPARE leaves the test
    // early.
    explicit Captura(std::ostream& s) : s_(s), antigo_(s.rdbuf(buf_.rdbuf())) {}
    ~Captura() { s_.rdbuf(antigo_); }
    std::string texto() const { return buf_.str(); }

private:
    std::ostream& s_;
    std::ostringstream buf_;
    std::streambuf* antigo_;
};

// The five result labels, reset to "antes" before a failing run so that any label the run writes
// can be detected.
const char* const rotulos[] = {"text_traco_medio", "text_qtd_dimp_valor", "text_qtd_brita_valor",
                               "text_qtd_areia_valor", "text_qtd_agua_valor"};

}  // namespace

class TracoConcretoTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init and deleted in cleanup, so no test sees widgets left by another.
    QWidget* raiz = nullptr;

    // findChild searches the whole tree by object name. qFatal stops the run at once, because a
    // missing widget means no later check means anything.
    template <class T = QWidget>
    T* w(const char* nome)
    {
        auto* p = raiz->findChild<T*>(QString::fromLatin1(nome));
        if (!p)
            qFatal("widget %s not found", nome);
        return p;
    }

    QString rotulo(const char* nome) { return w<QLabel>(nome)->text(); }

    // processEvents lets the window that the launcher button opens be built and shown before the
    // test looks for its widgets.
    void abrir()
    {
        raiz->findChild<QPushButton*>(QStringLiteral("botao_materiais"))->click();
        QCoreApplication::processEvents();
    }

    // Replaces what an entry or a drop-down list shows by typing, as a user would.
    void digitar(const char* nome, const QString& texto)
    {
        QWidget* alvo = w(nome);
        QLineEdit* linha = qobject_cast<QLineEdit*>(alvo);
        if (auto* combo = qobject_cast<QComboBox*>(alvo))
            linha = combo->lineEdit();
        QVERIFY(linha);
        linha->selectAll();
        QTest::keyClick(linha, Qt::Key_Delete);
        QTest::keyClicks(linha, texto);
        QCOMPARE(linha->text(), texto);
    }

    // The worked case.
    void digitarCasoTrabalhado()
    {
        digitar("entry_modulo_finura_areia", "2.6");
        digitar("entry_massa_unitaria_areia", "1500");
        digitar("entry_umidade_areia", "3");
        digitar("entry_massa_especifica_areia", "2650");
        digitar("entry_massa_unitaria_brita", "1450");
        digitar("entry_diametro_brita", "19");
        digitar("entry_massa_especifica_brita", "2700");
        digitar("combo_resistencia_28_cimento", "32");
        digitar("entry_massa_especifica_cimento", "3100");
        digitar("combo_classe", "A (sd=4)");
        digitar("entry_resistencia_concreto_28", "25");
        digitar("entry_abatimento_concreto", "70");
        digitar("entry_largura_padiola", "35");
        digitar("entry_comprimento_padiola", "45");
        digitar("entry_altura_padiola", "30");
    }

    // The click runs the slot synchronously, so all standard output of the calculation is captured
    // by the time it returns.
    std::string calcular()
    {
        Captura saida(std::cout);
        QTest::mouseClick(w<QPushButton>("botao_calcular"), Qt::LeftButton);
        return saida.texto();
    }

    void conferirResultados(const QString& traco, const QString& padiola, const QString& brita, const QString& areia,
                            const QString& agua)
    {
        QCOMPARE(rotulo("text_traco_medio"), traco);
        QCOMPARE(rotulo("text_qtd_dimp_valor"), padiola);
        QCOMPARE(rotulo("text_qtd_brita_valor"), brita);
        QCOMPARE(rotulo("text_qtd_areia_valor"), areia);
        QCOMPARE(rotulo("text_qtd_agua_valor"), agua);
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void init()
    {
        // Each test starts from a fresh root of fixed size with the materials window already
        // opened.
        raiz = shell::construirRaiz(QSize(1920, 1080));
        raiz->show();
        abrir();
    }

    void cleanup()
    {
        delete raiz;
        raiz = nullptr;
    }

    void paginaInicial()
    {
        // The window holds only the mix page, and its tab widget is the one named TNotebook1_t0.
        auto* notebook = w<QTabWidget>("TNotebook1");
        QCOMPARE(notebook->count(), 1);
        QCOMPARE(notebook->tabText(0), QStringLiteral("   Traço de concreto convencional   "));
        QCOMPARE(notebook->widget(0), w("TNotebook1_t0"));
        conferirResultados("1:", "  ", "", "", "");
        for (const char* e : {"entry_modulo_finura_areia", "entry_massa_unitaria_areia", "entry_umidade_areia",
                              "entry_massa_especifica_areia", "entry_massa_unitaria_brita", "entry_diametro_brita",
                              "entry_massa_especifica_brita", "entry_massa_especifica_cimento",
                              "entry_resistencia_concreto_28", "entry_abatimento_concreto", "entry_largura_padiola",
                              "entry_comprimento_padiola", "entry_altura_padiola"})
            QVERIFY2(w<QLineEdit>(e)->text().isEmpty(), e);

        auto* cimento = w<QComboBox>("combo_resistencia_28_cimento");
        auto* classe = w<QComboBox>("combo_classe");
        QVERIFY(cimento->isEditable());
        QVERIFY(classe->isEditable());
        QCOMPARE(cimento->currentText(), QString());
        QCOMPARE(classe->currentText(), QString());
        QStringList itens;
        for (int i = 0; i < cimento->count(); ++i)
            itens << cimento->itemText(i);
        QCOMPARE(itens, QStringList({"26", "29", "32", "35", "38", "41", "44"}));
        itens.clear();
        for (int i = 0; i < classe->count(); ++i)
            itens << classe->itemText(i);
        QCOMPARE(itens, QStringList({"A (sd=4)", "B (sd=5.5)", "C (sd=7)"}));
        QCOMPARE(w<QPushButton>("botao_calcular")->text(), QStringLiteral("Calcular"));
    }

    void disposicao()
    {
        // Pending layout events are processed first so the geometry read below is final.
        QCoreApplication::processEvents();
        auto naPagina = [&](QWidget* x) {
            // Each widget's origin is mapped into the tab's coordinates so widgets in different
            // frames can be compared.
            return QRect(x->mapTo(w("TNotebook1_t0"), QPoint(0, 0)), x->size());
        };
        // "Calcular" at the left edge right under the input frame.
        const QRect dados = naPagina(w("tela_dados"));
        const QRect calcular = naPagina(w("botao_calcular"));
        QCOMPARE(calcular.left(), w("TNotebook1_t0")->layout()->contentsMargins().left());
        // QRect::bottom() is inclusive, so bottom() + 1 is the first row of pixels below the input
        // frame.
        QCOMPARE(calcular.top(), dados.bottom() + 1 + 20);  // tela_dados has 20 px below it
        // Groups: sand, coarse aggregate, cement in the first row; concrete and box below.
        const QRect areia = naPagina(w("frame_areia")), brita = naPagina(w("frame_brita")),
                    cimento = naPagina(w("frame_cimento")), concreto = naPagina(w("frame_concreto")),
                    padiola = naPagina(w("frame_padiola"));
        QVERIFY(areia.right() < brita.left() && brita.right() < cimento.left());
        QCOMPARE(areia.top(), cimento.top());
        QCOMPARE(areia.height(), brita.height());
        QVERIFY(concreto.right() < padiola.left());
        QVERIFY(concreto.top() > areia.bottom());
        // The box width sits beside its caption, aligned with the other box entries.
        const QRect largura = naPagina(w("entry_largura_padiola"));
        const QRect comprimento = naPagina(w("entry_comprimento_padiola"));
        QCOMPARE(largura.left(), comprimento.left());
        QVERIFY(largura.bottom() < comprimento.top());
        // Results: unit mix on the left, the bag's quantities on the right.
        QVERIFY(naPagina(w("frame_traco_medio")).right() < naPagina(w("frame_traco_padiola")).left());
        QVERIFY(naPagina(w("frame_traco_medio")).top() > calcular.bottom());
    }

    void casoTrabalhado()
    {
        digitarCasoTrabalhado();
        const std::string saida = calcular();
        // A successful run prints only the fineness modulus line to standard output.
        QCOMPARE(QString::fromStdString(saida), QStringLiteral("Areia: 2.6\n"));
        conferirResultados("Traço médio  1 : 1.990 : 2.501 : 0.500", "*Padiola: 35 X 45 X 30cm",
                           "2 padiolas com h = 27.4 cm", "2 padiolas com h = 21.1 cm", "22.01 litros");
    }

    void classeComparadaComoTextoExato_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("traco");
        QTest::addColumn<QString>("agua");
        // Only the exact texts "B (sd=5.5)" and "C (sd=7)" change the result. Blank, lower-case,
        // trailing-blank and bare-letter texts all give the sd 4 mix and its 22.01 litres.
        const QString a = "Traço médio  1 : 1.990 : 2.501 : 0.500";
        QTest::newRow("A") << "A (sd=4)" << a << "22.01 litros";
        QTest::newRow("empty") << "" << a << "22.01 litros";
        QTest::newRow("B") << "B (sd=5.5)" << "Traço médio  1 : 1.876 : 2.401 : 0.480" << "21.19 litros";
        QTest::newRow("C") << "C (sd=7)" << "Traço médio  1 : 1.706 : 2.251 : 0.450" << "19.94 litros";
        QTest::newRow("lower case") << "b (sd=5.5)" << a << "22.01 litros";
        QTest::newRow("trailing blank") << "C (sd=7) " << a << "22.01 litros";
        QTest::newRow("bare letter") << "C" << a << "22.01 litros";
    }

    void classeComparadaComoTextoExato()
    {
        QFETCH(QString, classe);
        QFETCH(QString, traco);
        QFETCH(QString, agua);
        digitarCasoTrabalhado();
        digitar("combo_classe", classe);
        calcular();
        QCOMPARE(rotulo("text_traco_medio"), traco);
        QCOMPARE(rotulo("text_qtd_agua_valor"), agua);
    }

    void classeEscolhidaNaLista()
    {
        digitarCasoTrabalhado();
        auto* classe = w<QComboBox>("combo_classe");
        // A pick leaves the exact item text, so class C is recognised.
        classe->setCurrentIndex(2);  // what a pick from the popup leaves
        QCOMPARE(classe->currentText(), QStringLiteral("C (sd=7)"));
        calcular();
        QCOMPARE(rotulo("text_traco_medio"), QStringLiteral("Traço médio  1 : 1.706 : 2.251 : 0.450"));
    }

    void falhas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        // An optional second field; an empty name means only one field is changed.
        QTest::addColumn<QString>("campo2");
        QTest::addColumn<QString>("texto2");
        QTest::addColumn<bool>("tardia");  // stops after the unit mix and the box size
        // early: every label as it was
        QTest::newRow("fck empty") << "entry_resistencia_concreto_28" << "" << "" << "" << false;
        QTest::newRow("cement class 30") << "combo_resistencia_28_cimento" << "30" << "" << "" << false;
        QTest::newRow("cement class 32.0") << "combo_resistencia_28_cimento" << "32.0" << "" << "" << false;
        QTest::newRow("a/c below zero") << "entry_resistencia_concreto_28" << "200" << "" << "" << false;
        QTest::newRow("slump not a number") << "entry_abatimento_concreto" << "70mm" << "" << "" << false;
        QTest::newRow("slump out, size between")
            << "entry_abatimento_concreto" << "120" << "entry_diametro_brita" << "12.5" << false;
        QTest::newRow("size out") << "entry_diametro_brita" << "50" << "" << "" << false;
        QTest::newRow("modulus with a comma") << "entry_modulo_finura_areia" << "2,6" << "" << "" << false;
        QTest::newRow("modulus above 3.6, size between")
            << "entry_modulo_finura_areia" << "3.8" << "entry_diametro_brita" << "12.5" << false;
        QTest::newRow("coarse unit mass") << "entry_massa_unitaria_brita" << "x" << "" << "" << false;
        QTest::newRow("cement specific mass 0") << "entry_massa_especifica_cimento" << "0" << "" << "" << false;
        QTest::newRow("sand specific mass") << "entry_massa_especifica_areia" << "" << "" << "" << false;
        // late: the unit mix and the box size written, the three quantities kept
        QTest::newRow("sand unit mass") << "entry_massa_unitaria_areia" << "mil" << "" << "" << true;
        QTest::newRow("sand unit mass 0") << "entry_massa_unitaria_areia" << "0" << "" << "" << true;
        QTest::newRow("moisture") << "entry_umidade_areia" << "3,0" << "" << "" << true;
        QTest::newRow("box width 0") << "entry_largura_padiola" << "0" << "" << "" << true;
        QTest::newRow("box length") << "entry_comprimento_padiola" << "abc" << "" << "" << true;
        QTest::newRow("box height 0") << "entry_altura_padiola" << "0" << "" << "" << true;
        QTest::newRow("box height empty") << "entry_altura_padiola" << "" << "" << "" << true;
    }

    void falhas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, campo2);
        QFETCH(QString, texto2);
        QFETCH(bool, tardia);
        digitarCasoTrabalhado();
        for (const char* r : rotulos)
            w<QLabel>(r)->setText(QStringLiteral("antes"));
        // Widget names are ASCII, so the Latin-1 conversion keeps them whole.
        digitar(campo.toLatin1().constData(), texto);
        if (!campo2.isEmpty())
            digitar(campo2.toLatin1().constData(), texto2);

        Captura erro(std::cerr);
        calcular();
        const QString relato = QString::fromStdString(erro.texto());
        // A failure writes exactly one line to standard error and no dialog.
        QCOMPARE(relato.count('\n'), 1);  // one line on standard error, nothing shown

        if (tardia) {
            QCOMPARE(rotulo("text_traco_medio"), QStringLiteral("Traço médio  1 : 1.990 : 2.501 : 0.500"));
            // The box label is built from the entry texts as typed, including "0", "abc" or an
            // empty height.
            QCOMPARE(rotulo("text_qtd_dimp_valor"), "*Padiola: " + w<QLineEdit>("entry_largura_padiola")->text() +
                                                        " X " + w<QLineEdit>("entry_comprimento_padiola")->text() +
                                                        " X " + w<QLineEdit>("entry_altura_padiola")->text() + "cm");
            QCOMPARE(rotulo("text_qtd_brita_valor"), QStringLiteral("antes"));
            QCOMPARE(rotulo("text_qtd_areia_valor"), QStringLiteral("antes"));
            QCOMPARE(rotulo("text_qtd_agua_valor"), QStringLiteral("antes"));
        } else {
            conferirResultados("antes", "antes", "antes", "antes", "antes");
        }

        // The page stays usable: the worked case computes again.
        digitarCasoTrabalhado();
        calcular();
        QCOMPARE(rotulo("text_qtd_agua_valor"), QStringLiteral("22.01 litros"));
    }

    // Past the edges of the two tables, and past 1 m³ of absolute volumes, there is no
    // mix: the page stops with the reason on standard error. Right at the edges it
    // computes.
    void bordasDasTabelas_data()
    {
        // The list holds entry and text pairs; the loop stops at the last complete pair.
        QTest::addColumn<QStringList>("digitacao");  // entry, text, entry, text, ...
        QTest::addColumn<QString>("relato");           // empty: computes
        QTest::addColumn<QString>("traco");
        QTest::addColumn<QString>("agua");
        QTest::newRow("slump 120") << QStringList{"entry_abatimento_concreto", "120"}
                                   << "Quarvel: calcular: abatimento 120.0 mm fora da tabela de consumo de água "
                                      "(40 a 100 mm)\n"
                                   << "" << "";
        QTest::newRow("slump 100") << QStringList{"entry_abatimento_concreto", "100"} << ""
                                   << "Traço médio  1 : 1.889 : 2.440 : 0.500" << "22.17 litros";
        QTest::newRow("modulus 3.8") << QStringList{"entry_modulo_finura_areia", "3.8"}
                                     << "Quarvel: calcular: módulo de finura 3.8 fora da tabela de volume de brita "
                                        "(até 3.6)\n"
                                     << "" << "";
        QTest::newRow("modulus 3.6") << QStringList{"entry_modulo_finura_areia", "3.6"} << ""
                                     << "Traço médio  1 : 2.346 : 2.139 : 0.500" << "21.48 litros";
        // Typing specific masses in g/cm³ rather than kg/m³ makes the absolute volumes of cement,
        // coarse aggregate and water exceed 1 m³, leaving a negative volume for the sand.
        QTest::newRow("specific masses in g/cm3")
            << QStringList{"entry_massa_especifica_cimento", "3.1", "entry_massa_especifica_brita", "2.7",
                           "entry_massa_especifica_areia", "2.65"}
            << "Quarvel: calcular: cimento, brita e água somam mais de 1 m³: sobram -498.788 m³ para a areia\n"
            << "" << "";
    }

    void bordasDasTabelas()
    {
        QFETCH(QStringList, digitacao);
        QFETCH(QString, relato);
        QFETCH(QString, traco);
        QFETCH(QString, agua);
        digitarCasoTrabalhado();
        for (const char* r : rotulos)
            w<QLabel>(r)->setText(QStringLiteral("antes"));
        for (qsizetype i = 0; i + 1 < digitacao.size(); i += 2)
            digitar(digitacao[i].toLatin1().constData(), digitacao[i + 1]);

        Captura erro(std::cerr);
        calcular();
        // The report must match exactly, and an empty report means the run computed.
        QCOMPARE(QString::fromStdString(erro.texto()), relato);
        if (relato.isEmpty()) {
            QCOMPARE(rotulo("text_traco_medio"), traco);
            QCOMPARE(rotulo("text_qtd_agua_valor"), agua);
        } else {
            conferirResultados("antes", "antes", "antes", "antes", "antes");
        }
    }

    void textosDigitadosNaoViramFormatacao()
    {
        digitarCasoTrabalhado();
        // Markup typed into an entry must reach the box label as literal text.
        digitar("entry_largura_padiola", "<b>35</b>");
        calcular();
        auto* l = w<QLabel>("text_qtd_dimp_valor");
        QCOMPARE(l->text(), QStringLiteral("*Padiola: <b>35</b> X 45 X 30cm"));
        QCOMPARE(l->textFormat(), Qt::PlainText);
    }

    void voltarEReabrirDaPaginaVazia()
    {
        digitarCasoTrabalhado();
        calcular();
        QTest::mouseClick(w<QPushButton>("botao_voltar"), Qt::LeftButton);
        // Delivers pending deferred deletions so the page the back button removed is gone before
        // findChild looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!raiz->findChild<QWidget*>(QStringLiteral("TNotebook1_t0")));
        abrir();
        QVERIFY(w<QLineEdit>("entry_modulo_finura_areia")->text().isEmpty());
        QCOMPARE(w<QComboBox>("combo_resistencia_28_cimento")->currentText(), QString());
        // Reopening builds a new page, so the entries, lists and labels are back to their initial
        // texts.
        conferirResultados("1:", "  ", "", "", "");
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TracoConcretoTest)
#include "traco_concreto_test.moc"
