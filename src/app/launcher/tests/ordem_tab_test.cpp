// Program-wide keyboard walk: every tab of every discipline, pressed through with Tab.
#include "janelas.hpp"
#include "app/launcher/Quarvel.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>

namespace {

// The name a walk reports: the widget's own, or the first named ancestor's.
QString nome(const QWidget* w)
{
    for (const QObject* o = w; o; o = o->parent())
        if (!o->objectName().isEmpty())
            return o->objectName();
    return QStringLiteral("?");
}

QStringList ordemCGMI()
{
    QStringList ordem;
    for (int i = 1; i <= 20; ++i) {
        const QString s = i == 1 ? QString() : QString(QChar('a' + i - 2));
        ordem << QStringLiteral("v%1").arg(i);
        for (int k = 1; k <= 14; ++k)
            ordem << QStringLiteral("TRadiobutton%1%2").arg(k).arg(s);
        // Row 11 creates its entries in another order, and the keyboard follows it.
        for (QChar c : i == 11 ? QStringLiteral("lyxra") : QStringLiteral("xyrla"))
            ordem << QStringLiteral("e%1%2").arg(i).arg(c);
    }
    ordem << QStringLiteral("plotar");
    return ordem;
}

}  // namespace

class OrdemTabTest : public QObject {
    Q_OBJECT

private:
    QWidget* raiz = nullptr;

    QWidget* foco() { return QApplication::focusWidget(); }

    // Presses Tab from the tab bar until the focus comes back to it, or stays on a
    // text area that takes Tab as typing, checking every stop on the way; returns the
    // names of the page's stops in order.
    QStringList percorrer(QWidget* moldura, QTabWidget* notebook, QWidget* pagina)
    {
        QStringList paradas;
        notebook->tabBar()->setFocus(Qt::TabFocusReason);
        if (foco() != notebook->tabBar()) {
            qWarning("a barra de abas não recebeu o foco");
            return {QStringLiteral("<sem foco>")};
        }
        for (int passo = 0; passo < 1000; ++passo) {
            QWidget* antes = foco();
            QTest::keyClick(antes, Qt::Key_Tab);
            QWidget* w = foco();
            if (w == notebook->tabBar() || (w == antes && qobject_cast<QPlainTextEdit*>(w)))
                return paradas;
            if (!w || !moldura->isAncestorOf(w))
                return paradas << QStringLiteral("<fora da janela: %1>").arg(w ? nome(w) : QStringLiteral("nada"));
            if (!pagina->isAncestorOf(w))
                return paradas << QStringLiteral("<fora da aba: %1>").arg(nome(w));
            paradas << nome(w);
        }
        return paradas << QStringLiteral("<sem volta à barra de abas>");
    }

private slots:
    void initTestCase()
    {
        shell::prepararAplicacao();
        raiz = shell::construirRaiz(QSize(1920, 1080));
        QVERIFY(mostrarAtiva(raiz));
    }

    void cleanupTestCase() { delete raiz; }

    void cleanup() { fecharJanelas(raiz); }

    // From the tab bar, Tab visits the shown tab's stops only, and comes back to the
    // tab bar: never a widget of another tab, never "Voltar", never the launcher.
    void cadaAbaPercorreSoAPropriaAba()
    {
        for (const QString& botao : kBotoesDisciplinas) {
            QWidget* moldura = abrirDisciplina(raiz, botao);
            QVERIFY(moldura);
            QTabWidget* notebook = notebookDe(moldura);
            for (int i = 0; i < notebook->count(); ++i) {
                if (!notebook->isTabVisible(i))
                    continue;
                QWidget* pagina = selecionarAba(notebook, i);
                const QStringList paradas = percorrer(moldura, notebook, pagina);
                for (const QString& p : paradas)
                    QVERIFY2(!p.startsWith(QLatin1Char('<')),
                             qPrintable(botao + QStringLiteral(", aba ") + notebook->tabText(i) + QStringLiteral(": ") + p));
            }
            fecharDisciplina(moldura);
        }
    }

    void ordemSegueACriacao_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QStringList>("ordem");
        QTest::newRow("bisseção") << "botao_cn" << 1
                                  << QStringList{"entry_funcao", "entry_limite_inferior", "entry_limite_superior",
                                                 "entry_n_iteracoes", "entry_tolerancia", "botao_calcular",
                                                 "text_resultados"};
        QTest::newRow("pilar") << "botao_madeira" << 0
                               << QStringList{"entry_largura", "entry_comprimento", "entry_altura",
                                              "entry_acao_permanente", "entry_acao_variavel",
                                              "combo_classe_carregamento", "entry_maj_ng", "entry_maj_nq",
                                              "radio_tipo_madeira_0", "radio_tipo_madeira_1",
                                              "combo_classe_umidade", "combo_classe_resistencia",
                                              "botao_calcular"};
        QTest::newRow("traço") << "botao_materiais" << 0
                               << QStringList{"entry_modulo_finura_areia", "entry_massa_unitaria_areia",
                                              "entry_umidade_areia", "entry_massa_especifica_areia",
                                              "entry_massa_unitaria_brita", "entry_diametro_brita",
                                              "entry_massa_especifica_brita", "combo_resistencia_28_cimento",
                                              "entry_massa_especifica_cimento", "combo_classe",
                                              "entry_resistencia_concreto_28", "entry_abatimento_concreto",
                                              "entry_largura_padiola", "entry_comprimento_padiola",
                                              "entry_altura_padiola", "botao_calcular"};
        QTest::newRow("CG&MI") << "botao_mec_solidos" << 0 << ordemCGMI();
    }

    void ordemSegueACriacao()
    {
        QFETCH(QString, botao);
        QFETCH(int, aba);
        QFETCH(QStringList, ordem);
        QWidget* moldura = abrirDisciplina(raiz, botao);
        QTabWidget* notebook = notebookDe(moldura);
        QCOMPARE(percorrer(moldura, notebook, selecionarAba(notebook, aba)), ordem);
    }

    // Tab then Space from the last field of a tab keep the window and the tab: neither
    // "Voltar" nor the launcher's buttons under the window answer.
    void tabEEspacoDoUltimoCampoFicamNaAba()
    {
        for (const QString& botao : kBotoesDisciplinas) {
            QPointer<QWidget> moldura = abrirDisciplina(raiz, botao);
            QTabWidget* notebook = notebookDe(moldura);
            for (int i = 0; i < notebook->count(); ++i) {
                if (!notebook->isTabVisible(i))
                    continue;
                QWidget* pagina = selecionarAba(notebook, i);
                const QString onde = botao + QStringLiteral(", aba ") + notebook->tabText(i);
                QLineEdit* ultimo = nullptr;
                for (QWidget* w = pagina->nextInFocusChain(); w != pagina; w = w->nextInFocusChain())
                    if (auto* e = qobject_cast<QLineEdit*>(w); e && pagina->isAncestorOf(e) && e->isVisible()
                                                                 && e->isEnabled() && !e->isReadOnly())
                        ultimo = e;
                if (!ultimo)
                    continue;
                ultimo->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(foco(), Qt::Key_Tab);
                QTest::keyClick(foco(), Qt::Key_Space);
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                processarDestruicoes();
                QVERIFY2(moldura && moldurasAbertas(raiz) == QList<QWidget*>{moldura}, qPrintable(onde));
                QVERIFY2(notebook->currentIndex() == i, qPrintable(onde));
                QVERIFY2(pagina->isAncestorOf(foco()) || foco() == notebook->tabBar(), qPrintable(onde));
            }
            fecharDisciplina(moldura);
        }
    }

    // Forward Tab never lands on "Voltar", but Shift+Tab from the tab bar still does.
    void voltarSoComShiftTab()
    {
        QWidget* moldura = abrirDisciplina(raiz, QStringLiteral("botao_cn"));
        QTabWidget* notebook = notebookDe(moldura);
        notebook->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(foco(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nome(foco()), QStringLiteral("botao_voltar"));
    }

    // While a discipline window covers the launcher its buttons take neither focus nor
    // keys; after "Voltar" they do again.
    void launcherCobertoNaoRecebeFoco()
    {
        QWidget* moldura = abrirDisciplina(raiz, QStringLiteral("botao_cn"));
        for (QPushButton* b : raiz->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            b->setFocus(Qt::TabFocusReason);
            QVERIFY(!b->hasFocus());
        }
        fecharDisciplina(moldura);
        auto* cn = raiz->findChild<QPushButton*>(QStringLiteral("botao_cn"));
        cn->setFocus(Qt::TabFocusReason);
        QVERIFY(cn->hasFocus());
        QTest::keyClick(cn, Qt::Key_Space);
        QVERIFY(molduraAberta(raiz));
    }
};

QTEST_MAIN(OrdemTabTest)
#include "ordem_tab_test.moc"
