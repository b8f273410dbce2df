/*
 * Checks the composite-section calculation through calcular, formas and the per-shape functions.
 * Solved sections are checked by the five texts written and their order. Failing inputs are
 * checked by where the run stops and what it wrote before stopping. Other tests cover the fixed
 * coefficients, outline placement for each code, the entry rules, the returned centroid and the
 * drawing list. Rows are given by 1-based number in a map and copied into a value-initialised
 * Linhas, so unlisted rows keep their defaults.
 */
#include "mecanica_dos_solidos/calculos/CalculoCGMI.hpp"

#include "shell/numeros/falha.hpp"

#include <gtest/gtest.h>
#include <ostream>

#include <cmath>
#include <map>
#include <numbers>

namespace {

using namespace mecanica_dos_solidos::cgmi;

// Fields in order: code, hollow flag, x, y, radius, width and height. The radius is left empty, as
// a disabled entry would be.
Linha retangulo(const char* x, const char* y, const char* l, const char* a, bool vazado = false)
{
    return {"1", vazado, x, y, "", l, a};
}
Linha circular(const char* codigo, const char* x, const char* y, const char* r, bool vazado = false)
{
    return {codigo, vazado, x, y, r, "", ""};
}

// Runs the calculation and keeps what it wrote, in order.
struct Execucao {
    // Each write keeps which reading it is and its text, in call order.
    std::vector<std::pair<Leitura, std::string>> escritas;
    bool falhou = false;
    Centroide cg;

    // Only numeros::Falha is caught, so the writes made before a stop survive for the failure
    // cases, and cg keeps its default.
    explicit Execucao(const Linhas& linhas)
    {
        try {
            cg = calcular(linhas, [this](Leitura q, const std::string& t) { escritas.emplace_back(q, t); });
        } catch (const numeros::Falha&) {
            falhou = true;
        }
    }
    std::vector<std::string> textos() const
    {
        std::vector<std::string> v;
        for (const auto& [q, t] : escritas)
            v.push_back(t);
        return v;
    }
};

struct Exemplo {
    const char* nome;
    std::map<int, Linha> linhas;
    std::vector<std::string> leituras;  // u1..u5
};

// Cases print by name in test listings and failure messages.
void PrintTo(const Exemplo& caso, std::ostream* os)
{
    *os << caso.nome;
}

class ExemplosResolvidos : public testing::TestWithParam<Exemplo> {};

TEST_P(ExemplosResolvidos, EscreveAsCincoLeituras)
{
    Linhas linhas{};
    for (const auto& [i, l] : GetParam().linhas)
        linhas[i - 1] = l;
    const Execucao e(linhas);
    ASSERT_FALSE(e.falhou);
    ASSERT_EQ(e.escritas.size(), 5u);
    // u1, then the centroid (x before y), then the moments (x before y).
    EXPECT_EQ(e.escritas[0].first, Leitura::AreaTotal);
    EXPECT_EQ(e.escritas[1].first, Leitura::CGx);
    EXPECT_EQ(e.escritas[2].first, Leitura::CGy);
    EXPECT_EQ(e.escritas[3].first, Leitura::MIx);
    EXPECT_EQ(e.escritas[4].first, Leitura::MIy);
    EXPECT_EQ(e.textos(), GetParam().leituras);
}

// The area is written with eight decimals, the rest with six. For retangulo, 2x4 at (1, 2) gives
// 8, (1, 2), 2*64/12 and 4*8/12. For secaoT, a 6x1 flange at y 4.5 and a 1x4 web at y 2 give
// centroid y (27 + 8)/10 = 3.5. For quadradoComFuro, a unit hole at x 1 leaves 16 - pi and
// centroid x -pi/(16 - pi) = -0.2443, in either row order. Quarter and half discs sit on the typed
// centroid, with 0.0549*16 and 0.1097*16.
INSTANTIATE_TEST_SUITE_P(
    Secoes, ExemplosResolvidos,
    testing::Values(
        Exemplo{"retangulo", {{1, retangulo("1", "2", "2", "4")}},
                {"8.00000000", "1.000000", "2.000000", "10.666667", "2.666667"}},
        Exemplo{"secaoT",
                {{1, retangulo("0", "4.5", "6", "1")}, {2, retangulo("0", "2", "1", "4")}},
                {"10.00000000", "0.000000", "3.500000", "20.833333", "18.333333"}},
        Exemplo{"quadradoComFuro",
                {{1, retangulo("0", "0", "4", "4")}, {2, circular("6", "1", "0", "1", true)}},
                {"12.85840735", "-0.244322", "0.000000", "20.547935", "16.638782"}},
        Exemplo{"furoAntesDoQuadrado",
                {{1, circular("6", "1", "0", "1", true)}, {2, retangulo("0", "0", "4", "4")}},
                {"12.85840735", "-0.244322", "0.000000", "20.547935", "16.638782"}},
        Exemplo{"quartoDeCirculo", {{1, circular("12", "0", "0", "2")}},
                {"3.14159265", "0.000000", "0.000000", "0.878400", "0.878400"}},
        Exemplo{"semicirculoAcima", {{1, circular("8", "0", "0", "2")}},
                {"6.28318531", "0.000000", "0.000000", "1.755200", "6.283185"}},
        // Rows far apart: a shapeless row's typed position has no effect, blanks
        // around numbers are accepted and an empty position counts as 0.
        Exemplo{"linhasEsparsas",
                {{3, retangulo(" 1 ", "2", "2", "4")}, {7, {"", false, "99", "-5", "x", "y", "z"}},
                 {20, {"", false, "", "", "", "", ""}}},
                {"8.00000000", "1.000000", "2.000000", "10.666667", "2.666667"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Formas, CoeficientesFixosDosSemiEQuartosDeCirculo)
{
    // 0.1097 and 0.0549 are fixed, not pi/8 - 8/(9 pi) = 0.10976...
    const auto semi = propriedades(7, 1, 0, 0);
    // The coefficient enters as written, not derived from pi.
    EXPECT_EQ(semi.Ix, 0.1097);
    EXPECT_EQ(semi.Iy, std::numbers::pi / 8);
    const auto vert = propriedades(10, 1, 0, 0);
    EXPECT_EQ(vert.Ix, std::numbers::pi / 8);
    EXPECT_EQ(vert.Iy, 0.1097);
    for (int k = 11; k <= 14; ++k) {
        const auto q = propriedades(k, 2, 0, 0);
        EXPECT_EQ(q.Ix, 0.0549 * 16);
        EXPECT_EQ(q.Iy, 0.0549 * 16);
        // With r = 2: pi r^2 / 4 = pi.
        EXPECT_EQ(q.A, std::numbers::pi * 4 / 4);
    }
    for (int k = 2; k <= 5; ++k) {
        const auto t = propriedades(k, 0, 3, 6);
        // With l = 3 and h = 6: A = 9, Ix = 3*216/36 = 18 and Iy = 6*27/36 = 4.5.
        EXPECT_EQ(t.A, 9);
        EXPECT_EQ(t.Ix, 3 * 216.0 / 36);
        EXPECT_EQ(t.Iy, 6 * 27.0 / 36);
    }
}

// Each outline keeps the typed point as its centroid: the polygon's vertex mean for
// triangles and rectangles, the disc's centre offset by 4r/(3 pi) for the sectors.
TEST(Formas, ContornosEmTornoDoCentroide)
{
    // Centroid offset for r = 2, about 0.8488.
    const double d = 4 * 2 / (3 * std::numbers::pi);
    struct Caso {
        int codigo;
        double cx, cy, g0, g1;
    };
    for (const Caso c : {Caso{7, 0, d, 180, 360}, Caso{8, 0, -d, 0, 180}, Caso{9, d, 0, 90, 270},
                         Caso{10, -d, 0, -90, 90}, Caso{11, d, -d, 90, 180}, Caso{12, -d, -d, 0, 90},
                         Caso{13, d, d, 180, 270}, Caso{14, -d, d, 270, 360}}) {
        const Contorno s = contorno(c.codigo, 0, 0, 2, 0, 0);
        EXPECT_EQ(s.tipo, Contorno::Tipo::Setor) << c.codigo;
        EXPECT_DOUBLE_EQ(s.centro.x, c.cx) << c.codigo;
        EXPECT_DOUBLE_EQ(s.centro.y, c.cy) << c.codigo;
        EXPECT_EQ(s.grau0, c.g0) << c.codigo;
        EXPECT_EQ(s.grau1, c.g1) << c.codigo;
        EXPECT_EQ(s.raio, 2);
    }
    // Pins the offset to a literal, so a change in the formula is caught, not only a change of
    // sign.
    EXPECT_NEAR(contorno(12, 0, 0, 2, 0, 0).centro.x, -0.848826, 5e-7);

    for (int k = 1; k <= 5; ++k) {
        // An off-origin centroid (3, -1) with l ≠ h shows that no coordinate is swapped.
        const Contorno p = contorno(k, 3, -1, 0, 6, 9);
        ASSERT_EQ(p.tipo, Contorno::Tipo::Poligono);
        double sx = 0, sy = 0;
        for (const auto& v : p.vertices) {
            sx += v.x;
            sy += v.y;
        }
        EXPECT_DOUBLE_EQ(sx / p.vertices.size(), 3) << k;
        EXPECT_DOUBLE_EQ(sy / p.vertices.size(), -1) << k;
    }
    // Right angle of code 2 at lower left: (x - l/3, y - h/3).
    const Contorno t2 = contorno(2, 0, 0, 0, 3, 3);
    // With l = 3, x - l/3 = -1.
    EXPECT_EQ(t2.vertices[0].x, -1);
    EXPECT_EQ(t2.vertices[0].y, -1);
    const Contorno disco = contorno(6, 1, 2, 3, 0, 0);
    EXPECT_EQ(disco.tipo, Contorno::Tipo::Circulo);
    EXPECT_EQ(disco.centro.x, 1);
    EXPECT_EQ(disco.raio, 3);
}

TEST(Formas, RegraDasEntradas)
{
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(regraEntradas(k).raioAtivo);
        EXPECT_TRUE(regraEntradas(k).larguraAlturaAtivas);
    }
    // Every code from the circle on enables only the radius.
    for (int k = 6; k <= 14; ++k) {
        EXPECT_TRUE(regraEntradas(k).raioAtivo);
        EXPECT_FALSE(regraEntradas(k).larguraAlturaAtivas);
    }
}

struct CasoFalha {
    const char* nome;
    std::map<int, Linha> linhas;
    // Texts written before the stop, in order.
    std::vector<std::string> escritas;  // what is written before the stop
};

// Cases print by name in test listings and failure messages.
void PrintTo(const CasoFalha& caso, std::ostream* os)
{
    *os << caso.nome;
}

class Falhas : public testing::TestWithParam<CasoFalha> {};

TEST_P(Falhas, ParaNoPassoCertoEGuardaOQueJaEscreveu)
{
    Linhas linhas{};
    for (const auto& [i, l] : GetParam().linhas)
        linhas[i - 1] = l;
    const Execucao e(linhas);
    EXPECT_TRUE(e.falhou);
    EXPECT_EQ(e.textos(), GetParam().escritas);
}

// Zero total area, whether from no shapes or from a solid and a hole of equal area, stops after
// writing only the area. A shapeless row still needs numeric x and y, and a decimal comma is not
// read. An empty width, a non-numeric radius, or an overflowing power or square stops the run,
// after whatever was already written.
INSTANTIATE_TEST_SUITE_P(
    Casos, Falhas,
    testing::Values(
        CasoFalha{"nenhumaForma", {}, {"0.00000000"}},
        CasoFalha{"solidoEFuroQueSeAnulam",
                  {{1, retangulo("0", "0", "2", "2")}, {2, retangulo("5", "5", "1", "4", true)}},
                  {"0.00000000"}},
        CasoFalha{"letrasNoXDeLinhaSemForma",
                  {{1, retangulo("1", "2", "2", "4")}, {5, {"", false, "abc", "", "", "", ""}}},
                  {"8.00000000"}},
        CasoFalha{"virgulaDecimalNoY", {{1, retangulo("1", "2,5", "2", "4")}}, {"8.00000000"}},
        CasoFalha{"larguraVazia", {{1, retangulo("1", "2", "", "4")}}, {}},
        CasoFalha{"raioNaoNumerico", {{2, circular("6", "0", "0", "dois")}}, {}},
        CasoFalha{"quartaPotenciaDoRaioEstoura", {{1, circular("6", "0", "0", "1e100")}}, {}},
        CasoFalha{"cuboDaAlturaEstoura", {{1, retangulo("0", "0", "1", "1e103")}}, {}},
        // The square of the distance is taken in every row, also in rows whose zero
        // area leaves them without effect.
        CasoFalha{"quadradoDaDistanciaEstoura",
                  {{1, retangulo("0", "0", "2", "2")}, {9, {"", false, "1e200", "", "", "", ""}}},
                  {"4.00000000", "0.000000", "0.000000"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The returned centroid matches the written one for the T section.
TEST(Calculo, DevolveOCentroide)
{
    Linhas linhas{};
    linhas[0] = retangulo("0", "4.5", "6", "1");
    linhas[1] = retangulo("0", "2", "1", "4");
    const Execucao e(linhas);
    EXPECT_EQ(e.cg.x, 0);
    EXPECT_EQ(e.cg.y, 3.5);
}

// formas lists only rows with a shape, in row order, with 1-based row numbers, so index 1 is row
// 2. An empty x or radius in a shaped row has no default here and stops the drawing.
TEST(Desenho, FormasEmOrdemDeLinhaSemValorPadraoParaVazios)
{
    Linhas linhas{};
    linhas[4] = circular("6", "1", "0", "1", true);
    linhas[1] = retangulo("0", "0", "4", "4");
    linhas[9] = {"", false, "", "", "", "", ""};
    const auto f = formas(linhas);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].linha, 2);
    EXPECT_FALSE(f[0].vazado);
    EXPECT_EQ(f[1].linha, 5);
    EXPECT_TRUE(f[1].vazado);

    linhas[1].x = "";
    EXPECT_THROW(formas(linhas), numeros::Falha);
    linhas[1].x = "0";
    linhas[4].r = "";
    EXPECT_THROW(formas(linhas), numeros::Falha);
}

}  // namespace

#include "mecanica_dos_solidos/calculos/Constantes.hpp"
// Checked at compile time: one degree in radians.
static_assert(mecanica_dos_solidos::radiano == std::numbers::pi / 180);
