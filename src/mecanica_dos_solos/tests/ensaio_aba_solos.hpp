#pragma once
// What the soil-mechanics tab tests share: the real root window opened on one tab of
// the soil-mechanics window, closed again after each test.
#include "mecanica/tests/raiz_mecanica.hpp"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <optional>

class EnsaioAbaSolos : public QObject {
protected:
    QWidget* raiz = nullptr;
    QWidget* aba = nullptr;

    // Builds the root window, opens the soil-mechanics window and finds the tab's
    // frame; given an index, shows that tab and checks its title first.
    void abrir(const char* frame, std::optional<int> indice = {}, const QString& titulo = {})
    {
        raiz = abrirRaiz("botao_mec_solos");
        aba = raiz->findChild<QWidget*>(QString::fromLatin1(frame));
        QVERIFY(aba);
        if (indice) {
            auto* notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
            notebook->setCurrentIndex(*indice);
            QCOMPARE(notebook->tabText(*indice), titulo);
        }
        QVERIFY(QTest::qWaitForWindowExposed(raiz));
    }
    void fechar()
    {
        delete raiz;
        raiz = nullptr;
    }
};
