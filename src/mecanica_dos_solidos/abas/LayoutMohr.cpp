#include "mecanica_dos_solidos/abas/LayoutMohr.hpp"

#include "shell/estilo.hpp"
#include "shell/widgets/entrada.hpp"
#include "shell/widgets/moldura_rotulo.hpp"

#include <QLabel>

namespace mecanica_dos_solidos::layout_mohr {

widgets::MolduraRotulo* moldura(QWidget* pai, const char* nome, const char* titulo)
{
    auto* f = new widgets::MolduraRotulo(QString::fromUtf8(titulo), pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setFonteTitulo(estilo::font9());
    f->setCorTitulo(Qt::black);
    f->setFundo(estilo::_bgcolor);
    return f;
}

QLabel* legenda(QWidget* pai, const char* nome, const char* texto)
{
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setObjectName(QString::fromLatin1(nome));
    // The design's face is narrower than the one that stands in for font15 here: its
    // condensed cut keeps the longest captions ("Deformação por Cisalhamento")
    // inside their labels.
    QFont fonte = estilo::font15();
    fonte.setStretch(QFont::Condensed);
    l->setFont(fonte);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

widgets::Entrada* entrada(QWidget* pai, const char* nome)
{
    auto* e = new widgets::Entrada(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFocoPorTab(false);
    return e;
}

widgets::Botao* botao(QWidget* pai, const char* nome, const char* texto, const widgets::CoresBotao& cores,
                      bool focoPorTab)
{
    auto* b = new widgets::Botao(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // As for the captions: the condensed cut of the stand-in face keeps "Resetar
    // Tensões Cisalhantes" inside its button, as the design's light face does.
    QFont fonte = estilo::font11();
    fonte.setStretch(QFont::Condensed);
    b->setFont(fonte);
    b->setCores(cores);
    b->setFocusPolicy(focoPorTab ? Qt::StrongFocus : Qt::NoFocus);
    return b;
}

widgets::MolduraRotulo* canvas(QWidget* pai, const char* nome)
{
    auto* c = new widgets::MolduraRotulo(QString(), pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setRelevo(widgets::MolduraRotulo::Relevo::Crista);
    c->setLarguraBorda(2);
    c->setFundo(Qt::white);
    return c;
}

}  // namespace mecanica_dos_solidos::layout_mohr
