// The calculator-page skeleton: names, tab titles, the place of "Calcular", the result area.
#include "shell/aplicacao.hpp"
#include "shell/estilo.hpp"
#include "shell/pagina/Criar.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

// A Qt Test class: each private slot is a test, initTestCase runs first, and variantes_data feeds
// variantes one row per kind of page.
class PaginaTest : public QObject {
    Q_OBJECT

    struct Montagem {
        // Owning the notebook through unique_ptr deletes it, and every page widget with it, when a
        // Montagem goes out of scope.
        std::unique_ptr<QTabWidget> notebook = std::make_unique<QTabWidget>();
        pagina::Esqueleto s;
        widgets::Entrada* entry = nullptr;
    };

    // Builds a page the way a page class does and shows it, so the geometries and the Tab-order
    // filter are settled before any check.
    static Montagem montar(const pagina::Variante& v, QSize tamanho = {1336, 900})
    {
        Montagem m;
        m.notebook->resize(tamanho);
        // Placeholder tabs make the notebook hold exactly indice tabs, as criarEsqueleto requires.
        for (int i = 0; i < v.indice; ++i)
            m.notebook->addTab(new QWidget, QStringLiteral("antes"));
        m.s = pagina::criarEsqueleto(m.notebook.get(), v);
        auto* legenda = pagina::legenda(QStringLiteral("Função f(x):"), m.s.conteudo);
        m.entry = new widgets::Entrada(m.s.conteudo);
        m.entry->setObjectName(QStringLiteral("entry_funcao"));
        pagina::configureEntry(m.entry);
        // configureEntry without a grid does not place the entry, so linhaDeEntrada lays it out at
        // row 0 with its caption.
        pagina::linhaDeEntrada(m.s.grade, 0, legenda, m.entry);
        m.notebook->setCurrentIndex(v.indice);
        m.notebook->show();
        // Lets posted layout requests run so the geometry checks see the final sizes.
        QCoreApplication::processEvents();
        return m;
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void variantes_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<bool>("preenche");
        QTest::addColumn<bool>("branco");
        QTest::addColumn<int>("linhas");
        // Rows cover headed and headless pages, filling and natural input frames, white results,
        // and pages without a text area. In variantes, padDados and spacers follow preenche.
        QTest::newRow("bissecao") << 1 << " Bisseção " << "Zero da função pelo método da bisseção." << false << false << 24;
        QTest::newRow("gauss") << 5 << " Eliminação gaussiana " << "Resolução de sistemas." << false << false << 15;
        QTest::newRow("ajuste") << 7 << "Ajuste polinomial" << "Ajuste polinomial." << true << false << 24;
        QTest::newRow("pilar") << 0 << "   Pilar   " << "Verificação" << false << true << 0;
        QTest::newRow("traco") << 0 << "   Traço de concreto convencional   " << "" << false << true << 0;
    }

    void variantes()
    {
        QFETCH(int, indice);
        QFETCH(QString, titulo);
        QFETCH(QString, cabecalho);
        QFETCH(bool, preenche);
        QFETCH(bool, branco);
        QFETCH(int, linhas);
        Montagem m = montar({.indice = indice, .titulo = titulo, .cabecalho = cabecalho,
                             .dados = preenche ? pagina::DisposicaoDados::Preenche : pagina::DisposicaoDados::Natural,
                             .padDados = preenche ? 30 : 0, .espacadores = !preenche,
                             .resultadoBranco = branco, .linhasTexto = linhas});
        QCOMPARE(m.notebook->tabText(indice), titulo);
        // The returned frame is the widget at indice, so the page landed in the tab it asked for.
        QCOMPARE(m.notebook->widget(indice), m.s.frame_principal);
        QWidget* f = m.s.frame_principal;
        QCOMPARE(f->objectName(), QStringLiteral("frame_principal"));
        QCOMPARE(f->findChild<QWidget*>(QStringLiteral("tela_dados")), m.s.tela_dados);
        QCOMPARE(f->findChild<QWidget*>(QStringLiteral("botao_calcular")), m.s.botao_calcular);
        QCOMPARE(m.s.tela_dados->titulo(), QStringLiteral("Dados de entrada"));
        QCOMPARE(m.s.frame_resultados->titulo(), QStringLiteral("Resultados"));
        QCOMPARE(m.s.cabecalho != nullptr, !cabecalho.isEmpty());
        QCOMPARE(m.s.frame_resultados->palette().color(QPalette::Window) == QColor(Qt::white), branco);
        QCOMPARE(m.s.text_resultados != nullptr, linhas > 0);

        // "Calcular" sits at the left edge of the page, right under the input frame, at its natural size.
        const QRect b = m.s.botao_calcular->geometry();
        const QRect d = m.s.tela_dados->geometry();
        QCOMPARE(b.left(), 3);
        // The button follows the input frame's bottom directly, plus the 30-pixel bottom padding
        // on fill pages.
        QCOMPARE(b.top(), d.bottom() + 1 + (preenche ? 30 : 0));
        QCOMPARE(b.size(), m.s.botao_calcular->sizeHint());
        QCOMPARE(m.s.botao_calcular->text(), QStringLiteral("Calcular"));
        QCOMPARE(m.s.botao_calcular->palette().color(QPalette::Button), QColor(0xa0, 0xe8, 0xaa));
        // A natural input frame is centred to within two pixels. A filling one starts at the
        // 3-pixel page margin plus padDados 30, so x = 33.
        if (!preenche)  // natural size, centred
            QVERIFY(std::abs(d.center().x() - f->width() / 2) <= 2);
        else
            QCOMPARE(d.left(), 33);

        if (linhas > 0) {
            widgets::AreaTexto* t = m.s.text_resultados;
            QCOMPARE(f->findChild<QWidget*>(QStringLiteral("text_resultados")), t);
            QCOMPARE(t->size(), t->sizeHint());
            const QFontMetrics fm(t->font());
            // The text area holds exactly linhas lines: at least linhas line spacings high, and
            // less than one more.
            QVERIFY(t->height() >= linhas * fm.lineSpacing() && t->height() < (linhas + 1) * fm.lineSpacing());
            QCOMPARE(t->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QVERIFY(!t->font().bold());
        }
    }

    void fontePropriaDasEntradas()
    {
        Montagem m = montar({.indice = 0, .titulo = "t", .cabecalho = "c", .espacadores = true});
        // The skeleton's aplicarFontePadrao makes the application font bold, while entries keep
        // their own face, which is not bold.
        QVERIFY(QApplication::font().bold());  // the skeleton set the application font
        QVERIFY(!m.entry->font().bold());
        QCOMPARE(m.entry->font().family(), estilo::faceEntrada().family());
        QCOMPARE(m.entry->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Typing checks that the entry keeps characters like * and spaces unchanged.
        QTest::keyClicks(m.entry, QStringLiteral("x**2 - 2"));
        QCOMPARE(m.entry->text(), QStringLiteral("x**2 - 2"));
        // Group captions take font9; their children do not.
        auto* grupo = new widgets::MolduraRotulo(QStringLiteral("Geometria"), m.s.conteudo);
        auto* dentro = new QLabel(QStringLiteral("b"), grupo);
        pagina::configureFrameDados(grupo);
        QCOMPARE(grupo->rotuloTitulo()->font().family(), estilo::font9().family());
        // Passes when the child's family differs from font9's, or when font9's family equals the
        // application's, so the two cannot be told apart.
        QVERIFY(dentro->font().family() != estilo::font9().family() || !estilo::font9().family().compare(QApplication::font().family()));
        QCOMPARE(grupo->larguraBorda(), 3);
    }

    void olhar()
    {
        // Saves a picture only when the variable is set; otherwise the test is skipped.
        const QString destino = qEnvironmentVariable("QUARVEL_PNG_DIR");
        if (destino.isEmpty())
            QSKIP("set QUARVEL_PNG_DIR to save the picture");
        Montagem m = montar({.indice = 1, .titulo = " Bisseção ", .cabecalho = "Zero da função pelo método da bisseção.",
                             .espacadores = true, .linhasTexto = 24}, {1336, 900});
        m.entry->setText(QStringLiteral("x**3 - 9*x + 3"));
        m.s.text_resultados->escrever(QStringLiteral("  i        a          b          x        f(x)\n  1     0.0000     1.0000     0.5000    -1.3750"));
        // grab renders the whole notebook to a pixmap, which is saved as pagina.png in that
        // directory.
        QVERIFY(m.notebook->grab().save(destino + QStringLiteral("/pagina.png")));
    }
};

QTEST_MAIN(PaginaTest)
#include "pagina_test.moc"
