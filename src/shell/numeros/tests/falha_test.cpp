/*
 * Checks that the checked operations in numeros throw Falha on domain errors and overflow, and
 * return plain results on valid input. It also checks that executar catches the Falha, writes one
 * line to standard error and returns false.
 */
#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Falha, OperacoesVerificadasParamOnde)
{
    EXPECT_THROW(numeros::dividir(1, 0), numeros::Falha);
    EXPECT_THROW(numeros::dividir(1, -0.0), numeros::Falha);
    EXPECT_THROW(numeros::raiz(-1e-300), numeros::Falha);
    EXPECT_THROW(numeros::logaritmo(0), numeros::Falha);
    EXPECT_THROW(numeros::logaritmo10(-2), numeros::Falha);
    EXPECT_THROW(numeros::potencia(0, -1), numeros::Falha);
    EXPECT_THROW(numeros::potencia(-8, 1.0 / 3.0), numeros::Falha);
    EXPECT_THROW(numeros::potencia(10, 400), numeros::Falha);
    EXPECT_THROW(numeros::finito(1e308 * 10), numeros::Falha);

    EXPECT_EQ(numeros::dividir(1, 4), 0.25);
    EXPECT_EQ(numeros::raiz(0), 0.0);
    EXPECT_EQ(numeros::potencia(0, 0), 1.0);
    EXPECT_EQ(numeros::potencia(-2, 3), -8.0);
}

TEST(Falha, ExecutarReportaUmaLinhaEDevolveFalso)
{
    testing::internal::CaptureStderr();
    int escrito = 0;
    // The lambda stops at dividir(1, 0), so escrito stays 1. The expected line joins the program
    // name, the label passed to executar and the reason.
    const bool terminou = numeros::executar("calcular", [&] {
        escrito = 1;
        numeros::dividir(1, 0);
        escrito = 2;
    });
    const std::string erro = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(terminou);
    EXPECT_EQ(escrito, 1);  // what was written before the stop stays
    EXPECT_EQ(erro, "Quarvel: calcular: divisão por zero\n");
}

}  // namespace
