#pragma once
// Pan and zoom with the mouse over a figure's panels, as the plotting convention's
// toolbar does them:
//   Pan   left drag moves the view, right drag scales it about the press point
//         (right/up zooms in, left/down zooms out);
//   Zoom  left drag draws a rectangle that becomes the view.
// Holding x or y during a drag changes only that axis; Ctrl keeps the aspect (equal
// steps on both axes). Each finished drag that changed the view emits navegou() once
// the ranges hold the new view.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <vector>

class QRubberBand;
class QMouseEvent;

namespace plot {

class Figura;
class Eixos;

class Navegacao : public QObject {
    Q_OBJECT
public:
    enum class Modo { Nenhum, Pan, Zoom };

    Navegacao(Figura* figura, QObject* pai);

    void setModo(Modo m);
    Modo modo() const { return modo_; }
    // "x=… y=…" of the data under pixel p of the figure; empty outside every panel.
    QString coordenadas(QPointF p) const;

signals:
    void comecou();  // a drag is starting from the view now shown
    void navegou();
    void ponteiro(const QString& coordenadas);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    struct Faixas { double x0, x1, y0, y1; };
    Eixos* painelEm(QPointF p) const;
    bool pressionar(QMouseEvent* e);
    void mover(QPointF p, Qt::KeyboardModifiers mods);
    void soltar(QPointF p, Qt::KeyboardModifiers mods);
    Faixas faixasPan(QPointF p, Qt::KeyboardModifiers mods) const;
    QRect retanguloZoom(QPointF p) const;
    void aplicar(const Faixas& f);
    char tecla(Qt::KeyboardModifiers mods) const;

    QPointer<Figura> figura_;
    Modo modo_ = Modo::Nenhum;
    char teclaEixo_ = 0;  // 'x' or 'y' while held
    Eixos* painel_ = nullptr;  // the panel being dragged; null between drags
    Qt::MouseButton botao_ = Qt::NoButton;
    QPointF inicio_;
    Faixas antes_{};
    QRubberBand* elastico_ = nullptr;
};

}  // namespace plot
