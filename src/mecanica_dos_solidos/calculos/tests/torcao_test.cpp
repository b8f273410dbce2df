#include "mecanica_dos_solidos/calculos/Torcao.hpp"

#include "mecanica_dos_solidos/calculos/tests/dados_vazios.hpp"
#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace mecanica_dos_solidos::torcao {
namespace {

Dados vazio()
{
    return eixos::dadosVazios<Dados>();
}

Dados umSegmento(const std::string& inicio = "0", const std::string& comprimento = "2")
{
    Dados d = vazio();
    d.segmentos[0] = {inicio, comprimento, "0.1", "", "80"};
    return d;
}

eixos::Reacoes resolver(const Dados& d)
{
    return reacoes(preparar(d));
}

struct Caso {
    const char* nome;
    Dados dados;
    const char* texto;
};

Dados pontual(const char* sinal)
{
    Dados d = umSegmento();
    d.cargas[0] = {"Pontual", "0.5", "", "100", "", sinal};
    return d;
}

Dados distribuida(const char* p, const char* q)
{
    Dados d = umSegmento();
    d.cargas[3] = {"Distribu.", "0", "2", p, q, "Positivo"};
    return d;
}

Dados doisSegmentos(const char* a, const char* b, const char* p, const char* q)
{
    Dados d = vazio();
    d.segmentos[0] = {"0", "1", "0.05", "0.02", "70"};
    d.segmentos[1] = {"1", "1", "0.05", "0.02", "70"};
    d.cargas[0] = {"Distribu.", a, b, p, q, "Positivo"};
    return d;
}

TEST(Torcao, ReacoesDosCasosDeReferencia)
{
    const Caso casos[] = {
        {"pontual positivo", pontual("Positivo"), "\nREAÇÃO I:\n-25.0000\n\nREAÇÃO II:\n-75.0000"},
        {"pontual negativo", pontual("Negativo"), "\nREAÇÃO I:\n25.0000\n\nREAÇÃO II:\n75.0000"},
        {"uniforme no eixo todo", distribuida("10", "10"), "\nREAÇÃO I:\n-10.0000\n\nREAÇÃO II:\n-10.0000"},
        {"crescente 0 a 6", distribuida("0", "6"), "\nREAÇÃO I:\n-4.0000\n\nREAÇÃO II:\n-2.0000"},
        // The load sits nearer the near end: that end takes the larger share.
        {"decrescente 6 a 0", distribuida("6", "0"), "\nREAÇÃO I:\n-2.0000\n\nREAÇÃO II:\n-4.0000"},
        // Uniform 10 over 0.5..1.2 on a uniform shaft of length 2: twist 10*(1.2²-0.5²)/2 = 5.95.
        {"dois segmentos, carga sobre a junta", doisSegmentos("0.5", "1.2", "10", "10"),
         "\nREAÇÃO I:\n-2.9750\n\nREAÇÃO II:\n-4.0250"},
        // A load crossing three segments of the same shaft counts along each of them.
        {"dois segmentos, carga sobre os dois", doisSegmentos("0", "2", "10", "10"),
         "\nREAÇÃO I:\n-10.0000\n\nREAÇÃO II:\n-10.0000"},
        // Positions typed backwards describe the same load with the opposite resultant.
        {"posições invertidas", doisSegmentos("1.2", "0.5", "10", "10"), "\nREAÇÃO I:\n2.9750\n\nREAÇÃO II:\n4.0250"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(eixos::textoReacoes(resolver(c.dados)), c.texto) << c.nome;
}

TEST(Torcao, RigidezesDiferentesRepartemAsReacoes)
{
    // Segment 0..1 four times stiffer than 1..2 (outer radius doubled: J grows 16 times,
    // modulus quartered); a torque of 100 at the joint.
    Dados d = vazio();
    d.segmentos[0] = {"0", "1", "2", "", "0.25"};
    d.segmentos[1] = {"1", "1", "1", "", "1"};
    d.cargas[0] = {"Pontual", "1", "", "100", "", "Positivo"};
    const Eixo e = preparar(d);
    const double F1 = 0.25 * M_PI / 2 * 16, F2 = M_PI / 2;
    EXPECT_DOUBLE_EQ(e.segmentos[0].F, F1);
    const auto r = reacoes(e);
    EXPECT_NEAR(r.I, -(100 / F1) / (1 / F1 + 1 / F2), 1e-12);
    EXPECT_NEAR(r.I + r.II, -100, 1e-12);
}

TEST(Torcao, DistribuidaIgualASomaDePontuaisNoLimite)
{
    // A ramp load over three unequal segments against many small concentrated torques.
    Dados d = vazio();
    d.segmentos[0] = {"0", "1", "1", "0.5", "2"};
    d.segmentos[1] = {"1", "0.5", "0.8", "", "3"};
    d.segmentos[2] = {"1.5", "2", "1.2", "", "1"};
    const Eixo e = preparar(d);
    const double a = 0.3, b = 3.1, p = 4, q = -7;
    double aproximado = 0;
    const int n = 20000;
    for (int j = 0; j < n; ++j) {
        const double u = a + (b - a) * (j + 0.5) / n;
        aproximado += giroPontual(e.segmentos, u, (p + (q - p) * (u - a) / (b - a)) * (b - a) / n);
    }
    EXPECT_NEAR(giroDistribuido(e.segmentos, a, b, p, q), aproximado, 1e-6);
}

TEST(Torcao, CampoVazioOuInvalidoTomaOValorPadrao)
{
    Dados d = vazio();
    d.segmentos[0] = {" 0 ", "2", "abc", "1,5", ""};
    const Eixo e = preparar(d);
    EXPECT_EQ(e.segmentos[0].ro, 0);
    EXPECT_EQ(e.segmentos[0].ri, 0);
    EXPECT_EQ(e.segmentos[0].G, 1);
    EXPECT_EQ(e.segmentos[0].J, 1);  // exactly 0 becomes 1
    EXPECT_EQ(e.segmentos[5].F, 1);  // an empty row
}

TEST(Torcao, CargaNoInicioOuAntesNaoGira)
{
    Dados d = umSegmento("1", "2");
    d.cargas[0] = {"Pontual", "1", "", "40", "", "Negativo"};
    d.cargas[1] = {"Pontual", "-3", "", "5", "", "Positivo"};
    const auto r = resolver(d);
    EXPECT_EQ(r.I, 0);
    EXPECT_EQ(r.II, -(-40 + 5));
}

TEST(Torcao, SemIntensidadeAsReacoesSaoNulasEAEscalaNaoEFinita)
{
    const Eixo e = preparar(umSegmento());
    EXPECT_FALSE(std::isfinite(e.m));
    const auto r = reacoes(e);
    EXPECT_EQ(r.I, 0);
    EXPECT_EQ(r.II, 0);
    // The drawing still shows the segment, flat on the axis.
    const auto f = desenho(e);
    ASSERT_EQ(f.size(), 10u);
    for (const auto& p : f[0].pontos)
        EXPECT_EQ(p[1], 0);
}

TEST(Torcao, Falhas)
{
    {
        // Zero modulus on a segment that the load twists: stops while preparing.
        Dados d = umSegmento();
        d.segmentos[0].modulo = "0";
        d.cargas[0] = {"Pontual", "1", "", "10", "", "Positivo"};
        EXPECT_THROW(preparar(d), numeros::Falha);
        // The same segment out of the load's reach: stops only at the flexibility.
        d.cargas[0].posicao1 = "0";
        const Eixo e = preparar(d);
        EXPECT_NO_THROW(desenho(e));
        EXPECT_THROW(reacoes(e), numeros::Falha);
    }
    {
        // Unknown sign on a drawn load stops the drawing; on an undrawn one, the reactions.
        Dados d = pontual("positivo");
        EXPECT_THROW(desenho(preparar(d)), numeros::Falha);
        d.cargas[0].intensidade1 = "0";
        const Eixo e = preparar(d);
        EXPECT_NO_THROW(desenho(e));
        EXPECT_THROW(reacoes(e), numeros::Falha);
    }
    {
        // Unknown type: neither computed nor drawn, and the reactions stop.
        Dados d = pontual("Positivo");
        d.cargas[0].tipo = "Distribuído";
        const Eixo e = preparar(d);
        EXPECT_NO_THROW(desenho(e));
        EXPECT_THROW(reacoes(e), numeros::Falha);
    }
    {
        // No segment has length: zero flexibility.
        Dados d = vazio();
        d.cargas[0] = {"Pontual", "1", "", "10", "", "Positivo"};
        EXPECT_THROW(resolver(d), numeros::Falha);
    }
    {
        Dados d = umSegmento();
        d.segmentos[0].raioExterno = "1e100";
        EXPECT_THROW(preparar(d), numeros::Falha);
    }
}

TEST(Torcao, Desenho)
{
    Dados d = vazio();
    d.segmentos[0] = {"0", "2", "0.5", "0.25", "80"};
    d.cargas[0] = {"Distribu.", "0", "1", "6", "3", "Negativo"};
    d.cargas[1] = {"Pontual", "1.5", "", "4", "9", "Positivo"};
    const Eixo e = preparar(d);
    const double m = 2.0 / (3 * 9);  // the disabled second intensity 9 is the largest
    EXPECT_DOUBLE_EQ(e.m, m);
    EXPECT_DOUBLE_EQ(e.Dmax, 1.0);
    const auto f = desenho(e);
    using T = eixos::Forma::Tipo;
    ASSERT_EQ(f.size(), 4u + 10u + 1u);
    EXPECT_EQ(f[0].tipo, T::Poligono);
    EXPECT_EQ(f[0].cor, "orange");
    const std::vector<std::array<double, 2>> poligono{{0, -m}, {0, (-6 - 1) * m}, {1, (-3 - 1) * m}, {1, -m}};
    EXPECT_EQ(f[0].pontos, poligono);
    EXPECT_EQ(f[1].texto, "(6.00)");
    EXPECT_EQ(f[2].texto, "(3.00)");
    EXPECT_EQ(f[3].tipo, T::MeioAnel);
    EXPECT_EQ(f[3].cor, "darkturquoise");
    EXPECT_DOUBLE_EQ(f[3].raio, m / 1.5);
    EXPECT_EQ(f[4].tipo, T::Contorno);
    EXPECT_EQ(f[4].cor, "crimson");
    EXPECT_DOUBLE_EQ(f[4].pontos[2][1], -1.0 * m);
    EXPECT_EQ(f[5].tipo, T::Tracejado);
    EXPECT_DOUBLE_EQ(f[5].pontos[0][1], -0.25 * m);
    EXPECT_DOUBLE_EQ(f[5].pontos[2][1], -0.75 * m);
}

}  // namespace
}  // namespace mecanica_dos_solidos::torcao
