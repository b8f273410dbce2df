// The program's application object runs on the event loop Qt chooses for the platform:
// GLib's, the only one on which the GTK file chooser of the figures' Save tool paints
// and takes keys.
#include "shell/aplicacao.hpp"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>

class AplicacaoTest : public QObject {
    Q_OBJECT

private slots:
    void lacoDaPlataforma() { QVERIFY(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib")); }
};

int main(int argc, char** argv)
{
    const auto app = shell::criarAplicacao(argc, argv);
    AplicacaoTest teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "aplicacao_test.moc"
