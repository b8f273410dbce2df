#include "calculo_numerico/View/integracao_numerica/Simpson.hpp"

#include "calculo_numerico/Calculos/simpsonRepetido.hpp"
#include "calculo_numerico/View/integracao_numerica/MostrarIntegral.hpp"

#include <QTabWidget>

namespace calculo_numerico::Simpson {

Criar::Criar(QTabWidget* TNotebook1)
{
    auto s = pagina::criarEsqueleto(TNotebook1, {.indice = 9,
                                                 .titulo = QStringLiteral(" Simpson "),
                                                 .cabecalho = QStringLiteral("Integração numérica pela regra de Simpson."),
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

void Criar::getdados1()
{
    entradas.limparLadoFuncao();
    calcularDiscreto(entradas.entry_cx->text().toStdString(), entradas.entry_cy->text().toStdString(),
                     entradas.entry_l_superior1->text().toStdString(),
                     entradas.entry_l_inferior1->text().toStdString(), text_resultados);
}

void Criar::getdados2()
{
    entradas.limparLadoPontos();
    calcularRepetido(entradas.entry_funcao->text().toStdString(),
                     entradas.entry_l_superior2->text().toStdString(),
                     entradas.entry_l_inferior2->text().toStdString(),
                     entradas.entry_subintervalos->text().toStdString(), text_resultados);
}

void calcularDiscreto(const std::string& coordenadasX, const std::string& coordenadasY,
                      const std::string& limiteSuperior, const std::string& limiteInferior,
                      widgets::AreaTexto* text_resultados)
{
    mostrarIntegral("simpsonDiscreto", text_resultados, [&] {
        return simpsonDiscreto(coordenadasX, coordenadasY, limiteSuperior, limiteInferior);
    });
}

void calcularRepetido(const std::string& funcao, const std::string& limiteSuperior2,
                      const std::string& limiteInferior2, const std::string& subintervalos,
                      widgets::AreaTexto* text_resultados)
{
    mostrarIntegral("simpsonRepetido", text_resultados, [&] {
        return simpsonRepetido(funcao, limiteSuperior2, limiteInferior2, subintervalos);
    });
}

}  // namespace calculo_numerico::Simpson

namespace calculo_numerico {

void creatViewSimpson(QTabWidget* TNotebook1)
{
    new Simpson::Criar(TNotebook1);
}

}  // namespace calculo_numerico
