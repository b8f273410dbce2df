#pragma once
// Typing into a page of the real timber window, as a user would, for the page tests.
#include <QAbstractItemView>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <sstream>

#include "shell/launcher/Quarvel.hpp"
#include "shell/widgets/lista.hpp"

namespace teste_madeira {

// Captures what the page writes on a standard stream while it lives.
class CapturaSaida {
public:
    explicit CapturaSaida(std::ostream& fluxo = std::cout) : fluxo(fluxo), anterior(fluxo.rdbuf(texto.rdbuf())) {}
    ~CapturaSaida() { fluxo.rdbuf(anterior); }
    std::string str() const { return texto.str(); }

private:
    std::ostream& fluxo;
    std::ostringstream texto;
    std::streambuf* anterior;
};

inline const QColor amarelo(0xff, 0xff, 0x00), verde(0x00, 0x80, 0x00), vermelho(0xff, 0x00, 0x00);

// Key by key, accents included (QTest::keyClicks takes ASCII only).
inline void teclar(QWidget* alvo, const QString& t)
{
    for (QChar c : t)
        QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_A, QString(c), Qt::NoModifier);
}

// The timber window opened from the launcher, showing one of its pages.
class JanelaMadeira {
public:
    // `saidaAoAbrir` receives what opening the window writes on standard output.
    JanelaMadeira(int aba, std::string* saidaAoAbrir = nullptr)
    {
        raiz = shell::construirRaiz(QSize(1920, 1080));
        raiz->show();
        CapturaSaida saida;
        raiz->findChild<QPushButton*>(QStringLiteral("botao_madeira"))->click();
        if (saidaAoAbrir)
            *saidaAoAbrir = saida.str();
        notebook = raiz->findChild<QTabWidget*>(QStringLiteral("TNotebook1"));
        if (!notebook)
            qFatal("TNotebook1 não encontrado");
        notebook->setCurrentIndex(aba);
        pagina = notebook->widget(aba);
    }
    ~JanelaMadeira() { delete raiz; }
    JanelaMadeira(const JanelaMadeira&) = delete;
    JanelaMadeira& operator=(const JanelaMadeira&) = delete;

    template <class T = QWidget>
    T* w(const char* nome) const
    {
        T* achado = pagina->findChild<T*>(QString::fromUtf8(nome));
        if (!achado)
            qFatal("widget %s não encontrado", nome);
        return achado;
    }

    QString texto(const char* nome) const { return w<QLabel>(nome)->text(); }
    QColor fundo(const char* nome) const { return w<QLabel>(nome)->palette().color(QPalette::Window); }
    QColor letra(const char* nome) const { return w<QLabel>(nome)->palette().color(QPalette::WindowText); }

    void digitar(const char* entry, const QString& t) const
    {
        auto* e = w<QLineEdit>(entry);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        teclar(e, t);
    }

    void digitarNaLista(const char* combo, const QString& t) const
    {
        auto* c = w<widgets::Lista>(combo);
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
        teclar(c->lineEdit(), t);
    }

    // Picks an item in the open popup (highlight, then Enter, as from the keyboard).
    bool escolherNaLista(const char* combo, int item) const
    {
        auto* c = w<widgets::Lista>(combo);
        c->showPopup();
        QAbstractItemView* v = c->view();
        if (!QTest::qWaitFor([v] { return v->isVisible(); }))
            return false;
        v->setCurrentIndex(v->model()->index(item, 0));
        QTest::keyClick(v, Qt::Key_Return);
        return QTest::qWaitFor([v] { return !v->isVisible(); }) && c->texto() == c->itemText(item);
    }

    void calcular() const { QTest::mouseClick(w<QPushButton>("botao_calcular"), Qt::LeftButton); }

    QWidget* raiz = nullptr;
    QTabWidget* notebook = nullptr;
    QWidget* pagina = nullptr;
};

}  // namespace teste_madeira
