#pragma once
// Classic label frame: a groove of a given border width with a caption over its top
// edge. The caption has its own font, set on the caption alone, so it never spreads
// to the children (QGroupBox's font does).
//
//   auto* f = new widgets::MolduraRotulo(QStringLiteral("Dados de entrada"), parent);
//   f->setFonteTitulo(estilo::font9());
//   f->setLarguraBorda(3);
//   widgets::colocar(child, {.relx = 0.1, ...});   // Area::Interna = below the caption
//
// contentsRect() is the inside (border and caption strip excluded); rect() the whole.
#include <QFrame>

class QLabel;

namespace widgets {

class MolduraRotulo : public QFrame {
    Q_OBJECT
public:
    enum class Relevo { Sulco, Plano, Levantado, Afundado, Crista };

    explicit MolduraRotulo(const QString& titulo = {}, QWidget* pai = nullptr);

    void setTitulo(const QString& titulo);
    QString titulo() const;
    void setFonteTitulo(const QFont& fonte);
    void setCorTitulo(const QColor& cor);
    QLabel* rotuloTitulo() const { return titulo_; }

    void setLarguraBorda(int px);  // 0..6
    int larguraBorda() const { return borda_; }
    void setRelevo(Relevo r);
    void setFundo(const QColor& cor);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent*) override;

private:
    void atualizarMargens();

    QLabel* titulo_ = nullptr;
    int borda_ = 2;
    Relevo relevo_ = Relevo::Sulco;
};

}  // namespace widgets
