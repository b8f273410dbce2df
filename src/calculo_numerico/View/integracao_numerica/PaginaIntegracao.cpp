#include "calculo_numerico/View/integracao_numerica/PaginaIntegracao.hpp"

#include "calculo_numerico/View/integracao_numerica/MostrarIntegral.hpp"

#include <QTabWidget>

namespace calculo_numerico {

PaginaIntegracao::PaginaIntegracao(QTabWidget* TNotebook1, const RegraIntegracao& regra) : regra_(regra)
{
    auto s = pagina::criarEsqueleto(TNotebook1, {.indice = regra.indice,
                                                 .titulo = regra.titulo,
                                                 .cabecalho = regra.cabecalho,
                                                 .dados = pagina::DisposicaoDados::Preenche,
                                                 .botaoCalcular = false,
                                                 .linhasTexto = 15});
    setParent(s.frame_principal);
    defaultFont = s.defaultFont;
    frame_principal = s.frame_principal;
    tela_dados = s.tela_dados;
    text_resultados = s.text_resultados;
    entradas = montarEntradasIntegracao(s);
    connect(entradas.botao_calcular1, &QPushButton::clicked, this, [this] { getdados1(); });
    connect(entradas.botao_calcular2, &QPushButton::clicked, this, [this] { getdados2(); });
}

void PaginaIntegracao::getdados1()
{
    entradas.limparLadoFuncao();
    const std::string coordenadasX = entradas.entry_cx->text().toStdString();
    const std::string coordenadasY = entradas.entry_cy->text().toStdString();
    const std::string limiteSuperior = entradas.entry_l_superior1->text().toStdString();
    const std::string limiteInferior = entradas.entry_l_inferior1->text().toStdString();
    mostrarIntegral(regra_.nomeDiscreto, text_resultados, [&] {
        return regra_.discreto(coordenadasX, coordenadasY, limiteSuperior, limiteInferior);
    });
}

void PaginaIntegracao::getdados2()
{
    entradas.limparLadoPontos();
    const std::string funcao = entradas.entry_funcao->text().toStdString();
    const std::string limiteSuperior = entradas.entry_l_superior2->text().toStdString();
    const std::string limiteInferior = entradas.entry_l_inferior2->text().toStdString();
    const std::string subintervalos = entradas.entry_subintervalos->text().toStdString();
    mostrarIntegral(regra_.nomeRepetido, text_resultados, [&] {
        return regra_.repetido(funcao, limiteSuperior, limiteInferior, subintervalos);
    });
}

}  // namespace calculo_numerico
