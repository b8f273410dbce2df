/*
 * Lays the linear-system inputs into the skeleton's grid. Row 0 holds the captions and, for
 * Gauss-Jacobi, the count label and entry. Row 1 holds the hint in column 0, the coefficients
 * area, the " • {x} = " label and the constants area. The returned struct keeps the pointers, and
 * conteudoArea later reads the areas for the algorithms.
 */
#include "calculo_numerico/View/sistemas_de_equacoes/EntradasSistema.hpp"

#include "calculo_numerico/View/nomeados.hpp"
#include "shell/widgets/largura.hpp"

#include <QGridLayout>
#include <QLabel>

namespace calculo_numerico {

namespace {

// An input area colunas wide and 15 rows tall, named for lookup by tests.
widgets::AreaTexto* areaEntrada(const char* nome, int colunas, QWidget* pai)
{
    auto* a = new widgets::AreaTexto(colunas, 15, pai);
    a->setObjectName(QString::fromLatin1(nome));
    // Typed rows break anywhere at the edge, not only between words.
    a->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return a;
}

}  // namespace

EntradasSistema montarEntradasSistema(const pagina::Esqueleto& s, bool comIteracoes)
{
    EntradasSistema e;
    QWidget* pai = s.conteudo;
    QGridLayout* g = s.grade;

    e.labelMcf = rotulo("labelMcf", QStringLiteral("Matriz coeficientes"), pai);
    e.labelMct = rotulo("labelMct", QStringLiteral("Vetor constantes"), pai);
    // Captions stand centred over their areas.
    g->addWidget(e.labelMcf, 0, 1, Qt::AlignCenter);
    g->addWidget(e.labelMct, 0, 3, Qt::AlignCenter);

    if (comIteracoes) {
        e.labelIter = rotulo("labelIter", QStringLiteral("Nº iterações"), pai);
        // The 50-pixel left margin spaces the count caption away from the constants area in column
        // 3.
        e.labelIter->setContentsMargins(50, 0, 15, 0);
        g->addWidget(e.labelIter, 0, 4);
        e.entry_itercoes = new widgets::Entrada(pai);
        e.entry_itercoes->setObjectName(QStringLiteral("entry_itercoes"));
        // The toolkit's plain entry: text starts at the left.
        e.entry_itercoes->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Sized to five characters of width, enough for a short sweep count.
        widgets::larguraEmCaracteres(e.entry_itercoes, 5);
        g->addWidget(e.entry_itercoes, 0, 5);
    }

    e.labelEx = pagina::nota(QStringLiteral("Insira a matriz dos coeficientes como o exemplo abaixo:\n"
                                            "[0, 0, 0]\n[0, 0, 0]\n[0, 0, 0]\n"
                                            "Insira o vetor das constantes como o exemplo abaixo:\n"
                                            "[0]\n[0]\n[0]"),
                             pai);
    e.labelEx->setObjectName(QStringLiteral("labelEx"));
    e.labelEx->setContentsMargins(0, 0, 0, 0);
    e.labelEx->setAlignment(Qt::AlignCenter);
    g->addWidget(e.labelEx, 1, 0);

    e.entry_matriz_coefs = areaEntrada("entry_matriz_coefs", 45, pai);
    g->addWidget(e.entry_matriz_coefs, 1, 1);
    e.labelx = rotulo("labelx", QStringLiteral(" • {x} = "), pai);
    g->addWidget(e.labelx, 1, 2);
    e.entry_matriz_constantes = areaEntrada("entry_matriz_constantes", 15, pai);
    g->addWidget(e.entry_matriz_constantes, 1, 3);
    return e;
}

// Appends one line break, so "[3]\n[5]" becomes "[3]\n[5]\n". A text already ending in a break
// gets a second one, which leaves an empty last line.
std::string conteudoArea(const widgets::AreaTexto* area)
{
    return (area->texto() + QLatin1Char('\n')).toStdString();
}

}  // namespace calculo_numerico
