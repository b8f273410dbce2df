/*
 * Carries out each step of the mix design as a static function: the target strength by an exact
 * decimal sum, the water/cement ratio by CurvaAbrams, water and coarse aggregate from the mtrCa
 * and mVc tables, and cement and sand derived from them. Both tables share localizar, which finds
 * a size on a column, between two columns (then interpolated linearly) or outside them (then the
 * calculation stops).
 */
#include "materiais/util/calculos/Calculos.hpp"

#include <algorithm>
#include <cmath>

#include "materiais/util/calculos/CurvaAbrams.hpp"
#include "materiais/util/calculos/arredondamento.hpp"
#include "materiais/util/calculos/leitura.hpp"
#include "shell/numeros/falha.hpp"
#include "shell/numeros/texto.hpp"

namespace materiais {

// clang-format off
const std::array<std::array<double, 5>, 3> Calculos::mtrCa{{
    {220, 195, 190, 185, 180},
    {225, 200, 195, 190, 185},
    {230, 205, 200, 195, 190},
}};

// Row k holds the modulus 1.8 + 0.2k, and each row is 0.02 below the one above in every column.
const std::array<std::array<double, 5>, 10> Calculos::mVc{{
    {0.645, 0.77, 0.795, 0.82, 0.845},
    {0.625, 0.75, 0.775, 0.8, 0.825},
    {0.605, 0.73, 0.755, 0.78, 0.805},
    {0.585, 0.71, 0.735, 0.76, 0.785},
    {0.565, 0.69, 0.715, 0.74, 0.765},
    {0.545, 0.67, 0.695, 0.72, 0.745},
    {0.525, 0.65, 0.675, 0.7, 0.725},
    {0.505, 0.63, 0.655, 0.68, 0.705},
    {0.485, 0.61, 0.635, 0.66, 0.685},
    {0.465, 0.59, 0.615, 0.64, 0.665},
}};
// clang-format on

namespace {

// Where a size falls among the table's columns.
struct Coluna {
    enum Tipo { Exata, Entre, Fora } tipo;
    std::size_t indice;  // the column (Exata) or the left one of the pair (Entre)
};

// Exact keys are tried before the open gaps, so a key never interpolates. Example: 22 gives Entre
// with index 1 (19 and 25), and 40 gives Fora.
Coluna localizar(double d)
{
    const auto& D = Calculos::diametros;
    for (std::size_t c = 0; c < D.size(); ++c)
        if (d == D[c])
            return {Coluna::Exata, c};
    for (std::size_t c = 0; c + 1 < D.size(); ++c)
        if (D[c] < d && d < D[c + 1])
            return {Coluna::Entre, c};
    return {Coluna::Fora, 0};
}

}  // namespace

// The fck text goes to the exact decimal sum, so "25" with sd 4 gives 25 + 6.6 = 31.600.
double Calculos::getResistencia_de_dosagem_do_concreto(std::string_view fck, double sd)
{
    return somaDecimalFcj(fck, sd);
}

double Calculos::fator_a_c(std::string_view fck, double sd, std::string_view resistenciaCimento)
{
    const double fcj = getResistencia_de_dosagem_do_concreto(fck, sd);
    // Rounding comes before the check, so a raw ratio under 0.005 also stops, and the negated test
    // stops on NaN too.
    const double ac = arredondar(CurvaAbrams().fator_a_c(fcj, resistenciaCimento), 2);
    if (!(ac > 0))
        numeros::falhar("fator água/cimento " + numeros::fixo(ac, 2) +
                        ": fcj alto demais para a classe do cimento");
    return ac;
}

// 60 falls in the first row, 80 in the second and 100 in the third. Example: slump 70 and size 22
// take row 1, between 200 (19 mm) and 195 (25 mm): 200 − 5/6 × 3 = 197.5.
double Calculos::consumo_de_agua(double abatimento, double dmax)
{
    std::size_t linha = 0;
    if (40 <= abatimento && abatimento <= 60)
        linha = 0;
    else if (60 < abatimento && abatimento <= 80)
        linha = 1;
    else if (80 < abatimento && abatimento <= 100)
        linha = 2;
    else  // any row would be a guess: a slump of 120 must not take the water of 40-60
        numeros::falhar("abatimento " + numeros::curto(abatimento) +
                        " mm fora da tabela de consumo de água (40 a 100 mm)");

    const auto& valores = mtrCa[linha];
    const Coluna c = localizar(dmax);
    double agua = 0;
    switch (c.tipo) {
    case Coluna::Exata:
        agua = valores[c.indice];
        break;
    case Coluna::Entre:
        agua = interpolar_linearmente_dmax(diametros[c.indice], valores[c.indice],
                                           diametros[c.indice + 1], valores[c.indice + 1], dmax);
        break;
    case Coluna::Fora:
        numeros::falhar("diâmetro máximo " + numeros::curto(dmax) +
                        " mm fora da tabela de consumo de água (9.5 a 38 mm)");
    }
    return arredondar(agua, 3);
}

double Calculos::consumo_de_cimento(double agua, double fatorAC)
{
    return arredondar(numeros::dividir(agua, fatorAC), 3);
}

double Calculos::interpolar_linearmente_dmax(double x0, double y0, double x1, double y1, double x)
{
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

double Calculos::consumo_de_brita(double moduloDeFinura, double dmax, double massaUnitariaBrita)
{
    // Rounding to one decimal makes the comparisons with 1.8, the limits and the size keys exact,
    // and it fixes the tenth that is read below.
    const double mf = arredondar(moduloDeFinura, 1);
    const double d = arredondar(dmax, 1);

    // These are the upper limits of rows 1 to 9. The first limit not below mf picks the row, so
    // 2.4 takes row 3 and 2.5 takes row 4.
    static constexpr std::array<double, 9> limites{2.0, 2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4, 3.6};
    std::size_t linha = 0;
    if (mf != 1.8) {
        const auto acima = std::find_if(limites.begin(), limites.end(), [&](double l) { return mf <= l; });
        // Past the table's last row no row holds: taking row 0 would give the most
        // coarse aggregate for the coarsest sand.
        if (acima == limites.end())
            numeros::falhar("módulo de finura " + numeros::fixo(mf, 1) +
                            " fora da tabela de volume de brita (até 3.6)");
        linha = static_cast<std::size_t>(acima - limites.begin()) + 1;
    }

    // An odd tenth lies halfway between two rows: take the mean of the row and the
    // one before it. Row 0 is 1.8 alone, so an odd tenth always has a row before.
    const std::string texto = numeros::fixo(mf, 1);
    // The last character of the text is the tenth, and a non-digit counts as even. Example: 2.5 is
    // odd, so row 4 is averaged with row 3, which at 19 mm gives (0.69 + 0.71) / 2 = 0.70.
    const char decimo = texto.back();
    const bool impar = decimo >= '0' && decimo <= '9' && (decimo - '0') % 2 == 1;
    auto valor = [&](std::size_t coluna) {
        return impar ? (mVc[linha][coluna] + mVc[linha - 1][coluna]) / 2 : mVc[linha][coluna];
    };

    const Coluna c = localizar(d);
    double volume = 0;
    switch (c.tipo) {
    case Coluna::Exata:
        volume = valor(c.indice);
        break;
    case Coluna::Entre:
        volume = interpolar_linearmente_dmax(diametros[c.indice], valor(c.indice), diametros[c.indice + 1],
                                             valor(c.indice + 1), d);
        break;
    case Coluna::Fora:
        numeros::falhar("diâmetro máximo " + numeros::fixo(d, 1) +
                        " mm fora da tabela de volume de brita (9.5 a 38 mm)");
    }
    // Example: 0.70 × 1500 kg/m³ = 1050 kg.
    return arredondar(volume * massaUnitariaBrita, 3);
}

double Calculos::consumo_de_areia(double cc, double massaEspecificaCimento, double cb,
                                  double massaEspecificaBrita, double ca, double densidadeAgua,
                                  double massaEspecificaAreia)
{
    // Each content over its specific mass is its volume per m³ of concrete, and the sand fills the
    // rest. Example: 395/3100 + 1050/2700 + 197.5/1000 ≈ 0.7138, which leaves 0.2862, and 0.2862 ×
    // 2650 ≈ 758.41 kg.
    const double vm = 1 - (numeros::dividir(cc, massaEspecificaCimento) +
                           numeros::dividir(cb, massaEspecificaBrita) + numeros::dividir(ca, densidadeAgua));
    // With nothing left for the sand there is no mix; the volume tells a unit slip
    // (specific masses typed in g/cm³) from a mix that is merely too rich.
    if (vm < 0)
        numeros::falhar("cimento, brita e água somam mais de 1 m³: sobram " + numeros::fixo(vm, 3) +
                        " m³ para a areia");
    return arredondar(vm * massaEspecificaAreia, 3);
}

std::string Calculos::traco_medio(double cc, double areia, double cb, double fatorAC)
{
    // These are amounts per unit of cement: 758.41/395 and 1050/395 give 1.920 and 2.658.
    const std::string a = divisao(areia, cc);
    const std::string b = divisao(cb, cc);
    return "Traço médio  1 : " + a + " : " + b + " : " + numeros::fixo(fatorAC, 3);
}

std::string Calculos::divisao(double n, double d)
{
    return numeros::fixo(numeros::dividir(n, d), 3);
}

std::string Calculos::padiolas_areia_ou_brita(double massaUnitaria, double massa, const Padiola& padiola)
{
    const double largura = numero(padiola.largura, "largura da padiola");
    const double comprimento = numero(padiola.comprimento, "comprimento da padiola");
    const double altura = numero(padiola.altura, "altura da padiola");
    // m³ × 10^6 gives cm³, so the box sides are in centimetres. Example: 96 kg of sand at 1500
    // kg/m³ is 64000 cm³, which rises 40.6 cm over a 35 × 45 base.
    const double volume = numeros::dividir(massa, massaUnitaria) * 1000000;  // cm³
    const double h = numeros::dividir(volume, largura * comprimento);
    if (h <= altura)
        return "1 padiola com h = " + numeros::fixo(h, 1) + " cm";
    return get_quantidade_padiolas(h, altura);
}

std::string Calculos::get_quantidade_padiolas(double altura, double alturaPadiola)
{
    // The first argument is the whole fill height. The count rounds up and the height is shared
    // equally, so 40.6 cm in 30 cm boxes gives 2 boxes of 20.3 cm.
    const double n = std::ceil(numeros::finito(numeros::dividir(altura, alturaPadiola)));
    const double h = numeros::dividir(altura, n);
    return numeros::fixo(n, 0) + " padiolas com h = " + numeros::fixo(h, 1) + " cm";
}

std::string Calculos::get_litros_agua(double agua, double umidade, double massaAreia)
{
    // Moisture is a percentage of the sand mass, and 1 kg of water is taken as 1 litre: 25 kg less
    // 3% of 96 kg gives 22.12 litros.
    const double aguaNaAreia = massaAreia * umidade / 100;
    return numeros::fixo(agua - aguaNaAreia, 2) + " litros";
}

}  // namespace materiais
