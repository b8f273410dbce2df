/*
 * A Qt Test suite that drives the real root window as the user does. init builds a fresh 1920×1080
 * root, and cleanup deletes it, so no window state carries from one test to the next. Each test
 * clicks a launcher button, then reaches the discipline frame "frame_principal" and its notebook
 * "TNotebook1" by object name. The tests check the tab sets and their order, switching disciplines
 * through "Voltar", a tab built on first selection, the "Sobre" contents, and the manual button.
 */
#include "mecanica/MecanicaDosSolidos.hpp"
#include "mecanica/abas/AbaSobre.hpp"
#include "mecanica/MecanicaDosSolos.hpp"
#include "app/launcher/Quarvel.hpp"
#include "shell/resource_path.hpp"

#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Opens both mechanics disciplines from the launcher, as the user does.
class JanelaMecanicaTest : public QObject {
    Q_OBJECT

private:
    QWidget* raiz = nullptr;

    // FindDirectChildrenOnly takes only the discipline frame under the root, not the thermal
    // page's own "frame_principal" nested inside it.
    QWidget* moldura() { return raiz->findChild<QWidget*>(QStringLiteral("frame_principal"), Qt::FindDirectChildrenOnly); }
    QTabWidget* notebook() { return moldura()->findChild<QTabWidget*>(QStringLiteral("TNotebook1")); }
    // The click opens the discipline synchronously, so the frame must be findable right after it.
    void abrir(const char* botao)
    {
        raiz->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
        QVERIFY(moldura());
    }
    void voltar()
    {
        moldura()->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
        // Runs pending deferred deletions so that a frame scheduled for deletion is really gone
        // before the next moldura() lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList titulos()
    {
        QStringList t;
        for (int i = 0; i < notebook()->count(); ++i)
            t << notebook()->tabText(i);
        return t;
    }

private slots:
    void initTestCase() { shell::prepararAplicacao(); }
    void init()
    {
        raiz = shell::construirRaiz(QSize(1920, 1080));
        raiz->show();
    }
    void cleanup()
    {
        delete raiz;
        raiz = nullptr;
    }

    void conjuntosDeAbas_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QStringList>("frames");
        // Titles and frame names run in notebook order, so t4 (Normal) comes second. The thermal
        // tab has no TNotebook1_* frame, so its name is empty and the loop skips it.
        QTest::newRow("solidos") << "botao_mec_solidos"
                                 << QStringList{"   CG&&MI   ", "   Esforço Normal em Eixos E.I.   ",
                                                "   Círculo de Mohr EP   ", "   Círculo de Mohr EGT   ",
                                                "   Torção em Eixos E.I.   ", "Deformação térmica", " Sobre "}
                                 << QStringList{"TNotebook1_t0", "TNotebook1_t4", "TNotebook1_t1",
                                                "TNotebook1_t2", "TNotebook1_t3", "", "TNotebook1_t9"};
        QTest::newRow("solos") << "botao_mec_solos"
                               << QStringList{QStringLiteral("   \u2206σz em Massa de Solo   "),
                                              "   Curva de Compactação   ", " Diagrama de Tensões Efetivas ",
                                              " Adensamento ", " Sobre "}
                               << QStringList{"TNotebook1_t5", "TNotebook1_t6", "TNotebook1_t7",
                                              "TNotebook1_t8", "TNotebook1_t9"};
    }

    void conjuntosDeAbas()
    {
        QFETCH(QString, botao);
        QFETCH(QStringList, titulos);
        QFETCH(QStringList, frames);
        abrir(botao.toLatin1().constData());
        QCOMPARE(this->titulos(), titulos);
        QCOMPARE(notebook()->currentIndex(), 0);
        // The notebook must sit inside the widget named "tela".
        QVERIFY(notebook()->parentWidget()->objectName() == QStringLiteral("tela"));
        for (int i = 0; i < frames.size(); ++i) {
            if (frames[i].isEmpty())
                continue;
            QWidget* frame = notebook()->widget(i)->findChild<QWidget*>(frames[i]);
            QVERIFY2(frame, qPrintable(frames[i]));
            // Each frame must carry the grey window colour, given by value.
            QCOMPARE(frame->palette().color(QPalette::Window), QColor(0xd9, 0xd9, 0xd9));
        }
        // The tabs of the other discipline are not built at all.
        const QStringList todas{"TNotebook1_t0", "TNotebook1_t1", "TNotebook1_t2", "TNotebook1_t3",
                                "TNotebook1_t4", "TNotebook1_t5", "TNotebook1_t6", "TNotebook1_t7",
                                "TNotebook1_t8", "TNotebook1_t9"};
        // Here findChild searches recursively. Each of the ten names must exist exactly when this
        // row lists it. In the "solos" row, t0–t4 must be absent and t5–t9 present.
        for (const QString& nome : todas)
            QCOMPARE(moldura()->findChild<QWidget*>(nome) != nullptr, frames.contains(nome));
    }

    // "Voltar" from one discipline, then the other: the other tab set, with empty inputs.
    void voltarETrocarDeDisciplina()
    {
        abrir("botao_mec_solidos");
        // Seven tabs: five solid-mechanics tabs, the thermal tab and "Sobre". Five for soils: four
        // tabs plus "Sobre".
        QCOMPARE(notebook()->count(), 7);
        voltar();
        QVERIFY(!moldura());
        abrir("botao_mec_solos");
        QCOMPARE(notebook()->count(), 5);
        QCOMPARE(notebook()->tabText(0), QStringLiteral("   \u2206σz em Massa de Solo   "));
        voltar();
        abrir("botao_mec_solidos");
        // One discipline frame (the thermal page's own frame_principal lies inside it).
        QCOMPARE(raiz->findChildren<QWidget*>(QStringLiteral("frame_principal"), Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(notebook()->tabText(0), QStringLiteral("   CG&&MI   "));
    }

    // A tab built when first selected shows whole at once, and the keyboard meets its
    // inputs, then "Calcular", then the results, as on a page built at opening.
    void abaConstruidaAoSelecionar()
    {
        abrir("botao_mec_solidos");
        // The window has to be active for keyboard focus and the key clicks below to reach it.
        raiz->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(raiz));
        // Index 5 is the thermal tab, which is built on first selection. setCurrentIndex emits
        // currentChanged at once, so the entries must already exist and be visible before any
        // event processing.
        notebook()->setCurrentIndex(5);
        QWidget* pagina = notebook()->widget(5);
        const QStringList entradas{"entry_ti",   "entry_tf",          "entry_folga", "entry_comprimentos",
                                   "entry_area", "entry_modulo_E", "entry_coef"};
        // Before any turn of the event loop, that is, before the page's first paint.
        for (const QString& nome : entradas)
            QVERIFY2(pagina->findChild<QLineEdit*>(nome)->isVisible(), qPrintable(nome));
        QCoreApplication::processEvents();

        notebook()->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList paradas;
        // At most 20 Tab presses, stopping once focus reaches "text_resultados". On the first pass
        // value(-1) returns an empty string, so the loop starts.
        for (int i = 0; i < 20 && paradas.value(paradas.size() - 1) != QStringLiteral("text_resultados"); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            paradas << QApplication::focusWidget()->objectName();
        }
        // Expected focus order: the seven inputs in form order, then the button, then the results.
        const QStringList esperadas = entradas + QStringList{"botao_calcular", "text_resultados"};
        QCOMPARE(paradas, esperadas);
    }

    void abaSobre()
    {
        abrir("botao_mec_solos");
        QWidget* aba = moldura()->findChild<QWidget*>(QStringLiteral("TNotebook1_t9"));
        // The last tab is "Sobre". Selecting it builds its contents.
        notebook()->setCurrentIndex(notebook()->count() - 1);
        // Waiting for exposure gives the tab its real size before positions are compared with its
        // width and height.
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
        for (const char* nome : {"Label68", "Label70"}) {
            auto* l = aba->findChild<QLabel*>(QString::fromLatin1(nome));
            QVERIFY(l);
            // A null pixmap would mean the image file could not be read.
            QVERIFY2(!l->pixmap().isNull(), nome);
            QCOMPARE(l->alignment(), Qt::AlignCenter);
        }
        auto* desenvolvedores = aba->findChild<QLabel*>(QStringLiteral("Label72"));
        QCOMPARE(desenvolvedores->text(), QStringLiteral("DESENVOLVEDORES"));
        // Placed by relative position: x 0.1, y 0.55, width 0.8 of the tab.
        QCOMPARE(desenvolvedores->x(), qRound(0.1 * aba->width()));
        QCOMPARE(desenvolvedores->y(), qRound(0.55 * aba->height()));
        for (const char* nome : {"Label69", "Label71", "Label73", "Label74"})
            QVERIFY(!aba->findChild<QLabel*>(QString::fromLatin1(nome))->text().isEmpty());

        auto* manual = aba->findChild<QPushButton*>(QStringLiteral("manual"));
        QCOMPARE(manual->text(), QStringLiteral("Acessar Manual do Quarvel"));
        QCOMPARE(manual->palette().color(QPalette::Button), QColor(0xce, 0xbe, 0xd4));
    }

    // The manual is not shipped: the button changes nothing on screen.
    void manualAusenteNaoMudaNada()
    {
        // A precondition: the test is meaningful only while the manual file is absent.
        QVERIFY(!QFile::exists(resource_path(QStringLiteral("ManualQuarvel.pdf"))));
        abrir("botao_mec_solidos");
        // Index 6 is "Sobre" in the solid-mechanics set.
        notebook()->setCurrentIndex(6);
        // The window count and the active window are recorded so the click can be shown to change
        // neither.
        const QWidget* ativa = QApplication::activeWindow();
        const auto janelas = QApplication::topLevelWidgets().size();
        auto* manual = moldura()->findChild<QPushButton*>(QStringLiteral("manual"));
        QTest::mouseClick(manual, Qt::LeftButton);
        QCOMPARE(QApplication::topLevelWidgets().size(), janelas);
        QCOMPARE(QApplication::activeWindow(), ativa);
        QCOMPARE(notebook()->currentIndex(), 6);
        QVERIFY(moldura()->isVisible());
    }
};

QTEST_MAIN(JanelaMecanicaTest)
#include "janela_test.moc"
