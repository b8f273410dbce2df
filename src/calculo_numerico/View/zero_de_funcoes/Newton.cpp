#include "calculo_numerico/View/zero_de_funcoes/Newton.hpp"

#include "calculo_numerico/Calculos/newton.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/texto.hpp"

#include <QPushButton>

namespace calculo_numerico {

namespace Newton {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {3, QStringLiteral(" Newton "),
                              QStringLiteral("Zero da função pelo método de newton.")})
{
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

void Criar::getdados()
{
    const Textos t = lerTextos();
    calcular(t.funcao, t.limite_inferior, t.limite_superior, t.n_iteracoes, t.tolerancia,
             text_resultados);
}

void calcular(std::string_view funcao, std::string_view limite_inferior,
              std::string_view limite_superior, std::string_view n_iteracoes,
              std::string_view tolerancia, widgets::AreaTexto* text_resultados)
{
    numeros::executar("newton", [&] {
        zero_de_funcoes::mostrar(
            newton(funcao, limite_inferior, limite_superior, n_iteracoes, tolerancia),
            text_resultados);
    });
}

}  // namespace Newton

void creatViewNewton(QTabWidget* TNotebook1) { new Newton::Criar(TNotebook1); }

}  // namespace calculo_numerico
