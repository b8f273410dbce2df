#include "shell/widgets/rotulos.hpp"

#include "shell/widgets/encaixe.hpp"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <cstdio>

namespace widgets {

Mostrador::Mostrador(const QFont& fonte, QWidget* pai) : QLabel(pai)
{
    QFont f = fonte;
    f.setResolveMask(QFont::AllPropertiesResolved);
    setFont(f);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    QPalette p = palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, Qt::black);
        p.setColor(g, QPalette::WindowText, QColor(QString::fromLatin1(corMostrador)));
    }
    setPalette(p);
}

QFont Mostrador::fonteDesenhada() const
{
    // A read-out's digits matter more than their size: a lower floor than for captions.
    return fonteQueCabe(font(), contentsRect(), static_cast<int>(alignment()), text(), 4);
}

void Mostrador::paintEvent(QPaintEvent* e)
{
    const QFont f = fonteDesenhada();
    if (f == font() || text().isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

RotuloImagem::RotuloImagem(QWidget* pai) : QLabel(pai)
{
    setAlignment(Qt::AlignCenter);
}

RotuloImagem::RotuloImagem(const QString& caminho, QWidget* pai) : RotuloImagem(pai)
{
    carregar(caminho);
}

QPixmap imagemDoArquivo(const QString& caminho, QString* erro)
{
    // Every opening of a window shows the same pictures again: decode each file once
    // for the process (Qt's pixmap cache; an evicted one is simply read again). The
    // key carries the file's time, so a file replaced meanwhile is read anew.
    const QString chave =
        caminho + QLatin1Char('|') + QFileInfo(caminho).lastModified().toString(Qt::ISODateWithMs);
    QPixmap pixmap;
    if (QPixmapCache::find(chave, &pixmap))
        return pixmap;
    QImageReader leitor(caminho);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        if (erro)
            *erro = leitor.errorString();
        return {};
    }
    pixmap = QPixmap::fromImage(imagem);
    QPixmapCache::insert(chave, pixmap);
    return pixmap;
}

bool RotuloImagem::carregar(const QString& caminho)
{
    QString erro;
    const QPixmap pixmap = imagemDoArquivo(caminho, &erro);
    if (pixmap.isNull()) {
        clear();
        std::fprintf(stderr, "imagem: não foi possível ler %s: %s\n", caminho.toLocal8Bit().constData(),
                     erro.toLocal8Bit().constData());
        std::fflush(stderr);
        return false;
    }
    setPixmap(pixmap);
    return true;
}

}  // namespace widgets
