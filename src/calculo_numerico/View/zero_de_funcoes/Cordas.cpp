#include "calculo_numerico/View/zero_de_funcoes/Cordas.hpp"

#include "calculo_numerico/Calculos/cordas.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/widgets/botao.hpp"
#include "shell/widgets/texto.hpp"

#include <QPushButton>

namespace calculo_numerico {

namespace Cordas {

Criar::Criar(QTabWidget* TNotebook1)
    : PaginaZero(TNotebook1, {2, QStringLiteral(" Cordas "),
                              QStringLiteral("Zero da função pelo método das cordas.")})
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
    numeros::executar("cordas", [&] {
        zero_de_funcoes::mostrar(
            cordas(funcao, limite_inferior, limite_superior, n_iteracoes, tolerancia),
            text_resultados);
    });
}

}  // namespace Cordas

void creatViewCordas(QTabWidget* TNotebook1) { new Cordas::Criar(TNotebook1); }

}  // namespace calculo_numerico
