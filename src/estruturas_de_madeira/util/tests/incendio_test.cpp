/*
 * Tests VerificacaoVigasIncendio on variations of a 15 x 30 cm beam, each changing one or a few
 * inputs of base(). A full example checks the intermediate values, the report text and the section
 * drawing. Other tests check the density rule for charring rates, the k0 ramp below 20 minutes,
 * and the choice between beta_n and beta_0 at bmin. They also check the rounding of the moments,
 * the verdict when loads are high or the section is charred through, and the inputs that throw
 * numeros::Falha. Expected reports are built from the fixed header, the two moments printed at
 * full precision and one verdict line.
 */
#include "estruturas_de_madeira/util/calculos/VigaFlexaoSimplesIncendio.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/numeros/falha.hpp"

namespace {

using namespace estruturas_de_madeira::VigaFlexaoSimplesIncendio;

// A 15 x 30 beam spanning 4 m, 30 minutes of fire, density above 450: typed rates.
DadosIncendio base()
{
    // rho 500 is above 450, so the typed rates 0.8 and 0.65 mm/min are kept, as 0.0008 and 0.00065
    // m/min.
    return {.acaoPermanente = "2",
            .acaoVariavel = "1.5",
            .resCaracteristica = "24000",
            .taxaBasicaCarbonizacao = "0.8",
            .taxaUnidimensional = "0.65",
            .massaEspecifica = "500",
            .tempo = "30",
            .altura = "30",
            .largura = "15",
            .comprimento = "400",
            .kmod = "1"};
}

// Ninety-nine dashes above and below the four title lines.
const std::string cabecalho = std::string(99, '-') +
                              "\n"
                              "VERIFICAÇÃO DA SEGURANÇA DE VIGAS SEM PROTEÇÃO TÉRMICA - Flexão simples\n"
                              "MÉTODO DAS SEÇÕES REDUZIDAS\n"
                              "CONSIDERANDO O INCÊNDIO PADRÃO\n"
                              "Eurocódigo 5\n" +
                              std::string(99, '-') + "\n";

// MRd first, then MSd, each followed by a blank line.
std::string momentos(const char* MRd, const char* MSd)
{
    return std::string("\nMomento Resistente de Cálculo considerando um tempo t de incêndio [N.m]\n") + MRd +
           "\n\nMomento Solicitante de Cálculo para a situação de incêndio [N.m]\n" + MSd + "\n\n";
}

const std::string suporta = "A viga suporta o tempo de incêndio t especificado\n\n";
const std::string naoSuporta =
    "A viga Não suporta o tempo de incêndio especificado, altere as dimensões, dando preferência a altura (h) "
    "da viga\n\n";

// dchar,0 = 0.00065 x 30 = 0.0195 m, bmin = 0.119 m < b: beta_0 governs.
// def = 0.0195 + 0.007 = 0.0265 m; br = 0.097, hr = 0.2735; W = br hr² / 6.
// MSd = 1.2 x 3500 / 8 x 4² = 8400 N·m.
TEST(VigaFlexaoSimplesIncendio, ExemploCompleto)
{
    const ResultadoIncendio r = VerificacaoVigasIncendio(base());
    EXPECT_DOUBLE_EQ(r.dchar0, 0.0195);
    EXPECT_DOUBLE_EQ(r.bmin, 0.119);
    EXPECT_EQ(r.k0, 1.0);
    EXPECT_DOUBLE_EQ(r.def, 0.0265);
    // With fmk 24000 kN/m² and kmod,fi 1, MRd = W x 24 000 000 N/m² = 29023.27 N·m, well above MSd
    // 8400.
    EXPECT_DOUBLE_EQ(r.W, 0.097 * 0.2735 * 0.2735 / 6);
    EXPECT_TRUE(r.suporta);
    EXPECT_EQ(r.relatorio, cabecalho + momentos("29023.272999999997", "8400.0") + suporta);

    // The drawing is in mm: b 150, h 300, d 26.5. The residual width is 150 - 2 x 26.5 = 97, and
    // the residual height is 300 - 26.5 = 273.5.
    const DesenhoSecao& s = r.desenho;
    EXPECT_DOUBLE_EQ(s.b, 150);
    EXPECT_DOUBLE_EQ(s.h, 300);
    EXPECT_DOUBLE_EQ(s.d, 26.5);
    EXPECT_DOUBLE_EQ(s.larguraResidual, 97);
    EXPECT_DOUBLE_EQ(s.alturaResidual, 273.5);
    EXPECT_TRUE(s.temResidual);
    // The bracket runs along x = b from y = 0 to d, with 10 mm ticks centred on it (145 to 155).
    EXPECT_DOUBLE_EQ(s.cota[0].x0, 150);
    EXPECT_DOUBLE_EQ(s.cota[0].y1, 26.5);
    EXPECT_DOUBLE_EQ(s.cota[1].x0, 145);
    EXPECT_DOUBLE_EQ(s.cota[1].x1, 155);
    EXPECT_DOUBLE_EQ(s.cota[2].y0, 0);
    // The label sits 8 mm right of the section, at half the depth: 26.5 / 2 = 13.25.
    EXPECT_DOUBLE_EQ(s.xTexto, 158);
    EXPECT_DOUBLE_EQ(s.yTexto, 13.25);
    EXPECT_EQ(s.textoProfundidade, "26.5 mm");
    EXPECT_EQ(s.titulo, "Tempo de Incêndio = 30 min");
    // The plot margin is 10 mm below and left, 50 mm to the right to fit the label, and 10 mm
    // above.
    EXPECT_EQ(s.xmin, -10);
    EXPECT_DOUBLE_EQ(s.xmax, 200);
    EXPECT_EQ(s.ymin, -10);
    EXPECT_DOUBLE_EQ(s.ymax, 310);
}

struct CasoDensidade {
    const char* rho;
    double beta0, betaN;  // mm/min
    bool aviso;
};

// Between 290 and 450 kg/m³ the rates follow the density whatever was typed (0.65 and 0.8).
TEST(VigaFlexaoSimplesIncendio, RegraDaMassaEspecifica)
{
    // Between 290 and 450 the rates fall linearly: beta_0 from 0.65 to 0.50 and beta_n from 0.70
    // to 0.55. So 370, the midpoint, gives 0.575 and 0.625. At 289.9 and 451 the typed rates stay.
    const CasoDensidade casos[] = {
        {"289.9", 0.65, 0.8, true}, {"290", 0.65, 0.70, false}, {"370", 0.575, 0.625, false},
        {"450", 0.50, 0.55, false}, {"451", 0.65, 0.8, false},
    };
    for (const CasoDensidade& c : casos) {
        DadosIncendio d = base();
        d.massaEspecifica = c.rho;
        const ResultadoIncendio r = VerificacaoVigasIncendio(d);
        EXPECT_DOUBLE_EQ(r.beta0 * 1000, c.beta0) << c.rho;
        EXPECT_DOUBLE_EQ(r.betaN * 1000, c.betaN) << c.rho;
        const std::string aviso = "\nA massa específica característica deve ser > 290 kg/m³\n";
        // The warning follows the header directly and appears only below 290.
        EXPECT_EQ(r.relatorio.find(cabecalho + aviso) == 0, c.aviso) << c.rho;
    }
}

TEST(VigaFlexaoSimplesIncendio, DensidadeBaixaUsaAsTaxasDigitadas)
{
    DadosIncendio d = base();
    d.massaEspecifica = "200";
    const ResultadoIncendio r = VerificacaoVigasIncendio(d);
    // Below 290 only the warning is added; the rates, moments and verdict are those of the base.
    EXPECT_EQ(r.relatorio, cabecalho + "\nA massa específica característica deve ser > 290 kg/m³\n" +
                               momentos("29023.272999999997", "8400.0") + suporta);
}

TEST(VigaFlexaoSimplesIncendio, FatorK0)
{
    // k0 = t / 20 below 20 minutes and 1 from 20 on: 1 min gives 0.05 and 19 gives 0.95.
    for (auto [tempo, k0] : {std::pair{"1", 0.05}, {"19", 0.95}, {"20", 1.0}, {"90", 1.0}}) {
        DadosIncendio d = base();
        d.tempo = tempo;
        EXPECT_DOUBLE_EQ(VerificacaoVigasIncendio(d).k0, k0) << tempo;
    }
    DadosIncendio d = base();
    d.tempo = "19";
    d.massaEspecifica = "450";
    // rho 450 gives beta_0 0.5 mm/min, so the charring part is 0.0005 x 19.
    const ResultadoIncendio r = VerificacaoVigasIncendio(d);
    // 0.0005 x 19 + 0.95 x 0.007
    EXPECT_DOUBLE_EQ(r.def, 0.0095 + 0.00665);
    // The depth of 16.15 mm is shown with one decimal.
    EXPECT_EQ(r.desenho.textoProfundidade, "16.1 mm");
    EXPECT_EQ(r.desenho.titulo, "Tempo de Incêndio = 19 min");
}

TEST(VigaFlexaoSimplesIncendio, LarguraMinimaETaxaQueGoverna)
{
    // dchar,0 = 0.00065 x 20 = 0.013 exactly: bmin = 2 x 0.013 + 0.08.
    DadosIncendio d = base();
    d.tempo = "20";
    ResultadoIncendio r = VerificacaoVigasIncendio(d);
    EXPECT_EQ(r.dchar0, 0.013);
    EXPECT_DOUBLE_EQ(r.bmin, 0.106);

    // Below 0.013: bmin = 8.15 dchar,0.
    d.tempo = "19";
    r = VerificacaoVigasIncendio(d);
    EXPECT_DOUBLE_EQ(r.bmin, 8.15 * 0.00065 * 19);

    // b exactly bmin (0.02 x 2 + 0.08 = 0.12) uses beta_n; a wider b uses beta_0.
    d = base();
    // With rho 500 these typed rates are kept; 1 mm/min for 20 min gives dchar,0 = 0.02 m.
    d.taxaUnidimensional = "1";
    d.taxaBasicaCarbonizacao = "0.7";
    d.tempo = "20";
    d.largura = "12";
    r = VerificacaoVigasIncendio(d);
    // Exact comparison: the branch test below is meaningful only if b equals bmin with no
    // rounding.
    ASSERT_EQ(r.b, r.bmin);
    EXPECT_DOUBLE_EQ(r.def, 0.0007 * 20 + 0.007);
    d.largura = "12.1";
    r = VerificacaoVigasIncendio(d);
    EXPECT_DOUBLE_EQ(r.def, 0.001 * 20 + 0.007);
}

// hr³ and ℓ² are powers: chained products (br hr hr hr, ... ℓ ℓ) round differently and
// would report 27657.338399999993 and 3397.5375.
TEST(VigaFlexaoSimplesIncendio, MomentosComDecimais)
{
    DadosIncendio d = base();
    d.acaoPermanente = "0.8";
    d.acaoVariavel = "1.7";
    d.comprimento = "301";
    d.altura = "32.5";
    d.kmod = "0.8";
    const ResultadoIncendio r = VerificacaoVigasIncendio(d);
    // MSd = 1.2 x 2500 / 8 x 3.01² = 375 x 9.0601, which is 3397.5375 in decimals and the double
    // shown here.
    EXPECT_EQ(r.relatorio, cabecalho + momentos("27657.3384", "3397.5374999999995") + suporta);
}

TEST(VigaFlexaoSimplesIncendio, NaoSuporta)
{
    DadosIncendio d = base();
    // Ten times the base loads gives MSd 84000 against the unchanged MRd of 29023.
    d.acaoPermanente = "20";
    d.acaoVariavel = "15";
    const ResultadoIncendio r = VerificacaoVigasIncendio(d);
    EXPECT_FALSE(r.suporta);
    EXPECT_EQ(r.relatorio, cabecalho + momentos("29023.272999999997", "84000.0") + naoSuporta);
}

// Charred through half the width: no residual rectangle, and no resistance left.
TEST(VigaFlexaoSimplesIncendio, SecaoConsumidaNaLargura)
{
    // dchar,0 = 0.039 m gives bmin 0.158 > 0.05, so beta_n applies: def = 0.0008 x 60 + 0.007 =
    // 0.055. Then br = 0.05 - 0.11 = -0.06 while hr = 0.245 stays positive.
    DadosIncendio d = base();
    d.largura = "5";
    d.tempo = "60";
    const ResultadoIncendio r = VerificacaoVigasIncendio(d);
    EXPECT_LT(r.br, 0);
    EXPECT_EQ(r.MRd, 0.0);
    EXPECT_FALSE(r.suporta);
    EXPECT_FALSE(r.desenho.temResidual);
    EXPECT_EQ(r.desenho.larguraResidual, 0);
    EXPECT_GT(r.desenho.alturaResidual, 0);
    EXPECT_NE(r.relatorio.find(momentos("0.0", "8400.0")), std::string::npos);
}

// Charred through the height, exactly through included: no resistance is left and the
// beam never supports, not even without load. The modulus formula alone,
// (br hr³ / 12) / (hr / 2), is positive for a negative hr and divides by a zero one.
TEST(VigaFlexaoSimplesIncendio, SecaoConsumidaNaAlturaNaoSuporta)
{
    struct Caso {
        const char* nome;
        const char* altura;
        const char* carga;
        const char* MSd;
    };
    // def = 0.00065 x 60 + 0.007 = 0.046 m.
    const Caso casos[] = {
        {"abaixo da carbonização", "4", "0.01", "1.5"},
        {"abaixo da carbonização, sem carga", "4", "0", "0.0"},
        {"igual à carbonização, sem carga", "4.6", "0", "0.0"},
        {"igual à carbonização, carga negativa", "4.6", "-1", "-150.0"},
    };
    // b = 30 cm exceeds bmin, so def = 0.046 and br = 0.3 - 0.092 = 0.208 > 0, while hr = h -
    // 0.046 is negative or zero.
    for (const Caso& c : casos) {
        DadosIncendio d = base();
        d.acaoPermanente = c.carga;
        d.acaoVariavel = "0";
        d.comprimento = "100";
        d.altura = c.altura;
        d.largura = "30";
        d.tempo = "60";
        const ResultadoIncendio r = VerificacaoVigasIncendio(d);
        EXPECT_GT(r.br, 0) << c.nome;
        EXPECT_LE(r.hr, 0) << c.nome;
        EXPECT_EQ(r.MRd, 0.0) << c.nome;
        EXPECT_FALSE(r.suporta) << c.nome;
        // 0.01 kN/m on 1 m gives 1.2 x 10 / 8 = 1.5 N·m. Even a negative MSd of -150 does not give
        // support, so the verdict does not come from comparing 0 with MSd alone.
        EXPECT_EQ(r.relatorio, cabecalho + momentos("0.0", c.MSd) + naoSuporta) << c.nome;
        EXPECT_FALSE(r.desenho.temResidual) << c.nome;
        EXPECT_EQ(r.desenho.alturaResidual, 0) << c.nome;
    }
}

struct CasoFalha {
    const char* nome;
    std::function<void(DadosIncendio&)> mudar;
};

TEST(VigaFlexaoSimplesIncendio, ParaSemResultado)
{
    // The time must be a whole number of minutes, 1 or more; the other texts must be plain
    // numbers, with no comma, unit or empty text.
    const CasoFalha casos[] = {
        {"tempo com decimais", [](DadosIncendio& d) { d.tempo = "30.5"; }},
        {"tempo com expoente", [](DadosIncendio& d) { d.tempo = "3e1"; }},
        {"tempo nulo", [](DadosIncendio& d) { d.tempo = "0"; }},
        {"tempo negativo", [](DadosIncendio& d) { d.tempo = "-5"; }},
        {"carga vazia", [](DadosIncendio& d) { d.acaoPermanente = ""; }},
        {"resistência com vírgula", [](DadosIncendio& d) { d.resCaracteristica = "24000,0"; }},
        // Converted even though the density rule replaces it.
        {"taxa substituída mas inválida", [](DadosIncendio& d) { d.massaEspecifica = "400"; d.taxaBasicaCarbonizacao = "x"; }},
        {"kmod não numérico", [](DadosIncendio& d) { d.kmod = "um"; }},
        {"vão não numérico", [](DadosIncendio& d) { d.comprimento = "4 m"; }},
    };
    for (const CasoFalha& c : casos) {
        DadosIncendio d = base();
        c.mudar(d);
        EXPECT_THROW(VerificacaoVigasIncendio(d), numeros::Falha) << c.nome;
    }
}

}  // namespace
