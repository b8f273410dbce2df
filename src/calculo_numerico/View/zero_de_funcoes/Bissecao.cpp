#include "calculo_numerico/View/zero_de_funcoes/Bissecao.hpp"

#include "calculo_numerico/Calculos/bissecao.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/texto.hpp"

#include <QPushButton>

namespace calculo_numerico {

namespace Bissecao {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {1, QStringLiteral(" Bisseção "),
                              QStringLiteral("Zero da função pelo método da bisseção.")})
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
    numeros::executar("bissecao", [&] {
        zero_de_funcoes::mostrar(
            bissecao(funcao, limite_inferior, limite_superior, n_iteracoes, tolerancia,
                     zero_de_funcoes::nomeInterno(text_resultados)),
            text_resultados);
    });
}

}  // namespace Bissecao

void creatViewBissecao(QTabWidget* TNotebook1) { new Bissecao::Criar(TNotebook1); }

}  // namespace calculo_numerico
