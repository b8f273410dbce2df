#pragma once
// The program's widget style: Fusion, with two of the system's rules that no widget
// option gives. Set once for the whole application (shell::prepararAplicacao), so no
// widget pays for a style sheet of its own.
//
// - Focus highlight: every widget that can take the focus keeps a 1-pixel ring at its
//   edge, black while it has the focus and the background colour "#d9d9d9" otherwise;
//   the widget's own look is drawn inside the ring, and natural sizes grow by the ring.
//   Fusion's faint blue focus outline is not drawn.
// - Captions: a text that does not fit the rectangle it is drawn in (a label or button
//   placed at a fixed size) is drawn smaller, down to a readable floor (encaixe.hpp).
//
//   QApplication::setStyle(new widgets::EstiloPrograma);
#include <QProxyStyle>

namespace widgets {

class EstiloPrograma : public QProxyStyle {
    Q_OBJECT
public:
    EstiloPrograma();

    void drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool habilitado,
                      const QString& texto, QPalette::ColorRole papel = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* p,
                       const QWidget* w = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* p,
                     const QWidget* w = nullptr) const override;
    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao, QPainter* p,
                            const QWidget* w = nullptr) const override;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& conteudo,
                           const QWidget* w = nullptr) const override;
};

}  // namespace widgets
