/*
 * Each helper creates a widget under the given parent and names it from the UTF-8 bytes, so
 * findChild can reach it by that name. entrada also applies the page kit's entry configuration.
 */
#include "calculo_numerico/View/nomeados.hpp"

#include "shell/pagina/Criar.hpp"

#include <QLabel>

namespace calculo_numerico {

QWidget* quadro(const char* nome, QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(QString::fromUtf8(nome));
    return w;
}

QLabel* rotulo(const char* nome, const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromUtf8(nome));
    return l;
}

widgets::Entrada* entrada(const char* nome, QWidget* pai)
{
    auto* e = new widgets::Entrada(pai);
    e->setObjectName(QString::fromUtf8(nome));
    pagina::configureEntry(e);
    return e;
}

}  // namespace calculo_numerico
