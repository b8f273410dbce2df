// On a screen too small for the whole root window (a 1366 x 768 laptop, 1920 x 1080 at
// 150 %, 2560 x 1600 at 200 %), the windows stay inside the screen and every control of
// every tab can be brought into view. ctest runs it on each of those screens.
#include "janelas.hpp"
#include "app/launcher/Quarvel.hpp"
#include "shell/plot/ensaio.hpp"
#include "shell/plot/janela.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

const QSize kTamanhoRaiz(1342, 959);

QRect areaDisponivel() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QRect naTela(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QScrollArea* rolagem(QWidget* raiz)
{
    return raiz->findChild<QScrollArea*>(QStringLiteral("rolagem_principal"), Qt::FindDirectChildrenOnly);
}

// The part of the screen where the root window shows its pages.
QRect vista(QWidget* raiz)
{
    const QScrollArea* area = rolagem(raiz);
    return naTela(area ? area->viewport() : raiz) & areaDisponivel();
}

// Entries, drop-down lists, check boxes, radios and buttons; the entry inside an
// editable list is the list's.
bool controle(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// As the user drags the scroll bars until the control shows whole.
void rolarAte(QScrollArea* area, const QWidget* w)
{
    const QRect r(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
    auto ajustar = [](QScrollBar* barra, int inicio, int fim, int visivel) {
        if (fim >= barra->value() + visivel)
            barra->setValue(fim + 1 - visivel);
        if (inicio < barra->value())
            barra->setValue(inicio);
    };
    ajustar(area->horizontalScrollBar(), r.left(), r.right(), area->viewport()->width());
    ajustar(area->verticalScrollBar(), r.top(), r.bottom(), area->viewport()->height());
}

// As the window system delivers a notch of the wheel at `ponto` of the window: to the
// window, which hands it to the widget under the pointer, and on to its parents while
// unused. Negative degrees turn it towards the user (the page moves up).
void rodar(QWidget* raiz, QPointF ponto, int graus)
{
    QWheelEvent e(ponto, raiz->mapToGlobal(ponto), QPoint(), QPoint(0, graus * 8), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(raiz->windowHandle())->event(&e);
}

QString descrever(const QWidget* w, const QRect& vista)
{
    const QRect r = naTela(w);
    const QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return QStringLiteral("%1 em (%2, %3) %4x%5, vista (%6, %7) %8x%9")
        .arg(nome)
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .arg(vista.x()).arg(vista.y()).arg(vista.width()).arg(vista.height());
}

}  // namespace

class TelaPequenaTest : public QObject {
    Q_OBJECT

private:
    QWidget* raiz = nullptr;

    QWidget* foco() { return QApplication::focusWidget(); }

private slots:
    void initTestCase()
    {
        shell::prepararAplicacao();
        QVERIFY2(areaDisponivel().width() < kTamanhoRaiz.width() || areaDisponivel().height() < kTamanhoRaiz.height(),
                 "this test runs on a screen smaller than the root window");
        raiz = shell::construirRaiz();
        QVERIFY(mostrarAtiva(raiz));
    }

    void cleanupTestCase() { delete raiz; }

    void cleanup() { fecharJanelas(raiz); }

    // Moved or resized, the window comes back at every opening inside the screen, as
    // large as the screen lets it show the pages; the pages keep their own size. The
    // launcher's buttons stay a quarter of the screen.
    void janelaRaizDentroDaTela()
    {
        const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
        const QSize celula(tela.width() / 4, tela.height() / 4);
        QCOMPARE(raiz->findChild<QPushButton*>(QStringLiteral("botao_madeira"))->geometry(),
                 QRect(QPoint(celula.width(), celula.height()), celula));
        for (const QString& botao : kBotoesDisciplinas) {
            raiz->move(300, 200);
            raiz->resize(kTamanhoRaiz);
            QWidget* moldura = abrirDisciplina(raiz, botao);
            QVERIFY(moldura);
            const QRect janela = raiz->frameGeometry();
            QVERIFY2(areaDisponivel().contains(janela), qPrintable(botao));
            QCOMPARE(moldura->size(), kTamanhoRaiz);
            QScrollArea* area = rolagem(raiz);
            QVERIFY2(area, qPrintable(botao));
            QCOMPARE(janela.height(), areaDisponivel().height());
            QVERIFY2(janela.width() == areaDisponivel().width() || !area->horizontalScrollBar()->isVisible(),
                     qPrintable(botao));
            fecharDisciplina(moldura);
            QVERIFY(!rolagem(raiz) || rolagem(raiz)->isHidden());
        }
    }

    // Every visible, enabled control of every tab, taking the focus as Tab gives it or
    // scrolled to by the scroll bars when it takes none, then lies whole in view.
    void todoControleAlcancavel_data()
    {
        QTest::addColumn<QString>("botao");
        for (const QString& b : kBotoesDisciplinas)
            QTest::newRow(qPrintable(b)) << b;
    }

    void todoControleAlcancavel()
    {
        QFETCH(QString, botao);
        QWidget* moldura = abrirDisciplina(raiz, botao);
        QTabWidget* notebook = notebookDe(moldura);
        QScrollArea* area = rolagem(raiz);
        QStringList fora;
        int vistos = 0;
        for (int i = 0; i < notebook->count(); ++i) {
            if (!notebook->isTabVisible(i))
                continue;
            QWidget* pagina = selecionarAba(notebook, i);
            for (QWidget* w : pagina->findChildren<QWidget*>()) {
                if (!w->isVisible() || !w->isEnabled() || !controle(w))
                    continue;
                ++vistos;
                if (w->focusPolicy() & Qt::TabFocus) {
                    w->setFocus(Qt::TabFocusReason);
                    if (!w->hasFocus())
                        fora << notebook->tabText(i).trimmed() + QStringLiteral(": sem foco: ") + w->objectName();
                } else if (area) {
                    rolarAte(area, w);
                }
                if (!vista(raiz).contains(naTela(w)))
                    fora << notebook->tabText(i).trimmed() + QStringLiteral(": ") + descrever(w, vista(raiz));
            }
        }
        QVERIFY(vistos > 0);
        QVERIFY2(fora.isEmpty(), qPrintable(QStringLiteral("%1 de %2 controles fora de vista:\n").arg(fora.size()).arg(vistos)
                                            + fora.join(QLatin1Char('\n'))));
    }

    // Tab keys through CG&MI, the longest tab, from the tab bar and back: every stop shows.
    void tabMostraCadaParada()
    {
        QWidget* moldura = abrirDisciplina(raiz, QStringLiteral("botao_mec_solidos"));
        QTabWidget* notebook = notebookDe(moldura);
        QWidget* pagina = selecionarAba(notebook, 0);
        notebook->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList fora;
        int paradas = 0;
        for (; paradas < 1000; ++paradas) {
            QTest::keyClick(foco(), Qt::Key_Tab);
            if (foco() == notebook->tabBar() || !pagina->isAncestorOf(foco()))
                break;
            if (!vista(raiz).contains(naTela(foco())))
                fora << descrever(foco(), vista(raiz));
        }
        QVERIFY(paradas > 100);
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('\n'))));
    }

    // The wheel over the middle of CG&MI scrolls the window, one way and back.
    void rodaRolaAJanela()
    {
        QWidget* moldura = abrirDisciplina(raiz, QStringLiteral("botao_mec_solidos"));
        QWidget* pagina = selecionarAba(notebookDe(moldura), 0);
        QScrollArea* area = rolagem(raiz);
        QVERIFY(area);
        QScrollBar* barra = area->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        barra->setValue(0);
        const QWidget* v = area->viewport();
        const QPointF meio = v->mapTo(raiz, QPointF(v->width() / 2.0, v->height() / 2.0));
        rodar(raiz, meio, -15);
        QVERIFY(barra->value() > 0);
        QVERIFY(moldura->mapTo(raiz, QPoint(0, 0)).y() < 0);
        rodar(raiz, meio, 15);
        QCOMPARE(barra->value(), 0);
    }

    // The wheel over a figure embedded in a page scrolls the page, as it does over the
    // rest of the page; the figure's view stays as it was.
    void rodaSobreFiguraRolaAPagina_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QStringList>("campos");  // "entry=text"
        QTest::addColumn<QString>("calcular");
        QTest::newRow("Círculo de Mohr EP") << "botao_mec_solidos" << "TNotebook1_t1" << "Canvas1"
                                            << QStringList{"u6=100", "u7=50", "u8=30"} << "calcular2";
        QTest::newRow("Curva de Compactação")
            << "botao_mec_solos" << "TNotebook1_t6" << "Canvas5"
            << QStringList{"teor1=10",   "teor2=12",   "teor3=14",   "teor4=16",   "teor5=18",
                           "meas1=1.60", "meas2=1.70", "meas3=1.75", "meas4=1.72", "meas5=1.62"}
            << "calcular13";
    }

    void rodaSobreFiguraRolaAPagina()
    {
        QFETCH(QString, botao);
        QFETCH(QString, aba);
        QFETCH(QString, canvas);
        QFETCH(QStringList, campos);
        QFETCH(QString, calcular);
        QWidget* moldura = abrirDisciplina(raiz, botao);
        QTabWidget* notebook = notebookDe(moldura);
        QWidget* pagina = moldura->findChild<QWidget*>(aba);
        QVERIFY(pagina);
        for (int i = 0; i < notebook->count(); ++i)
            if (notebook->widget(i) == pagina || notebook->widget(i)->isAncestorOf(pagina))
                selecionarAba(notebook, i);
        for (const QString& campo : campos) {
            auto* e = pagina->findChild<QLineEdit*>(campo.section(QLatin1Char('='), 0, 0));
            QVERIFY2(e, qPrintable(campo));
            e->clear();
            QTest::keyClicks(e, campo.section(QLatin1Char('='), 1));
        }
        pagina->findChild<QPushButton*>(calcular)->click();
        QCoreApplication::processEvents();
        plot::Figura* figura = plot::ensaio::figuraVisivel(pagina->findChild<QWidget*>(canvas));
        QVERIFY(figura);

        // The figure's top brought into view, then a notch that has room to scroll the
        // page, over the middle of the figure's part in view.
        QScrollArea* area = rolagem(raiz);
        QVERIFY(area);
        rolarAte(area, figura);
        const QRect naRaiz(figura->mapTo(raiz, QPoint(0, 0)), figura->size());
        const QRect emVista = naRaiz & QRect(area->viewport()->mapTo(raiz, QPoint(0, 0)), area->viewport()->size());
        QVERIFY(!emVista.isEmpty());
        const QPoint ponto = emVista.center();
        QVERIFY(figura->isAncestorOf(raiz->childAt(ponto)));
        QScrollBar* barra = area->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        const bool paraBaixo = barra->value() < barra->maximum();
        const int antes = barra->value();
        auto vista = [&] {
            QList<std::pair<double, double>> faixas;
            for (const plot::ensaio::Painel& p : plot::ensaio::ler(*figura).paineis)
                faixas << p.xlim << p.ylim;
            return faixas;
        };
        const auto vistaAntes = vista();

        rodar(raiz, ponto, paraBaixo ? -15 : 15);
        QVERIFY2(paraBaixo ? barra->value() > antes : barra->value() < antes,
                 qPrintable(QStringLiteral("a barra ficou em %1").arg(barra->value())));
        QCOMPARE(vista(), vistaAntes);
    }

    // A plot window larger than the screen shows whole inside it, its figure smaller.
    void janelaDeGraficoDentroDaTela()
    {
        auto* janela = plot::JanelaGrafico::mostrar(plot::JanelaGrafico::criar(16, 9));
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        QVERIFY2(areaDisponivel().contains(janela->frameGeometry()), qPrintable(descrever(janela, areaDisponivel())));
    }
};

QTEST_MAIN(TelaPequenaTest)
#include "tela_pequena_test.moc"
