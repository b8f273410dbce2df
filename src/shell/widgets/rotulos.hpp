#pragma once
// Read-out label and image label.
//
//   auto* u1 = new widgets::Mostrador(estilo::font10(), parent);  // green on black
//   u1->setText(numeros::fixo(v, 8));
//   auto* img = new widgets::RotuloImagem(resource_path("error/circulo.png"), parent);
//
// A read-out whose text is wider than the label draws it in a smaller size of its
// face, so no digit is cut off (the substitute seven-segment face runs wider than the
// design's); font() stays the one given.
//
// An image label shows the PNG centred at its own size; a missing or unreadable file
// writes one line on standard error and leaves the label empty.
#include <QLabel>
#include <QPixmap>

namespace widgets {

inline constexpr const char* corMostrador = "#29ff77";

class Mostrador : public QLabel {
    Q_OBJECT
public:
    explicit Mostrador(const QFont& fonte, QWidget* pai = nullptr);

    // The font the text is drawn in now: font(), or a smaller size where it does not fit.
    QFont fonteDesenhada() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The picture in `caminho`, decoded once per process; null (and `erro` set) when the
// file cannot be read.
QPixmap imagemDoArquivo(const QString& caminho, QString* erro = nullptr);

class RotuloImagem : public QLabel {
    Q_OBJECT
public:
    explicit RotuloImagem(QWidget* pai = nullptr);
    RotuloImagem(const QString& caminho, QWidget* pai = nullptr);
    // False (and one line on stderr) when the file cannot be read; the label is emptied.
    bool carregar(const QString& caminho);
};

}  // namespace widgets
