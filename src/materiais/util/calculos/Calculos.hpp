#pragma once
// Conventional concrete mix design: from sand, coarse aggregate and cement, the
// strength asked for, the site's control class and the slump, the contents per m³ of
// concrete, the unit mix by mass and, for one 50 kg bag of cement, the measuring
// boxes of sand and coarse aggregate and the litres of water.
//
// Every failure (a text that is not a number, an unknown cement class, a logarithm of
// a non-positive number, a zero divisor) throws numeros::Falha and stops the whole
// calculation; no operation returns a partial result.
#include <array>
#include <string>
#include <string_view>

#include "materiais/util/models/Padiola.hpp"

namespace materiais {

class Calculos {
public:
    // Column keys of both tables: maximum size of the coarse aggregate (mm).
    static constexpr std::array<double, 5> diametros{9.5, 19.0, 25.0, 32.0, 38.0};

    // Water per m³ of concrete (kg); rows by slump: 40-60, over 60-80, over 80-100 mm.
    static const std::array<std::array<double, 5>, 3> mtrCa;
    // Compacted coarse aggregate per m³ of concrete (m³); rows by the sand's fineness
    // modulus 1.8, 2.0, ..., 3.6.
    static const std::array<std::array<double, 5>, 10> mVc;

    // fcj = fck + 1.65 sd, exact decimal, three decimals.
    static double getResistencia_de_dosagem_do_concreto(std::string_view fck, double sd);

    // Water/cement ratio from Abrams' law, two decimals. A ratio of 0 or less (fcj far
    // above what the cement class gives) is no mix: it stops the calculation.
    static double fator_a_c(std::string_view fck, double sd, std::string_view resistenciaCimento);

    // Water content Ca (kg/m³), three decimals. Stops where the table has no value: a
    // slump outside 40-100 mm or a size outside 9.5-38 mm.
    static double consumo_de_agua(double abatimento, double dmax);

    // Cement content Cc = Ca / (a/c), three decimals.
    static double consumo_de_cimento(double agua, double fatorAC);

    static double interpolar_linearmente_dmax(double x0, double y0, double x1, double y1, double x);

    // Coarse-aggregate content Cb (kg/m³), three decimals. Stops where the table has
    // no value: a fineness modulus above 3.6 or a size outside 9.5-38 mm, both after
    // rounding to one decimal. Moduli below 1.8 take the 2.0 row.
    static double consumo_de_brita(double moduloDeFinura, double dmax, double massaUnitariaBrita);

    // Sand content (kg/m³) from the absolute volumes, three decimals. Stops when the
    // cement, coarse aggregate and water leave a negative volume for the sand.
    static double consumo_de_areia(double cc, double massaEspecificaCimento, double cb,
                                   double massaEspecificaBrita, double ca, double densidadeAgua,
                                   double massaEspecificaAreia);

    // "Traço médio  1 : <sand> : <coarse> : <a/c>", each with three decimals.
    static std::string traco_medio(double cc, double areia, double cb, double fatorAC);

    // n / d with three decimals.
    static std::string divisao(double n, double d);

    // How many boxes of a material, and to what height, hold `massa` kg of it.
    static std::string padiolas_areia_ou_brita(double massaUnitaria, double massa, const Padiola& padiola);

    // The text for a fill height that does not fit one box.
    static std::string get_quantidade_padiolas(double altura, double alturaPadiola);

    // Litres of water to add to one bag: the water needed less the sand's moisture.
    static std::string get_litros_agua(double agua, double umidade, double massaAreia);
};

}  // namespace materiais
