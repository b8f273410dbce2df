#pragma once
#include <string>
#include <utility>

namespace materiais {

// Cement as typed: specific mass (kg/m³) and strength class (28-day MPa, a whole number).
class Cimento {
public:
    Cimento(std::string massaEspecifica, std::string resistencia)
        : massaEspecifica(std::move(massaEspecifica)), resistencia(std::move(resistencia))
    {
    }

    std::string massaEspecifica;
    std::string resistencia;
};

}  // namespace materiais
