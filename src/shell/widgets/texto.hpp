#pragma once
// Multi-line text areas.
//
// AreaTexto: the result area of the calculator pages (text_resultados): natural size in
// columns x lines of its font, word wrap, no scroll bars, left-aligned text.
//   auto* t = new widgets::AreaTexto(80, 24, parent);
//   t->escrever(texto);                          // replace all and leave it read-only
//
// ScrolledText: the mechanics result boxes: scroll bars only while needed, one line
// per wheel notch, Shift+wheel one character sideways; it scrolls in either state.
//   auto* s = new widgets::ScrolledText(parent);
//   s->setEstado(widgets::Estado::Normal);  s->apagar();  s->inserir(t);
//   s->setEstado(widgets::Estado::Desabilitado);
//
// Estado::Desabilitado is Tk's disabled text: read-only, ignores inserir/apagar, but
// still scrolls and is not greyed out.
#include <QPlainTextEdit>

namespace widgets {

enum class Estado { Normal, Desabilitado };

class AreaTexto : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit AreaTexto(QWidget* pai = nullptr);
    AreaTexto(int colunas, int linhas, QWidget* pai = nullptr);

    void setTamanho(int colunas, int linhas);
    QSize sizeHint() const override;

    void setEstado(Estado e);
    Estado estado() const { return estado_; }

    // Tk's text operations: ignored while Desabilitado.
    void inserir(const QString& t);  // at the end
    void apagar();                   // everything

    // Replaces the whole text in any state and leaves the area Desabilitado.
    void escrever(const QString& t);

    QString texto() const { return toPlainText(); }

private:
    int colunas_ = 80, linhas_ = 24;
    Estado estado_ = Estado::Normal;
};

class ScrolledText : public AreaTexto {
    Q_OBJECT
public:
    explicit ScrolledText(QWidget* pai = nullptr);

protected:
    void wheelEvent(QWheelEvent* e) override;
    // The wheel over either scroll bar scrolls as over the text.
    bool eventFilter(QObject* alvo, QEvent* e) override;
};

}  // namespace widgets
