#pragma once
#include <string>
#include <utility>

namespace materiais {

// Coarse aggregate as typed: specific mass (kg/m³), unit mass (kg/m³), maximum size (mm).
class Brita {
public:
    Brita(std::string massaEspecifica, std::string massaUnitaria, std::string diametro)
        : massaEspecifica(std::move(massaEspecifica)), massaUnitaria(std::move(massaUnitaria)),
          diametro(std::move(diametro))
    {
    }

    std::string massaEspecifica;
    std::string massaUnitaria;
    std::string diametro;
};

}  // namespace materiais
