// Program-wide rebuild walk: each opening of a discipline builds the same window.
#include "janelas.hpp"
#include "app/launcher/Quarvel.hpp"

#include <QApplication>
#include <QMap>
#include <QTest>

namespace {

// A widget's place in its window: per level its name (or class) and its index among
// its siblings, both fixed by the order of creation.
QString caminho(const QWidget* w, const QWidget* topo)
{
    // Walks up from w towards topo, prepending each level so the path reads from topo's child down
    // to w. If topo is not an ancestor, the walk runs to the top-level widget.
    QStringList partes;
    for (const QWidget* o = w; o && o != topo; o = o->parentWidget()) {
        const QString n = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
        // children() counts every QObject child, layouts included, in creation order. The same
        // build order therefore gives the same index on every opening, and a widget without a
        // parent gets 0.
        const int indice = o->parentWidget() ? o->parentWidget()->children().indexOf(const_cast<QWidget*>(o)) : 0;
        partes.prepend(QStringLiteral("%1@%2").arg(n).arg(indice));
    }
    return partes.join(QLatin1Char('/'));
}

// Geometry and visibility of every widget of every shown tab, each tab laid out
// while it is the current one.
QMap<QString, QString> retrato(QWidget* moldura)
{
    QMap<QString, QString> r;
    QTabWidget* notebook = notebookDe(moldura);
    // Hidden tabs are skipped, so only the tabs a user can reach are compared.
    for (int i = 0; i < notebook->count(); ++i) {
        if (!notebook->isTabVisible(i))
            continue;
        // Geometry is read only after the tab is made current, so each page is measured as it is
        // laid out while shown.
        QWidget* pagina = selecionarAba(notebook, i);
        for (QWidget* w : pagina->findChildren<QWidget*>()) {
            const QRect g = w->geometry();
            const QRect c = w->contentsRect();
            // The tab index in front keeps equal paths on different tabs apart. Within a page, the
            // name@index steps make each key unique.
            r.insert(QString::number(i) + QLatin1Char('/') + caminho(w, pagina),
                     QStringLiteral("%1,%2 %3x%4 dentro %5,%6 %7x%8%9")
                         .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                         .arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height())
                         .arg(w->isVisible() ? QString() : QStringLiteral(" oculto")));
        }
    }
    return r;
}

}  // namespace

class ReconstrucaoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::prepararAplicacao(); }

    void tresAberturasDaoAMesmaJanela_data()
    {
        QTest::addColumn<QString>("botao");
        for (const QString& b : kBotoesDisciplinas)
            QTest::newRow(qPrintable(b)) << b;
    }

    void tresAberturasDaoAMesmaJanela()
    {
        QFETCH(QString, botao);
        // The root is built at 1920 x 1080 and waited on until exposed, so every opening below is
        // laid out on a real, shown window.
        QWidget* raiz = shell::construirRaiz(QSize(1920, 1080));
        raiz->show();
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
        QList<QMap<QString, QString>> retratos;
        // Three openings on one root, each closed before the next, so any state left behind by a
        // close would show up in the later snapshots.
        for (int abertura = 0; abertura < 3; ++abertura) {
            QWidget* moldura = abrirDisciplina(raiz, botao);
            QVERIFY(moldura);
            retratos << retrato(moldura);
            fecharDisciplina(moldura);
        }
        // The snapshots are plain strings, so they stay valid after the root and its widgets are
        // deleted.
        delete raiz;

        const auto& primeiro = retratos.first();
        // Requiring more than 10 entries keeps a nearly empty window from passing just because it
        // is equally empty every time.
        QVERIFY(primeiro.size() > 10);
        for (int abertura = 1; abertura < 3; ++abertura) {
            const auto& outro = retratos[abertura];
            QStringList diferencas;
            // Both directions are checked: keys whose value changed or vanished ("ausente"), then
            // keys that only the later opening has ("novo").
            for (auto it = primeiro.cbegin(); it != primeiro.cend(); ++it)
                if (outro.value(it.key()) != it.value())
                    diferencas << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ")
                                      + outro.value(it.key(), QStringLiteral("ausente"));
            for (auto it = outro.cbegin(); it != outro.cend(); ++it)
                if (!primeiro.contains(it.key()))
                    diferencas << it.key() + QStringLiteral(": novo");
            // The message numbers openings from 1 and lists at most the first 8 differences, along
            // with the total count.
            QVERIFY2(diferencas.isEmpty(),
                     qPrintable(QStringLiteral("abertura %1, %2 diferenças, as primeiras:\n").arg(abertura + 1).arg(diferencas.size())
                                + diferencas.mid(0, 8).join(QLatin1Char('\n'))));
        }
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot of
// ReconstrucaoTest.
QTEST_MAIN(ReconstrucaoTest)
#include "reconstrucao_test.moc"
