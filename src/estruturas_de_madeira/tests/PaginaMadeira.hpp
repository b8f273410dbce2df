#pragma once
// Typing into a page of the real timber window, as a user would, for the page tests.
#include <QAbstractItemView>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <sstream>

#include "app/launcher/Quarvel.hpp"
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

// A verdict label: "!" on yellow before any check, "Atende!" white on green,
// "Não atende!" white on red.
inline void verificarVeredito(const JanelaMadeira& j, const char* nome, const char* esperado)
{
    QCOMPARE(j.texto(nome), QString::fromUtf8(esperado));
    if (QString::fromUtf8(esperado) == QStringLiteral("!")) {
        QCOMPARE(j.fundo(nome), amarelo);
    } else {
        QCOMPARE(j.fundo(nome), esperado[0] == 'A' ? verde : vermelho);
        QCOMPARE(j.letra(nome), QColor(Qt::white));
    }
}

// The three input groups of the column and beam pages, filled as a user would: the
// sides and loads typed, "Longa duração" picked, both factors 1.4, the first
// wood-type group clicked (unless `escolherTipo` is false), moisture class 2 picked
// and "C24 - Plantada" typed.
inline void preencherGrupos(const JanelaMadeira& j, const char* largura, const char* comprimento,
                            const char* altura, const char* Ng, const char* Nq, bool escolherTipo)
{
    j.digitar("entry_largura", QString::fromUtf8(largura));
    j.digitar("entry_comprimento", QString::fromUtf8(comprimento));
    j.digitar("entry_altura", QString::fromUtf8(altura));
    j.digitar("entry_acao_permanente", QString::fromUtf8(Ng));
    j.digitar("entry_acao_variavel", QString::fromUtf8(Nq));
    QVERIFY(j.escolherNaLista("combo_classe_carregamento", 1));  // Longa duração
    j.digitar("entry_maj_ng", QStringLiteral("1.4"));
    j.digitar("entry_maj_nq", QStringLiteral("1.4"));
    if (escolherTipo)
        QTest::mouseClick(j.w<QRadioButton>("radio_tipo_madeira_0"), Qt::LeftButton);
    QVERIFY(j.escolherNaLista("combo_classe_umidade", 1));  // 2 - (65 % < Uamb ≤ 75 %)
    j.digitarNaLista("combo_classe_resistencia", QStringLiteral("C24 - Plantada"));
}

}  // namespace teste_madeira
