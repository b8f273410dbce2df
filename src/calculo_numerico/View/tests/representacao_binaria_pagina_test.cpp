/*
 * Drives the binary-representation page, tab 0, the way a user would: it types a number, clicks
 * the 32- or 64-bit choice, presses "Calcular", and checks the result area along with what the
 * press wrote to standard output and standard error. Each test gets a fresh root window from init
 * and loses it in cleanup, so no text or choice carries from one test to the next. Data-driven
 * cases fix the exact result text for worked numbers, and list inputs that must be refused while
 * the previous result stays in place.
 */
#include "calculo_numerico/View/tests/captura.hpp"
#include "calculo_numerico/View/tests/janela_cn.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/texto.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

using calculo_numerico::ensaio::Captura;

class RepresentacaoBinariaPaginaTest : public QObject {
    Q_OBJECT

private:
    // Owns the whole window tree; deleting it in cleanup also destroys the widget that pagina
    // points into, so both are reset together.
    QWidget* raiz = nullptr;
    QWidget* pagina = nullptr;

    // Looks a child of the page up by object name and type; it yields null when no child matches,
    // which is why callers QVERIFY the pointer where it matters.
    template <class T>
    T* campo(const char* nome)
    {
        return pagina->findChild<T*>(QString::fromLatin1(nome));
    }

    widgets::AreaTexto* resultados() { return campo<widgets::AreaTexto>("text_resultados"); }

    // A null radio presses "Calcular" with no bit width chosen. The entry is cleared first so that
    // the typed number replaces, rather than extends, what an earlier press left there.
    void calcular(const QString& numero, const char* radio)
    {
        auto* entrada = campo<widgets::Entrada>("entry_numero_entrada");
        // A failed QVERIFY returns only from this helper, but the failure is still recorded
        // against the running test.
        QVERIFY(entrada);
        entrada->clear();
        QTest::keyClicks(entrada, numero);
        if (radio) {
            auto* r = campo<widgets::Radio>(radio);
            QVERIFY(r);
            // The click lands 6 px in from the left edge at mid-height, not at the widget's
            // centre.
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        }
        QTest::mouseClick(campo<QPushButton>("botao_calcular"), Qt::LeftButton);
    }

private slots:
    // Runs once, before the first init, so every root window is built on an application that is
    // already set up.
    void initTestCase() { shell::prepararAplicacao(); }

    // The root is not shown here; textosDaPagina shows it itself when it needs the layout to run.
    void init()
    {
        raiz = calculo_numerico::ensaio::abrirCalculoNumerico(false);
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        QVERIFY(notebook);
        // The page is taken by index, so this check fails early if the notebook's order changes
        // and tab 0 is no longer this page.
        QCOMPARE(notebook->tabText(0), QStringLiteral("Representação binária"));
        pagina = notebook->widget(0);
    }

    // Deleting the root also destroys the page, so pagina becomes dangling until the next init
    // replaces it.
    void cleanup()
    {
        delete raiz;
        raiz = nullptr;
    }

    // Checks the fixed texts, that the input frame keeps its natural size, and that neither radio
    // starts out checked.
    void textosDaPagina()
    {
        QStringList textos;
        for (auto* l : pagina->findChildren<QLabel*>())
            textos << l->text();
        QVERIFY(textos.contains(QStringLiteral("Representação binária de números no computador.")));
        QCOMPARE(campo<QLabel>("label_numero_asr")->text(), QStringLiteral("Número a ser representado"));
        QCOMPARE(campo<QLabel>("label_tipo_bit")->text(), QStringLiteral("Número de bits do computador"));
        QCOMPARE(campo<widgets::Radio>("radio_32")->text(), QStringLiteral("32"));
        QCOMPARE(campo<widgets::Radio>("radio_64")->text(), QStringLiteral("64"));
        // Showing the window and handing events over lets the layout give real sizes before size
        // is compared with sizeHint.
        raiz->show();
        QCoreApplication::processEvents();
        auto* dados = campo<QWidget>("tela_dados");
        QVERIFY(dados);
        QCOMPARE(dados->size(), dados->sizeHint());
        // Neither choice is made at first.
        QVERIFY(!campo<widgets::Radio>("radio_32")->isChecked());
        QVERIFY(!campo<widgets::Radio>("radio_64")->isChecked());
    }

    // Each row holds the number, the object name of the radio to click, and the full expected
    // text.
    void exemplosResolvidos_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("texto");
        // Example: 3 = 1.5 × 2^1, so the mantissa is 1.5, the exponent 1, and with a bias of 127
        // it becomes 128.
        QTest::newRow("3 em 32") << "3" << "radio_32"
            << "Mantissa:\n1.5\n\n"
               "Expoente Normalizado:\n1\n\n"
               "Intervalo de confiança:\n(0.485, 0.515)\n\n"
               "Expoente Polarizado para 32 bits:\n128\n\n"
               "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 0, 0, 0, 0, 0, 0, 0]\n\n"
               "BINÁRIO: MANTISSA (em ordem):\n[1]";
        // Example: 1.5 = 1.5 × 2^0, so the exponent is 0 and the biased exponent is 127 + 0 = 127.
        QTest::newRow("1.5 em 32") << "1.5" << "radio_32"
            << "Mantissa:\n1.5\n\n"
               "Expoente Normalizado:\n0\n\n"
               "Intervalo de confiança:\n(0.485, 0.515)\n\n"
               "Expoente Polarizado para 32 bits:\n127\n\n"
               "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 1, 1, 1, 1, 1, 1]\n\n"
               "BINÁRIO: MANTISSA (em ordem):\n[1]";
        // Example: 0.1 = 1.6 × 2^−4; with the 64-bit bias of 1023 the exponent becomes 1023 − 4 =
        // 1019.
        QTest::newRow("0.1 em 64") << "0.1" << "radio_64"
            << "Mantissa:\n1.6\n\n"
               "Expoente Normalizado:\n-4\n\n"
               "Intervalo de confiança:\n(0.5820000000000001, 0.6180000000000001)\n\n"
               "Expoente Polarizado para 64 bits:\n1019\n\n"
               "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 1, 1, 1, 1, 1, 1, 0, 1, 1]\n\n"
               "BINÁRIO: MANTISSA (em ordem):\n[1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, "
               "0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, "
               "0, 0, 1, 1, 0, 1]";
        // A single's largest exponent: 127, biased to 254.
        QTest::newRow("3e38 em 32") << "3e38" << "radio_32"
            << "Mantissa:\n1.7632415262334313\n\n"
               "Expoente Normalizado:\n127\n\n"
               "Intervalo de confiança:\n(0.7403442804464284, 0.7861387720204343)\n\n"
               "Expoente Polarizado para 32 bits:\n254\n\n"
               "BINÁRIO: EXPOENTE POLARIZADO (em ordem):\n[1, 1, 1, 1, 1, 1, 1, 0]\n\n"
               "BINÁRIO: MANTISSA (em ordem):\n[1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, "
               "0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, "
               "0, 0, 1, 0, 1]";
    }

    // A press that succeeds prints its result starting with "Mantissa:" on standard output and
    // writes nothing on standard error.
    void exemplosResolvidos()
    {
        QFETCH(QString, numero);
        QFETCH(QString, bits);
        QFETCH(QString, texto);
        // The capture must exist before the press, because it only sees what is written while it
        // is alive.
        Captura captura;
        calcular(numero, bits.toLatin1().constData());
        QCOMPARE(resultados()->texto(), texto);
        QVERIFY(captura.saida().starts_with("Mantissa:\n"));
        QCOMPARE(captura.erro(), std::string());
    }

    // The area stays writable: typed text is replaced by the next result, and the
    // user can type into it again afterwards.
    void areaSempreEditavel()
    {
        // Typed before any result, to show that the result replaces it.
        QTest::keyClicks(resultados(), QStringLiteral("rascunho"));
        Captura captura;
        calcular(QStringLiteral("3"), "radio_32");
        QVERIFY(resultados()->texto().startsWith(QStringLiteral("Mantissa:\n1.5\n")));
        // Unlike the root-finder pages, this page leaves the area editable after a result.
        QVERIFY(!resultados()->isReadOnly());
        // Moving to the end makes the typed "!" follow the last "[1]".
        resultados()->moveCursor(QTextCursor::End);
        QTest::keyClicks(resultados(), QStringLiteral("!"));
        QVERIFY(resultados()->texto().endsWith(QStringLiteral("[1]!")));
    }

    // With no radio clicked, the press leaves the area as typed, prints nothing on standard
    // output, and writes something on standard error.
    void semEscolhaNaoMostraNada()
    {
        QTest::keyClicks(resultados(), QStringLiteral("rascunho"));
        Captura captura;
        calcular(QStringLiteral("3"), nullptr);
        QCOMPARE(resultados()->texto(), QStringLiteral("rascunho"));
        QCOMPARE(captura.saida(), std::string());
        QVERIFY(!captura.erro().empty());
    }

    void numerosForaDoAlcance_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("bits");
        // Each 64-bit row is named by its own input; the empty string gives a row with an empty
        // name.
        for (const char* n : {"0", "-3", "0.0001", "4", "1", "0.5", "1e400", "abc", ""})
            QTest::newRow(n) << QString::fromLatin1(n) << "radio_64";
        // Past a single's largest exponent (127): fine in 64 bits, too large in 32.
        QTest::newRow("1e40 em 32") << "1e40" << "radio_32";
        // 2^128 ≈ 3.40e38, so 3.5e38 normalises to exponent 128, past the 32-bit limit of 127. By
        // contrast, 3e38 in exemplosResolvidos still fits with exponent 127.
        QTest::newRow("3.5e38 em 32") << "3.5e38" << "radio_32";
    }

    // Zero, negatives, tiny numbers, powers of two, numbers the machine cannot hold
    // and unreadable texts end the press at once and leave the previous result in
    // place, with one line on standard error.
    void numerosForaDoAlcance()
    {
        QFETCH(QString, numero);
        QFETCH(QString, bits);
        {
            // The first valid press sits in its own scope, so its output is thrown away and the
            // area holds a known result to compare against.
            Captura captura;
            calcular(QStringLiteral("3"), "radio_64");
        }
        const QString anterior = resultados()->texto();
        Captura captura;
        calcular(numero, bits.toLatin1().constData());
        QCOMPARE(resultados()->texto(), anterior);
        QCOMPARE(captura.saida(), std::string());
        const std::string erro = captura.erro();
        // Counting newlines checks that exactly one line was written on standard error.
        QCOMPARE(std::count(erro.begin(), erro.end(), '\n'), 1);
    }
};

// The .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(RepresentacaoBinariaPaginaTest)
#include "representacao_binaria_pagina_test.moc"
