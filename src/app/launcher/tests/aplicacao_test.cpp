// The program's application object: on Qt's own event loop, and with the environment
// left as it was for the programs this one may start.
#include "shell/aplicacao.hpp"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>

class AplicacaoTest : public QObject {
    Q_OBJECT

private slots:
    // The GLib loop wakes itself with a system call for every posted event.
    void lacoDoProprioQt() { QVERIFY(!QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib")); }

    void ambienteComoEstava() { QVERIFY(!qEnvironmentVariableIsSet("QT_NO_GLIB")); }
};

int main(int argc, char** argv)
{
    qunsetenv("QT_NO_GLIB");
    const auto app = shell::criarAplicacao(argc, argv);
    AplicacaoTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "aplicacao_test.moc"
