#pragma once
// Opening and leaving every discipline window of the real root window, for the
// program-wide walks.
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

inline const QStringList kBotoesDisciplinas{
    QStringLiteral("botao_mec_solidos"), QStringLiteral("botao_mec_solos"), QStringLiteral("botao_materiais"),
    QStringLiteral("botao_madeira"),     QStringLiteral("botao_cn"),
};

// The discipline windows lying over the launcher: one at most. On a screen too small
// for the whole window, a window lies in a scroll area over the launcher.
inline QList<QWidget*> moldurasAbertas(QWidget* raiz)
{
    QList<QWidget*> abertas;
    for (QWidget* w : raiz->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* area = qobject_cast<QScrollArea*>(w);
        QWidget* moldura = area ? area->widget() : w;
        if (!w->isHidden() && moldura && moldura->objectName() == QLatin1String("frame_principal"))
            abertas << moldura;
    }
    return abertas;
}

inline QWidget* molduraAberta(QWidget* raiz)
{
    const QList<QWidget*> abertas = moldurasAbertas(raiz);
    return abertas.isEmpty() ? nullptr : abertas.last();
}

inline QTabWidget* notebookDe(QWidget* moldura)
{
    return moldura->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
}

inline void processarDestruicoes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline QWidget* abrirDisciplina(QWidget* raiz, const QString& botao)
{
    raiz->findChild<QPushButton*>(botao)->click();
    QCoreApplication::processEvents();
    return molduraAberta(raiz);
}

inline void fecharDisciplina(QWidget* moldura)
{
    moldura->findChild<QPushButton*>(QStringLiteral("botao_voltar"))->click();
    processarDestruicoes();
}

// Shows the root window and gives it the keyboard, as the program starts; false when
// the window does not become active.
inline bool mostrarAtiva(QWidget* raiz)
{
    raiz->show();
    raiz->activateWindow();
    return QTest::qWaitForWindowActive(raiz);
}

// Leaves the launcher alone on the screen: the open discipline window gone, every other
// window (plots, dialogs) closed.
inline void fecharJanelas(QWidget* raiz)
{
    if (QWidget* m = molduraAberta(raiz))
        fecharDisciplina(m);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != raiz && w->isVisible())
            w->close();
    processarDestruicoes();
}

// Selects tab `i` and lets its layouts settle.
inline QWidget* selecionarAba(QTabWidget* notebook, int i)
{
    notebook->setCurrentIndex(i);
    QCoreApplication::processEvents();
    return notebook->widget(i);
}
