#pragma once
// What the torsion and axial-force tab tests share: the real root window opened on
// one tab of the solid-mechanics window, and the user's gestures on its widgets.
#include "shell/launcher/Quarvel.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/escolhas.hpp"
#include "shell/widgets/lista.hpp"

#include <QAbstractItemView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

class EnsaioPlanoEixo : public QObject {
protected:
    QWidget* raiz = nullptr;
    QWidget* aba = nullptr;

    template <class W>
    W* w(const QString& nome)
    {
        auto* x = aba->findChild<W*>(nome);
        if (!x)
            qFatal("widget %s not found", qPrintable(nome));
        return x;
    }

    // Builds the root window, opens the solid-mechanics window and shows its tab
    // `indice`, whose frame is `frame` and whose title is `titulo`.
    void abrir(const char* frame, int indice, const QString& titulo)
    {
        raiz = shell::construirRaiz(QSize(1920, 1080));
        raiz->show();
        raiz->findChild<QPushButton*>(QStringLiteral("botao_mec_solidos"))->click();
        auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        aba = raiz->findChild<QWidget*>(QString::fromLatin1(frame));
        QVERIFY(aba);
        notebook->setCurrentIndex(indice);
        QCOMPARE(notebook->tabText(indice), titulo);
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
        QVERIFY(aba->isVisible());
    }
    void fechar()
    {
        delete raiz;
        raiz = nullptr;
    }

    void digitar(widgets::Entrada* e, const QString& t)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, t);
    }
    void escolher(widgets::Lista* c, int item)
    {
        c->showPopup();
        QAbstractItemView* v = c->view();
        QTRY_VERIFY(v->isVisible());
        const QRect r = v->visualRect(c->model()->index(item, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!v->isVisible());
        QCOMPARE(c->texto(), c->itemText(item));
    }
    // A click on the box's indicator (the widget holds no text to click on).
    void marcar(widgets::Caixa* c)
    {
        QStyleOptionButton opcao;
        opcao.initFrom(c);
        const QRect r = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcao, c);
        QTest::mouseClick(c, Qt::LeftButton, {}, r.center());
    }
};
