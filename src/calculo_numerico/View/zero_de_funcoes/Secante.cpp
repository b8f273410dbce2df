#include "calculo_numerico/View/zero_de_funcoes/Secante.hpp"

#include "calculo_numerico/Calculos/secante.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/texto.hpp"

#include <QPushButton>

namespace calculo_numerico {

namespace Secante {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {4, QStringLiteral(" Secante "),
                              QStringLiteral("Zero da função pelo método da secante.")})
{
    connect(botao_calcular, &QPushButton::clicked, this, [this] { getdados(); });
}

void Criar::getdados()
{
    const Textos t = lerTextos();
    calcular(t.funcao, t.limite_inferior, t.limite_superior, t.n_iteracoes, t.tolerancia,
             text_resultados);
}

void calcular(std::string_view funcao, std::string_view x0_, std::string_view x1_,
              std::string_view n_iteracoes, std::string_view tolerancia,
              widgets::AreaTexto* text_resultados)
{
    numeros::executar("secante", [&] {
        zero_de_funcoes::mostrar(secante(funcao, x0_, x1_, n_iteracoes, tolerancia),
                                 text_resultados);
    });
}

}  // namespace Secante

void creatViewSecante(QTabWidget* TNotebook1) { new Secante::Criar(TNotebook1); }

}  // namespace calculo_numerico
