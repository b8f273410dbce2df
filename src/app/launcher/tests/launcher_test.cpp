/*
 * Checks the launcher that construirRaiz builds: the root window's title, size, position, palette
 * and icon; each button's name, text and geometry for several screen sizes; that each button opens
 * a discipline frame which "Voltar" removes; the button font after a first visit; fresh pages on
 * reopening; the plot windows' icon; and resource paths. initTestCase prepares the application
 * once. Before each test function, init builds a new root window for a 1920x1080 screen, and
 * cleanup deletes it afterwards.
 */
#include "app/launcher/Quarvel.hpp"
#include "shell/plot/janela.hpp"
#include "shell/resource_path.hpp"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

class LauncherTest : public QObject {
    Q_OBJECT

private:
    QWidget* raiz = nullptr;

    QPushButton* botao(const char* nome) { return raiz->findChild<QPushButton*>(QString::fromLatin1(nome)); }

    // Only a direct child counts, which is the discipline window placed over the root and not a
    // page inside it. It returns null once the deletion that "Voltar" triggers has been processed.
    QWidget* moldura()
    {
        return raiz->findChild<QWidget*>(QStringLiteral("frame_principal"), Qt::FindDirectChildrenOnly);
    }

    // Delivers pending deferred deletions now, so a frame removed by "Voltar" is gone before the
    // next lookup; without this, moldura() would still find it.
    void processarDestruicoes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    // A fixed screen size, not the real one, so the button geometries expected below hold on any
    // machine.
    void init() { raiz = shell::construirRaiz(QSize(1920, 1080)); }

    void cleanup()
    {
        delete raiz;
        raiz = nullptr;
    }

    void janelaRaiz()
    {
        QCOMPARE(raiz->windowTitle(), QStringLiteral("Quarvel"));
        // These fixed values are expected even though construirRaiz was given a 1920x1080 screen.
        QCOMPARE(raiz->size(), QSize(1342, 959));
        QCOMPARE(raiz->pos(), QPoint(173, 14));
        QCOMPARE(raiz->palette().color(QPalette::Window), QColor(0xd9, 0xd9, 0xd9));
        QVERIFY(!raiz->windowIcon().isNull());
    }

    void botoesDoLauncher_data()
    {
        QTest::addColumn<QSize>("tela");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QRect>("retangulo");
        const QSize hd(1920, 1080), alta(2560, 1440);
        QTest::newRow("solidos 1080") << hd << "botao_mec_solidos" << "Mecânica dos Sólidos" << QRect(0, 0, 480, 270);
        QTest::newRow("solos 1080") << hd << "botao_mec_solos" << "Mecânica dos Solos" << QRect(480, 0, 480, 270);
        QTest::newRow("materiais 1080") << hd << "botao_materiais" << "Materiais de Construção" << QRect(0, 270, 480, 270);
        QTest::newRow("madeira 1080") << hd << "botao_madeira" << "Estruturas de Madeira" << QRect(480, 270, 480, 270);
        QTest::newRow("cn 1080") << hd << "botao_cn" << "Cálculo Numérico" << QRect(0, 540, 480, 270);
        // Buttons follow the screen, not the window: here the last one reaches past its bottom.
        QTest::newRow("cn 1440") << alta << "botao_cn" << "Cálculo Numérico" << QRect(0, 720, 640, 360);
        // 1366/4 truncates to 341 and 769/4 to 192, so the madeira button, in cell (1,1), starts
        // at (341,192) and measures 341x192.
        QTest::newRow("odd size") << QSize(1366, 769) << "botao_madeira" << "Estruturas de Madeira" << QRect(341, 192, 341, 192);
    }

    void botoesDoLauncher()
    {
        QFETCH(QSize, tela);
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QRect, retangulo);
        // Replaces the root window built by init with one for this row's screen size; cleanup then
        // deletes this one.
        delete raiz;
        raiz = shell::construirRaiz(tela);
        QPushButton* b = raiz->findChild<QPushButton*>(nome);
        QVERIFY(b);
        QCOMPARE(b->text(), texto);
        QCOMPARE(b->geometry(), retangulo);
    }

    void cadaBotaoAbreSuaJanelaEVoltarRetorna_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("abas");
        // A tab count of -1 makes the test skip the tab-count check for that discipline.
        QTest::newRow("solidos") << "botao_mec_solidos" << -1;
        QTest::newRow("solos") << "botao_mec_solos" << -1;
        QTest::newRow("materiais") << "botao_materiais" << 1;
        QTest::newRow("madeira") << "botao_madeira" << 3;
        QTest::newRow("cn") << "botao_cn" << 10;
    }

    void cadaBotaoAbreSuaJanelaEVoltarRetorna()
    {
        QFETCH(QString, nome);
        QFETCH(int, abas);
        raiz->show();
        // The window is moved and resized away from its expected place, so the checks after the
        // click show that opening places it again.
        raiz->move(5, 5);
        raiz->resize(800, 600);
        botao(nome.toLatin1().constData())->click();

        // Re-applied at every opening; on this screen, which holds it, the frame covers
        // the window itself, not through a scroll area.
        QWidget* frame = moldura();
        QVERIFY(frame);
        QCOMPARE(raiz->size(), QSize(1342, 959));
        QCOMPARE(raiz->pos(), QPoint(173, 14));
        QCOMPARE(frame->geometry(), raiz->rect());
        QVERIFY(!raiz->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly));
        auto* voltar = frame->findChild<QPushButton*>(QStringLiteral("botao_voltar"));
        QVERIFY(voltar);
        QCOMPARE(voltar->text(), QStringLiteral("Voltar"));
        QCOMPARE(voltar->pos(), QPoint(0, 0));
        auto* notebook = frame->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        QVERIFY(notebook);
        if (abas >= 0)
            QCOMPARE(notebook->count(), abas);

        voltar->click();
        processarDestruicoes();
        QVERIFY(!moldura());
        // Seeing the launcher buttons again after "Voltar" shows the launcher is back.
        QVERIFY(botao("botao_cn")->isVisible());
    }

    void fontePadraoMudaAposAPrimeiraVisita()
    {
        botao("botao_cn")->click();
        moldura()->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
        processarDestruicoes();
        // The font is read only after one visit to a discipline and back, when Arial 10 bold is
        // expected.
        const QFont f = botao("botao_cn")->font();
        QCOMPARE(f.family(), QStringLiteral("Arial"));
        QCOMPARE(f.pointSize(), 10);
        QCOMPARE(f.weight(), QFont::Bold);
    }

    void reaberturaConstroiPaginasNovas()
    {
        botao("botao_cn")->click();
        QWidget* primeira = moldura();
        primeira->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
        processarDestruicoes();
        botao("botao_cn")->click();
        QVERIFY(moldura());
        // Pages name their own frames frame_principal too: count the window frames only.
        QCOMPARE(raiz->findChildren<QWidget*>(QStringLiteral("frame_principal"), Qt::FindDirectChildrenOnly).size(), 1);
    }

    void janelasDeGraficoLevamOIconeDoPrograma()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("quarvel"));
        // The reference icon is rendered at 32 pixels and compared pixel for pixel with the plot
        // window's icon at the same size.
        const QImage esperado = QIcon(resource_path(QStringLiteral("Icone3.ico"))).pixmap(32).toImage();
        QVERIFY(!esperado.isNull());
        auto janela = plot::JanelaGrafico::criar();
        const QIcon icone = janela->windowIcon();
        QVERIFY(!icone.isNull());
        QCOMPARE(icone.pixmap(32).toImage(), esperado);
    }

    void resourcePathFicaNaPastaDeRecursos()
    {
        const QString caminho = resource_path(QStringLiteral("error/circulo.png"));
        // The path is absolute, so the lookup does not rest on the current directory.
        QVERIFY(caminho.endsWith(QStringLiteral("/resources/error/circulo.png")));
        QVERIFY(QDir::isAbsolutePath(caminho));
        QVERIFY(QFile::exists(resource_path(QStringLiteral("Icone3.ico"))));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each test function.
QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
