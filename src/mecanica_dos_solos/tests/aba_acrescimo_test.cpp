/*
 * Drives the ∆σz tab of the soil-mechanics window through real mouse and keyboard events. Each of
 * the six load frames is described by a Caso: its entries, its button and its read-out. calcular()
 * types into one frame and presses its button, and the tests compare read-outs, entry texts and
 * what the tab writes on stderr. QDesktopServices' file handler is routed to a Visualizador, so
 * "Ver Tabela" clicks are recorded instead of opening a viewer. initTestCase and cleanupTestCase
 * install and remove that route and put back a table picture renamed by tabelaAusente.
 */
#include "mecanica_dos_solos/abas/AbaAcrescimo.hpp"
#include "mecanica_dos_solos/tests/ensaio_aba_solos.hpp"
#include "shell/resource_path.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"
#include "shell/widgets/rotulos.hpp"

#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <iostream>
#include <sstream>

namespace {

// Captures what the tab writes on a standard stream while it lives.
class CapturaSaida {
public:
    // The members are initialised in declaration order: texto is built before its buffer is
    // swapped into the stream, and anterior keeps the stream's old buffer.
    explicit CapturaSaida(std::ostream& fluxo) : fluxo(fluxo), anterior(fluxo.rdbuf(texto.rdbuf())) {}
    // Restores the stream's old buffer. The capture must end before the captured stream is used
    // for anything else the test relies on.
    ~CapturaSaida() { fluxo.rdbuf(anterior); }
    QString str() const { return QString::fromStdString(texto.str()); }

private:
    std::ostream& fluxo;
    std::ostringstream texto;
    std::streambuf* anterior;
};

// One load case of the tab: its entries in the order of the case's symbols, its
// button and its read-out.
struct Caso {
    // Object names of the widgets::Entrada fields, in the order the matching text lists are given.
    QStringList entradas;
    const char* botao;
    const char* leitura;
};

const Caso kPontual{{"carga1", "xx1", "yy1", "zz1"}, "calcular7", "Label17"};
const Caso kRetangulo{{"carga2", "xx2", "yy2", "zz2", "LL2", "BB2"}, "calcular8", "Label26"};
const Caso kCirculo{{"carga3", "AA3", "BB3"}, "calcular9", "Label41"};
const Caso kLinha{{"carga4", "aa4", "xx4", "zz4"}, "calcular10", "Label47"};
const Caso kFaixa{{"carga5", "BB5", "xx5", "zz5"}, "calcular11", "Label54"};
const Caso kCrescente{{"carga6", "xx6", "BB6", "aa6", "dd6"}, "calcular12", "Label62"};
// The order here fixes the order of todasAsLeituras().
const Caso kCasos[] = {kPontual, kRetangulo, kCirculo, kLinha, kFaixa, kCrescente};

}  // namespace

// Stands in for the desktop's viewer: records the files the tab asks it to open.
class Visualizador : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    // Invoked by name through QDesktopServices::setUrlHandler, so it has to stay a slot called
    // "abrir".
    void abrir(const QUrl& url) { abertos << url; }
};

// Needed so QTest::addColumn<Caso> and QFETCH can carry a Caso in the data tables.
Q_DECLARE_METATYPE(Caso)

// The ∆σz tab of the real soil-mechanics window, typed into and clicked.
class AbaAcrescimoTest : public EnsaioAbaSolos {
    Q_OBJECT

private:
    Visualizador visualizador;

    // Looks up a child by object name. A missing widget aborts the run with its name rather than
    // dereferencing null later.
    template <class T = QWidget>
    T* w(const QString& nome)
    {
        T* x = aba->findChild<T*>(nome);
        if (!x)
            qFatal("sem widget %s", qPrintable(nome));
        return x;
    }
    widgets::Entrada* entrada(const QString& nome) { return w<widgets::Entrada>(nome); }
    QString leitura(const Caso& c) { return w<QLabel>(QString::fromLatin1(c.leitura))->text(); }

    // Replaces each entry's text by typing, as the user would, then presses the button.
    void calcular(const Caso& c, const QStringList& textos)
    {
        // Selecting all and pressing Backspace empties the field even if it already has text. An
        // empty string in textos therefore leaves it empty. textos needs at least as many items as
        // c.entradas.
        for (int i = 0; i < c.entradas.size(); ++i) {
            widgets::Entrada* e = entrada(c.entradas[i]);
            QTest::mouseClick(e, Qt::LeftButton);
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, textos[i]);
        }
        QTest::mouseClick(w<QPushButton>(QString::fromLatin1(c.botao)), Qt::LeftButton);
    }
    QStringList todasAsLeituras()
    {
        QStringList t;
        for (const Caso& c : kCasos)
            t << leitura(c);
        return t;
    }

    static QString tabelaA() { return resource_path(QStringLiteral("tabcoefA.png")); }
    static void restaurarTabela()
    {
        // Puts the picture back only when a ".bak" copy exists. This also recovers the file if an
        // earlier run stopped inside tabelaAusente.
        const QString copia = tabelaA() + QStringLiteral(".bak");
        if (QFile::exists(copia)) {
            QFile::remove(tabelaA());
            QFile::rename(copia, tabelaA());
        }
    }

private slots:
    void initTestCase()
    {
        shell::prepararAplicacao();
        restaurarTabela();
        // Every file URL the tab opens goes to visualizador.abrir instead of the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &visualizador, "abrir");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        restaurarTabela();
    }
    void init()
    {
        // Recordings are cleared per test function, so tabelas and tabelaAusente see only their
        // own clicks.
        visualizador.abertos.clear();
        abrir("TNotebook1_t5");
    }
    void cleanup() { fechar(); }

    void estadoAoAbrir()
    {
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        QCOMPARE(notebook->currentIndex(), 0);
        QCOMPARE(notebook->tabText(0), QStringLiteral("   \u2206σz em Massa de Solo   "));
        QVERIFY(aba->isVisible());

        const struct {
            const char* nome;
            const char* titulo;
            double x, y;
        } molduras[] = {{"Labelframe12", "Carga Pontual", 0, 0},
                        {"Labelframe13", "Área Retangular Uniformemente Carregada", 0.333, 0},
                        {"Labelframe14", "Área Circular Uniformemente Carregada", 0.666, 0},
                        {"Labelframe15", "Linha Infinita de Carga", 0, 0.5},
                        {"Labelframe16", "Faixa Infinita de Carga Vertical Uniforme", 0.333, 0.5},
                        {"Labelframe17", "Faixa Infinita de Carga Vertical Crescente", 0.666, 0.5}};
        // Frame positions are fractions of the tab's size, rounded as qRound does. For example, a
        // frame at 0.333 on a 900-pixel-wide tab must be at x = 300.
        for (const auto& m : molduras) {
            auto* f = w<widgets::MolduraRotulo>(QString::fromLatin1(m.nome));
            QCOMPARE(f->titulo(), QString::fromUtf8(m.titulo));
            QCOMPARE(f->larguraBorda(), 6);
            QCOMPARE(f->x(), qRound(m.x * aba->width()));
            QCOMPARE(f->y(), qRound(m.y * aba->height()));
            // Read-outs sit against the frame's whole area, groove included.
            auto* leitura = f->findChild<widgets::Mostrador*>();
            // The read-out's position is a fraction of the frame's full size, not of its inner
            // area.
            QCOMPARE(leitura->x(), qRound(0.5 * f->width()));
            QCOMPARE(leitura->y(), qRound(0.825 * f->height()));
            QVERIFY(leitura->text().isEmpty());
            QCOMPARE(leitura->alignment(), Qt::AlignCenter);
        }
        for (const Caso& c : kCasos) {
            for (const QString& nome : c.entradas) {
                QVERIFY(entrada(nome)->isEnabled());
                QVERIFY(entrada(nome)->text().isEmpty());
            }
            QCOMPARE(w<QPushButton>(QString::fromLatin1(c.botao))->text(), QStringLiteral("Calcular"));
        }
        // The pictures Label5 to Label10 must have loaded.
        for (int k = 5; k <= 10; ++k)
            QVERIFY(!w<widgets::RotuloImagem>(QStringLiteral("Label%1").arg(k))->pixmap().isNull());
        QCOMPARE(w<QLabel>(QStringLiteral("Label43"))->text(), QStringLiteral("Ângulo α"));
        QCOMPARE(w<QLabel>(QStringLiteral("Label60"))->text(), QStringLiteral("Ângulo δ"));
        QCOMPARE(w<QLabel>(QStringLiteral("Label19"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w<QLabel>(QStringLiteral("Label11"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // Expected read-outs have four decimals. For a point load of 100 at depth 2 straight below it,
    // 3·100/(2π·4) ≈ 11.9366. Negating z negates the result.
    void exemplos_data()
    {
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("pontual") << kPontual << QStringList{"100", "0", "0", "2"} << "11.9366";
        QTest::newRow("pontual acima") << kPontual << QStringList{"100", "0", "0", "-2"} << "-11.9366";
        QTest::newRow("retângulo canto") << kRetangulo << QStringList{"100", "0", "0", "2", "2", "2"} << "17.5221";
        QTest::newRow("retângulo centro") << kRetangulo << QStringList{"100", "1", "1", "2", "2", "2"} << "33.6108";
        QTest::newRow("retângulo ao lado") << kRetangulo << QStringList{"100", "3", "1", "2", "2", "2"} << "9.4660";
        QTest::newRow("retângulo z<0") << kRetangulo << QStringList{"100", "3", "1", "-2", "2", "2"} << "9.4660";
        QTest::newRow("círculo") << kCirculo << QStringList{"100", "0.2", "0.1"} << "30.0000";
        QTest::newRow("linha vertical") << kLinha << QStringList{"100", "0", "1", "2"} << "20.3718";
        QTest::newRow("linha 30 graus") << kLinha << QStringList{"100", "30", "1", "2"} << "22.7355";
        QTest::newRow("faixa centro") << kFaixa << QStringList{"100", "2", "0", "1"} << "81.8310";
        QTest::newRow("faixa fora") << kFaixa << QStringList{"100", "2", "-2", "1"} << "8.3922";
        QTest::newRow("faixa dentro") << kFaixa << QStringList{"100", "2", "0.5", "1"} << "73.4653";
        QTest::newRow("faixa superfície dentro") << kFaixa << QStringList{"100", "2", "-0.5", "0"} << "100.0000";
        QTest::newRow("faixa superfície fora") << kFaixa << QStringList{"100", "2", "2", "0"} << "0.0000";
        QTest::newRow("faixa sob a borda") << kFaixa << QStringList{"100", "2", "1", "1"} << "47.9740";
        QTest::newRow("faixa sob a outra borda") << kFaixa << QStringList{"100", "2", "-1", "1"} << "47.9740";
        QTest::newRow("faixa sob a borda, fundo") << kFaixa << QStringList{"100", "2", "1", "2"} << "40.9155";
        QTest::newRow("faixa larga sob a borda") << kFaixa << QStringList{"80", "3", "-1.5", "0.75"} << "39.7534";
        QTest::newRow("faixa larga sob a outra borda") << kFaixa << QStringList{"80", "3", "1.5", "6"} << "21.9926";
        QTest::newRow("crescente") << kCrescente << QStringList{"100", "1", "2", "1.0", "0.5"} << "2.5231";
        QTest::newRow("crescente α<0") << kCrescente << QStringList{"100", "1", "2", "-1.0", "0.5"} << "2.5231";
    }
    // Each worked example typed into its frame; the other read-outs stay empty and
    // nothing is reported.
    void exemplos()
    {
        // The stderr capture covers the whole typing and calculation, so any message fails the
        // comparison below.
        QFETCH(Caso, caso);
        QFETCH(QStringList, textos);
        QFETCH(QString, esperado);
        CapturaSaida erro(std::cerr);
        calcular(caso, textos);
        QStringList esperadas;
        for (const Caso& c : kCasos)
            esperadas << (c.botao == caso.botao ? esperado : QString());
        QCOMPARE(todasAsLeituras(), esperadas);
        QCOMPARE(erro.str(), QString());
        for (int i = 0; i < caso.entradas.size(); ++i)
            QCOMPARE(entrada(caso.entradas[i])->text(), textos[i]);
    }

    // Each row has a valid set that produces a read-out and an invalid set that must stop the
    // calculation.
    void paradas_data()
    {
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<QStringList>("validos");
        QTest::addColumn<QStringList>("invalidos");
        QTest::newRow("pontual na origem") << kPontual << QStringList{"100", "0", "0", "2"}
                                           << QStringList{"100", "0", "0", "0"};
        QTest::newRow("retângulo z=0") << kRetangulo << QStringList{"100", "1", "1", "2", "2", "2"}
                                       << QStringList{"100", "1", "1", "0", "2", "2"};
        QTest::newRow("círculo com vírgula") << kCirculo << QStringList{"100", "0.2", "0.1"}
                                             << QStringList{"100", "0,2", "0.1"};
        QTest::newRow("círculo vazio") << kCirculo << QStringList{"100", "0.2", "0.1"}
                                       << QStringList{"100", "0.2", ""};
        QTest::newRow("círculo estouro") << kCirculo << QStringList{"100", "0.2", "0.1"}
                                         << QStringList{"1e300", "1e300", "1e300"};
        QTest::newRow("linha na origem") << kLinha << QStringList{"100", "0", "1", "2"}
                                         << QStringList{"100", "30", "0", "0"};
        QTest::newRow("faixa na borda carregada") << kFaixa << QStringList{"100", "2", "0", "1"}
                                                  << QStringList{"100", "2", "1", "0"};
        QTest::newRow("faixa na outra borda carregada") << kFaixa << QStringList{"100", "2", "0", "1"}
                                                        << QStringList{"100", "2", "-1", "0"};
        QTest::newRow("crescente B=0") << kCrescente << QStringList{"100", "1", "2", "1", "0.5"}
                                       << QStringList{"100", "1", "0", "1", "0.5"};
        QTest::newRow("crescente palavra") << kCrescente << QStringList{"100", "1", "2", "1", "0.5"}
                                           << QStringList{"100", "um", "2", "1", "0.5"};
    }
    // A calculation that stops keeps the previous read-out and every entry as typed,
    // reports one line on stderr, and leaves the tab usable.
    void paradas()
    {
        QFETCH(Caso, caso);
        QFETCH(QStringList, validos);
        QFETCH(QStringList, invalidos);
        // The valid press first gives the frame a non-empty read-out, so "kept" is meaningful.
        calcular(caso, validos);
        const QString antes = leitura(caso);
        QVERIFY(!antes.isEmpty());
        {
            CapturaSaida erro(std::cerr);
            calcular(caso, invalidos);
            // Exactly one line, and it must name the frame's button.
            QCOMPARE(erro.str().count(QLatin1Char('\n')), 1);
            QVERIFY2(erro.str().contains(QString::fromLatin1(caso.botao)), qPrintable(erro.str()));
        }
        QCOMPARE(leitura(caso), antes);
        for (int i = 0; i < caso.entradas.size(); ++i) {
            QCOMPARE(entrada(caso.entradas[i])->text(), invalidos[i]);
            QVERIFY(entrada(caso.entradas[i])->isEnabled());
        }
        // After the stop, the same valid values reproduce the earlier read-out, so the tab still
        // works.
        calcular(caso, validos);
        QCOMPARE(leitura(caso), antes);
    }

    // The frames are independent: each button reads only its own entries.
    void framesIndependentes()
    {
        calcular(kPontual, {"100", "0", "0", "2"});
        calcular(kCirculo, {"100", "0.2", "0.1"});
        // Emptying the point-load entries does not touch the circle's read-out.
        calcular(kPontual, {"", "", "", ""});
        QCOMPARE(todasAsLeituras(), (QStringList{"11.9366", "", "30.0000", "", "", ""}));
        for (const Caso& c : kCasos)
            for (const QString& nome : c.entradas)
                QVERIFY(entrada(nome)->isEnabled());
    }

    // "Ver Tabela" hands the table picture to the desktop's viewer; the buttons lie
    // over the left part of the captions "A" and "B", whose letters stay visible.
    void tabelas()
    {
        auto* botaoA = w<QPushButton>(QStringLiteral("tabelaA"));
        auto* botaoB = w<QPushButton>(QStringLiteral("tabelaB"));
        QCOMPARE(botaoA->text(), QStringLiteral("Ver Tabela"));
        for (auto [botao, legenda] : {std::pair{botaoA, "Label29"}, std::pair{botaoB, "Label30"}}) {
            QLabel* l = w<QLabel>(QString::fromLatin1(legenda));
            QWidget* moldura = l->parentWidget();
            // A point 5 pixels in from the caption's left edge, at mid-height, must hit the
            // button.
            const QPoint esquerda = l->geometry().topLeft() + QPoint(5, l->height() / 2);
            QCOMPARE(moldura->childAt(esquerda), botao);
            // The button ends left of where the caption's text begins, measured back from the
            // label's right edge by the text's width.
            QVERIFY(botao->geometry().right() < l->geometry().right() - l->fontMetrics().horizontalAdvance(l->text()));
        }
        // Three clicks give three recorded URLs in click order, A twice. Repeats are not merged.
        QTest::mouseClick(botaoA, Qt::LeftButton);
        QTest::mouseClick(botaoB, Qt::LeftButton);
        QTest::mouseClick(botaoA, Qt::LeftButton);
        QCOMPARE(visualizador.abertos,
                 (QList<QUrl>{QUrl::fromLocalFile(tabelaA()),
                              QUrl::fromLocalFile(resource_path(QStringLiteral("tabcoefB.png"))),
                              QUrl::fromLocalFile(tabelaA())}));
        QVERIFY(!QImage(tabelaA()).isNull());
    }

    void tabelaAusente()
    {
        // Renames the picture away so the click finds no file.
        QVERIFY(QFile::rename(tabelaA(), tabelaA() + QStringLiteral(".bak")));
        CapturaSaida erro(std::cerr);
        QTest::mouseClick(w<QPushButton>(QStringLiteral("tabelaA")), Qt::LeftButton);
        // Restored before any check. A failing QVERIFY returns early and would otherwise leave the
        // picture missing.
        restaurarTabela();
        QVERIFY(visualizador.abertos.isEmpty());
        QVERIFY2(erro.str().contains(QStringLiteral("tabelaA")), qPrintable(erro.str()));
        QCOMPARE(erro.str().count(QLatin1Char('\n')), 1);
        // A missing table changes no read-out.
        QCOMPARE(todasAsLeituras(), QStringList(6, QString()));
    }
};

// moc output for the Q_OBJECT classes in this file is included below so they link.
QTEST_MAIN(AbaAcrescimoTest)
#include "aba_acrescimo_test.moc"
