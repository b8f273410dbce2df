/*
 * Checks the Mohr-circle routines against fixed cases. regraTensao and regraDeformacao turn two
 * normal values and a shear value into a Plano, whose angles and values textosPlano writes as
 * thirteen strings; circuloTensao and circuloDeformacao place the face and principal points on a
 * circle built from that same Plano; and contorno samples the circle's outline. principais orders
 * three principal stresses from six components, and rotulos labels them together with the two
 * extreme-shear points. diagrama::montar builds the stress-element drawing, whose arrows, wedges
 * and texts are checked by position and by order. Bad input shows up as a thrown numeros::Falha.
 */
#include "mecanica_dos_solidos/calculos/CirculoMohr.hpp"
#include "mecanica_dos_solidos/calculos/DiagramaTensoes.hpp"

#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>
#include <ostream>

#include <cmath>

namespace {

using namespace mecanica_dos_solidos;
using mohr::Grandeza;

// One parameterized case: grandeza picks which rule reads a, b and c, and textos is the whole
// output expected from textosPlano, compared as one array so that both order and formatting count.
struct CasoPlano {
    const char* nome;
    Grandeza grandeza;
    double a, b, c;
    std::array<std::string, mohr::kTextosPlano> textos;
};

// Cases print by name in test listings and failure messages.
void PrintTo(const CasoPlano& caso, std::ostream* os)
{
    *os << caso.nome;
}

class TextosPlano : public testing::TestWithParam<CasoPlano> {};

TEST_P(TextosPlano, EscreveOsTrezeTextos)
{
    const CasoPlano& k = GetParam();
    // Stress and strain go through separate rules, and the resulting Plano then feeds textosPlano,
    // which also takes the grandeza to choose between the "Tensão" and "Deformação" labels.
    const mohr::Plano p = k.grandeza == Grandeza::Tensao ? mohr::regraTensao(k.a, k.b, k.c)
                                                         : mohr::regraDeformacao(k.a, k.b, k.c);
    EXPECT_EQ(mohr::textosPlano(p, k.grandeza), k.textos);
}

// In the first case the centre is (80 - 40)/2 = 20 and the radius is √(60² + 30²) = 67.08204, so
// the principal values are 20 ± 67.08204; θP1 is 13.28253°, θP2 lies 90° later, and each
// maximum-shear plane lies 45° after its principal plane.
INSTANTIATE_TEST_SUITE_P(
    Exemplos, TextosPlano,
    testing::Values(
        CasoPlano{"tensao",
                  Grandeza::Tensao,
                  80,
                  -40,
                  30,
                  {"Plano principal de inclinação 13.28253°:", "Tensão Normal X = 87.08204",
                   "Tensão Normal Y = -47.08204", "Tensão de Cisalhamento = 0.00000",
                   "Plano principal de inclinação 103.28253°:", "Tensão Normal X = -47.08204",
                   "Tensão Normal Y = 87.08204", "Tensão de Cisalhamento = 0.00000",
                   "Inclinação do Plano 1 = 58.28253°", "Inclinação do Plano 2 = 148.28253°",
                   "Tensão Normal X = 20.00000", "Tensão Normal Y = 20.00000",
                   "Tensão de Cisalhamento = 67.08204"}},
        // From 22.5 on the first maximum-shear plane folds back.
        CasoPlano{"tensaoDobra",
                  Grandeza::Tensao,
                  50,
                  10,
                  40,
                  {"Plano principal de inclinação 31.71747°:", "Tensão Normal X = 74.72136",
                   "Tensão Normal Y = -14.72136", "Tensão de Cisalhamento = 0.00000",
                   "Plano principal de inclinação 121.71747°:", "Tensão Normal X = -14.72136",
                   "Tensão Normal Y = 74.72136", "Tensão de Cisalhamento = 0.00000",
                   "Inclinação do Plano 1 = -13.28253°", "Inclinação do Plano 2 = 76.71747°",
                   "Tensão Normal X = 30.00000", "Tensão Normal Y = 30.00000",
                   "Tensão de Cisalhamento = 44.72136"}},
        CasoPlano{"tensaoAnguloZero",
                  Grandeza::Tensao,
                  100,
                  0,
                  0,
                  {"Plano principal de inclinação 0.00000°:", "Tensão Normal X = 100.00000",
                   "Tensão Normal Y = 0.00000", "Tensão de Cisalhamento = 0.00000",
                   "Plano principal de inclinação -90.00000°:", "Tensão Normal X = 0.00000",
                   "Tensão Normal Y = 100.00000", "Tensão de Cisalhamento = 0.00000",
                   "Inclinação do Plano 1 = 45.00000°", "Inclinação do Plano 2 = 135.00000°",
                   "Tensão Normal X = 50.00000", "Tensão Normal Y = 50.00000",
                   "Tensão de Cisalhamento = 50.00000"}},
        // The arctangent of minus zero keeps its sign; -0 still counts as zero for θP2.
        CasoPlano{"tensaoMenosZero",
                  Grandeza::Tensao,
                  0,
                  100,
                  0,
                  {"Plano principal de inclinação -0.00000°:", "Tensão Normal X = 0.00000",
                   "Tensão Normal Y = 100.00000", "Tensão de Cisalhamento = 0.00000",
                   "Plano principal de inclinação -90.00000°:", "Tensão Normal X = 100.00000",
                   "Tensão Normal Y = 0.00000", "Tensão de Cisalhamento = 0.00000",
                   "Inclinação do Plano 1 = 45.00000°", "Inclinação do Plano 2 = 135.00000°",
                   "Tensão Normal X = 50.00000", "Tensão Normal Y = 50.00000",
                   "Tensão de Cisalhamento = 50.00000"}},
        CasoPlano{"tensoesNormaisIguais",
                  Grandeza::Tensao,
                  10,
                  10,
                  5,
                  {"Plano principal de inclinação 45.00000°:", "Tensão Normal X = 15.00000",
                   "Tensão Normal Y = 5.00000", "Tensão de Cisalhamento = 0.00000",
                   "Plano principal de inclinação 135.00000°:", "Tensão Normal X = 5.00000",
                   "Tensão Normal Y = 15.00000", "Tensão de Cisalhamento = 0.00000",
                   "Inclinação do Plano 1 = 0.00000°", "Inclinação do Plano 2 = 90.00000°",
                   "Tensão Normal X = 10.00000", "Tensão Normal Y = 10.00000",
                   "Tensão de Cisalhamento = 5.00000"}},
        CasoPlano{"deformacao",
                  Grandeza::Deformacao,
                  0.0005,
                  0.0001,
                  0.0008,
                  {"Plano principal de inclinação 31.71747°:", "Deformação Normal X = 0.00075",
                   "Deformação Normal Y = -0.00015", "Deformação por Cisalhamento = 0.00000",
                   "Plano principal de inclinação 121.71747°:", "Deformação Normal X = -0.00015",
                   "Deformação Normal Y = 0.00075", "Deformação por Cisalhamento = 0.00000",
                   "Inclinação do Plano 1 = 76.71747°", "Inclinação do Plano 2 = 166.71747°",
                   "Deformação Normal X = 0.00030", "Deformação Normal Y = 0.00030",
                   "Deformação por Cisalhamento = 0.00089"}},
        // No zero case in the strain rule: θP2 is +90 where the stress rule gives -90.
        CasoPlano{"deformacaoAnguloZero",
                  Grandeza::Deformacao,
                  0.001,
                  0,
                  0,
                  {"Plano principal de inclinação 0.00000°:", "Deformação Normal X = 0.00100",
                   "Deformação Normal Y = 0.00000", "Deformação por Cisalhamento = 0.00000",
                   "Plano principal de inclinação 90.00000°:", "Deformação Normal X = 0.00000",
                   "Deformação Normal Y = 0.00100", "Deformação por Cisalhamento = 0.00000",
                   "Inclinação do Plano 1 = 45.00000°", "Inclinação do Plano 2 = 135.00000°",
                   "Deformação Normal X = 0.00050", "Deformação Normal Y = 0.00050",
                   "Deformação por Cisalhamento = 0.00100"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// With equal normal strains the strain rule gives the fixed angles 45 and 135 for the principal
// planes and 90 and 180 for the shear planes, checked by exact equality; the stress case
// tensoesNormaisIguais instead puts the shear planes at 0 and 90.
TEST(RegraDeformacao, NormaisIguaisDao45)
{
    const mohr::Plano p = mohr::regraDeformacao(0.002, 0.002, 0.001);
    EXPECT_EQ(p.tP1, 45);
    EXPECT_EQ(p.tP2, 135);
    EXPECT_EQ(p.tC1, 90);
    EXPECT_EQ(p.tC2, 180);
}

TEST(Leitura, SoAceitaDecimaisComPonto)
{
    // Surrounding spaces, a sign and an exponent are accepted, so " -12.5e1 " reads as -125.
    EXPECT_EQ(mohr::ler("u6", " -12.5e1 "), -125);
    // Empty text, a comma decimal, letters, a second point and "nan" each throw numeros::Falha.
    for (const char* ruim : {"", "1,5", "abc", "1.2.3", "nan"})
        EXPECT_THROW(mohr::ler("u6", ruim), numeros::Falha) << ruim;
}

// The X face sits at (σx, -τxy) and the Y face at (σy, τxy), and the principal points reuse the
// Plano's s1 and s2 exactly.
TEST(CirculoPlano, PontosDasFacesEPrincipais)
{
    const mohr::Plano p = mohr::regraTensao(80, -40, 30);
    const mohr::Circulo c = mohr::circuloTensao(80, -40, 30, p);
    EXPECT_EQ(c.centro, 20);
    EXPECT_NEAR(c.raio, 67.08204, 1e-5);
    EXPECT_EQ(c.X.x, 80);
    EXPECT_EQ(c.X.y, -30);
    EXPECT_EQ(c.Y.x, -40);
    EXPECT_EQ(c.Y.y, 30);
    EXPECT_EQ(c.P1.x, p.s1);
    EXPECT_EQ(c.P2.x, p.s2);

    const mohr::Plano d = mohr::regraDeformacao(0.0005, 0.0001, 0.0008);
    const mohr::Circulo e = mohr::circuloDeformacao(0.0005, 0.0001, 0.0008, d);
    EXPECT_EQ(e.X.y, -0.0004);  // half the engineering shear strain
    EXPECT_EQ(e.Y.y, 0.0004);
}

TEST(CirculoPlano, ContornoFechadoCom3600Pontos)
{
    // The outline closes on itself: it has 3600 points, and both the first and the last lie at
    // centre plus radius, 5. The step is therefore 2π/3599, as the check on point 900 shows.
    const auto pts = mohr::contorno(2, 3);
    ASSERT_EQ(pts.size(), 3600u);
    EXPECT_EQ(pts.front().x, 5);
    EXPECT_EQ(pts.front().y, 0);
    EXPECT_NEAR(pts.back().x, 5, 1e-12);
    EXPECT_NEAR(pts.back().y, 0, 1e-12);
    EXPECT_NEAR(pts[900].x, 2 + 3 * std::cos(2 * M_PI * 900 / 3599), 1e-12);
}

TEST(Principais, ExemploTridimensional)
{
    // With only τxy = 40 among the shears, σz = 20 is a principal value by itself, and the
    // in-plane pair is 10 ± √(40² + 40²) = 10 ± 56.569, giving 66.569 and -46.569.
    const mohr::Principais s = mohr::principais(50, -30, 20, 40, 0, 0);
    const auto r = mohr::rotulos(s);
    std::vector<std::string> textos;
    for (const auto& x : r)
        textos.push_back(x.texto);
    // The five labels come in the order S1, S2, S3 and then the extreme-shear points ((S1 + S3)/2,
    // ±(S1 - S3)/2), each written with three decimals.
    EXPECT_EQ(textos, (std::vector<std::string>{"66.569", "20.000", "-46.569", "(10.000, 56.569)",
                                                "(10.000, -56.569)"}));
    EXPECT_EQ(r[0].p.x, s.S1);
    EXPECT_EQ(r[3].p.y, (s.S1 - s.S3) / 2);
    EXPECT_EQ(r[4].p.y, -(s.S1 - s.S3) / 2);
}

TEST(Principais, OrdenadasComCisalhamentosNosTresPlanos)
{
    // All three shear components are non-zero here, and the roots must still come out in the order
    // S1 ≥ S2 ≥ S3.
    const mohr::Principais s = mohr::principais(10, 20, 30, 5, -7, 3);
    EXPECT_GE(s.S1, s.S2);
    EXPECT_GE(s.S2, s.S3);
    EXPECT_NEAR(s.S1 + s.S2 + s.S3, 60, 1e-9);  // the first invariant
}

struct CasoTridimensional {
    const char* nome;
    double sx, sy, sz, txy, tyz, tzx;
    std::vector<std::string> textos;  // S1, S2, S3 and the two extreme-shear points
};

void PrintTo(const CasoTridimensional& caso, std::ostream* os)
{
    *os << caso.nome;
}

class PrincipaisIguais : public testing::TestWithParam<CasoTridimensional> {};

// Two or three equal principal stresses: the discriminant is zero or rounds below it,
// or the arccosine's argument rounds a few ulps beyond ±1.
TEST_P(PrincipaisIguais, Param)
{
    const CasoTridimensional& k = GetParam();
    // The order must hold even when roots coincide, since rotulos builds its shear points from S1
    // and S3.
    const mohr::Principais s = mohr::principais(k.sx, k.sy, k.sz, k.txy, k.tyz, k.tzx);
    EXPECT_GE(s.S1, s.S2);
    EXPECT_GE(s.S2, s.S3);
    std::vector<std::string> textos;
    for (const auto& r : mohr::rotulos(s))
        textos.push_back(r.texto);
    EXPECT_EQ(textos, k.textos);
}

// When S1 equals S3, the lower shear point negates a zero half-difference, so "-0.000" is the
// expected text.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrincipaisIguais,
    testing::Values(
        CasoTridimensional{"hidrostatico", 7, 7, 7, 0, 0, 0, {"7.000", "7.000", "7.000", "(7.000, 0.000)", "(7.000, -0.000)"}},
        CasoTridimensional{"hidrostaticoNegativo", -25.5, -25.5, -25.5, 0, 0, 0,
                           {"-25.500", "-25.500", "-25.500", "(-25.500, 0.000)", "(-25.500, -0.000)"}},
        CasoTridimensional{"tudoZero", 0, 0, 0, 0, 0, 0, {"0.000", "0.000", "0.000", "(0.000, 0.000)", "(0.000, -0.000)"}},
        // The discriminant underflows to zero.
        CasoTridimensional{"minusculo", 1e-200, 0, 0, 0, 0, 0, {"0.000", "0.000", "0.000", "(0.000, 0.000)", "(0.000, -0.000)"}},
        // The argument comes out -1.0000000000000007.
        CasoTridimensional{"argumentoAbaixoDeMenosUm", 0.1, 0.1, 0, 0, 0, 0,
                           {"0.100", "0.100", "0.000", "(0.050, 0.050)", "(0.050, -0.050)"}},
        CasoTridimensional{"argumentoAcimaDeUm", 1, 0.3, 0.3, 0, 0, 0,
                           {"1.000", "0.300", "0.300", "(0.650, 0.350)", "(0.650, -0.350)"}},
        CasoTridimensional{"doisIguaisMenores", 2, 0.1, 0.1, 0, 0, 0,
                           {"2.000", "0.100", "0.100", "(1.050, 0.950)", "(1.050, -0.950)"}},
        CasoTridimensional{"doisIguaisMaiores", 0.3, 1, 1, 0, 0, 0,
                           {"1.000", "1.000", "0.300", "(0.650, 0.350)", "(0.650, -0.350)"}},
        CasoTridimensional{"decimos", 0.1, 0.3, 0.3, 0, 0, 0,
                           {"0.300", "0.300", "0.100", "(0.200, 0.100)", "(0.200, -0.100)"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Principais, ForaDoAlcanceFalha)
{
    // Input this large takes the computation out of the double range, and principais reports it
    // with numeros::Falha.
    EXPECT_THROW(mohr::principais(1e200, 0, 0, 0, 0, 0), numeros::Falha);
}

// --- stress-element diagram ---

using diagrama::Ponto;

// Diagram coordinates come from trigonometry, so points are compared one coordinate at a time to
// within 1e-12 rather than exactly.
void pertoDe(Ponto a, Ponto b)
{
    EXPECT_NEAR(a.x, b.x, 1e-12);
    EXPECT_NEAR(a.y, b.y, 1e-12);
}

TEST(Diagrama, PontoDoElementoGirado)
{
    // pontoElemento(θ, a, b) rotates the point (5 + a, b) by θ degrees: (90, 0, 0) gives (0, 5)
    // and (90, 1, 1) gives (-1, 6).
    pertoDe(diagrama::pontoElemento(0, 1, 0.5), {6, 0.5});
    pertoDe(diagrama::pontoElemento(90, 0, 0), {0, 5});
    pertoDe(diagrama::pontoElemento(90, 1, 1), {-1, 6});
}

TEST(Diagrama, TudoZeroNaoDesenhaSetas)
{
    // All-zero input reaches the stress rule's equal-normals branch, which gives θP1 = 45 and θC1
    // = 0, so no arrow has any length to draw.
    const diagrama::Diagrama d = diagrama::montar(0, 0, 0);
    EXPECT_EQ(d.plano.tP1, 45);
    EXPECT_EQ(d.plano.tC1, 0);
    EXPECT_TRUE(d.setas.empty());
    ASSERT_EQ(d.cunhas.size(), 2u);
    EXPECT_EQ(d.cunhas[0].de, d.cunhas[0].ate);  // θC1 = 0: empty wedge
    EXPECT_EQ(d.cunhas[1].de, 0);
    EXPECT_EQ(d.cunhas[1].ate, 45);
    // Subscripts are separate text entries that follow their symbol, which is why "max", " xx" and
    // "x,max" stand alone in the list.
    std::vector<std::string> textos;
    for (const auto& t : d.textos)
        textos.push_back(t.texto);
    // No σmed text nor its "med"; τmax shows even when zero.
    EXPECT_EQ(textos, (std::vector<std::string>{"τ   =0.00", "max", "θp=45.00°", "θc=0.00°", "σ  =0.00",
                                                " xx", "σ  =0.00", " yy", "τ  =0.00", "xy", "σ     =0.00",
                                                "x,max", "σ     =0.00", "y,max"}));
    // The yellow element lies on the reference line.
    pertoDe(d.quadrados[2].vertices[0], {5, 0});
    pertoDe(d.quadrados[2].vertices[2], {6, 1});
}

TEST(Diagrama, TracaoUniaxial)
{
    // Uniaxial σx = 100 gives θP1 = 0, θC1 = 45 and σmed = τmax = 50; arrows are 0.875 long,
    // measured from the faces at ±0.5 of the element.
    const diagrama::Diagrama d = diagrama::montar(100, 0, 0);
    EXPECT_EQ(d.plano.tP1, 0);
    EXPECT_EQ(d.plano.tC1, 45);
    // σx outward (2), σmed on four faces (4), shear (4), σ1' on the a-faces (2).
    ASSERT_EQ(d.setas.size(), 12u);
    pertoDe(d.setas[0].inicio, {0.5, 0});
    pertoDe(d.setas[0].direcao, {0.875, 0});
    pertoDe(d.setas[1].inicio, {-0.5, 0});
    pertoDe(d.setas[1].direcao, {-0.875, 0});
    // Arrows on the element turned by 45° split into x and y components through cos 45°.
    const double c = std::cos(M_PI / 4);
    // σmed > 0: the first arrow starts on the outer face, along e.
    pertoDe(d.setas[2].inicio, diagrama::pontoElemento(45, 1, 0.5));
    pertoDe(d.setas[2].direcao, {0.875 * c, 0.875 * c});
    // Principal element: outward on its a-faces only.
    pertoDe(d.setas[10].inicio, {6, 0.5});
    pertoDe(d.setas[10].direcao, {0.875, 0});
    pertoDe(d.setas[11].inicio, {5, 0.5});
    pertoDe(d.setas[11].direcao, {-0.875, 0});
    EXPECT_EQ(d.textos[0].texto, "σ    =50.00");
    pertoDe(d.textos[0].p, diagrama::pontoElemento(45, 0.5, 2));
    EXPECT_EQ(d.textos[1].texto, "med");
    EXPECT_EQ(d.textos[2].texto, "τ   =50.00");
    pertoDe(d.textos[2].p, {6.125 * c, 6.25 * c});
    EXPECT_EQ(d.cunhas[1].de, d.cunhas[1].ate);  // θP1 = 0
}

TEST(Diagrama, CompressaoTocaAsFaces)
{
    const diagrama::Diagrama d = diagrama::montar(-10, -10, 0);
    // σx and σy arrows start 1 away from the faces and end on them.
    ASSERT_GE(d.setas.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& s = d.setas[i];
        // Scaling the 0.875-long direction up to length 1 from a start at ±1.5 lands at distance
        // 0.5, on the face itself.
        const double ponta = std::hypot(s.inicio.x + s.direcao.x * (1 / 0.875), s.inicio.y + s.direcao.y * (1 / 0.875));
        EXPECT_NEAR(ponta, 0.5, 1e-12) << i;
    }
    EXPECT_EQ(d.setas[0].inicio.x, 1.5);
    EXPECT_EQ(d.setas[1].inicio.x, -1.5);
}

TEST(Diagrama, CisalhamentoNegativoEAnguloNegativo)
{
    // A negative τxy mirrors the first stress case: θP1 becomes -13.28253°, and the shear arrows
    // reverse their direction.
    const diagrama::Diagrama d = diagrama::montar(80, -40, -30);
    EXPECT_NEAR(d.plano.tP1, -13.28253, 1e-5);
    // The red wedge runs from the negative angle up to 0.
    EXPECT_NEAR(d.cunhas[1].de, -13.28253, 1e-5);
    EXPECT_EQ(d.cunhas[1].ate, 0);
    // After two σx and two σy arrows, the four shear arrows of a negative τxy.
    pertoDe(d.setas[4].inicio, {0.625, 0.5});
    pertoDe(d.setas[4].direcao, {0, -0.875});
    pertoDe(d.setas[7].inicio, {-0.5, -0.625});
    pertoDe(d.setas[7].direcao, {0.875, 0});
}

}  // namespace
