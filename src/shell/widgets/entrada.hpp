#pragma once
// Single-line entry of every page and tab.
//
//   auto* e = new widgets::Entrada(parent);   // entry face, centred, black on white
//                                             // (light grey "#f0f0f0" while disabled)
//   e->setObjectName("entry_a");
//   e->setEnabled(false);
//   e->setText("1.0");                        // ignored: a disabled entry keeps its text
//   e->setFocoPorTab(false);                  // out of the Tab order, still takes clicks
//
// An entry keeps everything typed or pasted, however long.
// A disabled entry ignores every edit, the program's own included: an operation that
// must empty an entry does so before disabling it. The guard lives in setText/clear/
// insert of this class; call them through an Entrada pointer (QLineEdit's own
// versions are not virtual).
#include <QLineEdit>

namespace widgets {

class Entrada : public QLineEdit {
    Q_OBJECT
public:
    explicit Entrada(QWidget* pai = nullptr);

    void setText(const QString& texto);
    void clear();
    void insert(const QString& texto);

    // Tk's takefocus: false leaves the entry out of the Tab order; a click still
    // focuses it and it still takes typing.
    void setFocoPorTab(bool sim);

    // Background of the enabled entry ("white" normally, "#fcfcfc" on some tabs); a
    // disabled entry keeps the toolkit's light grey.
    void setFundo(const QColor& cor);
};

}  // namespace widgets
