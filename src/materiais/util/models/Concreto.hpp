#pragma once
#include <string>
#include <utility>

namespace materiais {

// The concrete asked for: standard deviation sd of the site's control class (MPa, a
// number), characteristic 28-day strength fck and slump (mm), both as typed.
class Concreto {
public:
    Concreto(double sd, std::string resistencia, std::string abatimento)
        : sd(sd), resistencia(std::move(resistencia)), abatimento(std::move(abatimento))
    {
    }

    double sd;
    std::string resistencia;
    std::string abatimento;
};

}  // namespace materiais
