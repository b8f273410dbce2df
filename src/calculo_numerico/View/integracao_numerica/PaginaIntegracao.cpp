/*
 * Builds a page for one integration rule from a RegraIntegracao record. The constructor makes a
 * skeleton without its own button and with 15 text lines, adds the two shared input sides, and
 * connects each side's button. A click empties the other side's entries first, then passes this
 * side's texts to calcularDiscreto or calcularRepetido. Those call the rule's function pointer
 * through mostrarIntegral, under the matching report name.
 */
#include "calculo_numerico/View/integracao_numerica/PaginaIntegracao.hpp"

#include "calculo_numerico/View/integracao_numerica/MostrarIntegral.hpp"

#include <QTabWidget>

namespace calculo_numerico {

// The record is copied, so a temporary such as the one in Simpson's constructor need not outlive
// the page.
PaginaIntegracao::PaginaIntegracao(QTabWidget* TNotebook1, const RegraIntegracao& regra) : regra_(regra)
{
    auto s = pagina::criarEsqueleto(TNotebook1, {.indice = regra.indice,
                                                 .titulo = regra.titulo,
                                                 .cabecalho = regra.cabecalho,
                                                 .dados = pagina::DisposicaoDados::Preenche,
                                                 .botaoCalcular = false,
                                                 .linhasTexto = 15});
    adotar(s);
    // entradas must be filled before the connects below, which read its two button pointers.
    entradas = montarEntradasIntegracao(s);
    connect(entradas.botao_calcular1, &QPushButton::clicked, this, [this] { getdados1(); });
    connect(entradas.botao_calcular2, &QPushButton::clicked, this, [this] { getdados2(); });
}

void PaginaIntegracao::getdados1()
{
    entradas.limparLadoFuncao();
    // Upper limit before lower, as the rules take them.
    calcularDiscreto(entradas.entry_cx->text().toStdString(), entradas.entry_cy->text().toStdString(),
                     entradas.entry_l_superior1->text().toStdString(),
                     entradas.entry_l_inferior1->text().toStdString());
}

void PaginaIntegracao::getdados2()
{
    entradas.limparLadoPontos();
    calcularRepetido(entradas.entry_funcao->text().toStdString(),
                     entradas.entry_l_superior2->text().toStdString(),
                     entradas.entry_l_inferior2->text().toStdString(),
                     entradas.entry_subintervalos->text().toStdString());
}

void PaginaIntegracao::calcularDiscreto(const std::string& coordenadasX, const std::string& coordenadasY,
                                        const std::string& limiteSuperior, const std::string& limiteInferior)
{
    // The lambda captures by reference; mostrarIntegral calls it at once, so the string parameters
    // are still alive when it runs.
    mostrarIntegral(regra_.nomeDiscreto, text_resultados, [&] {
        return regra_.discreto(coordenadasX, coordenadasY, limiteSuperior, limiteInferior);
    });
}

void PaginaIntegracao::calcularRepetido(const std::string& funcao, const std::string& limiteSuperior2,
                                        const std::string& limiteInferior2, const std::string& subintervalos)
{
    // Note the argument order: upper limit before lower, matching the repetido pointer's
    // signature.
    mostrarIntegral(regra_.nomeRepetido, text_resultados, [&] {
        return regra_.repetido(funcao, limiteSuperior2, limiteInferior2, subintervalos);
    });
}

}  // namespace calculo_numerico
