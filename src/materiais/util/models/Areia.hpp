#pragma once
#include <string>
#include <utility>

namespace materiais {

// Sand as typed on the page: specific mass (kg/m³), fineness modulus, moisture (%)
// and unit mass (kg/m³). Texts are kept as typed; each is converted where it is used.
class Areia {
public:
    Areia(std::string massaEspecifica, std::string moduloDeFinura, std::string umidade,
          std::string massaUnitaria)
        : massaEspecifica(std::move(massaEspecifica)), moduloDeFinura(std::move(moduloDeFinura)),
          umidade(std::move(umidade)), massaUnitaria(std::move(massaUnitaria))
    {
    }

    std::string massaEspecifica;
    std::string moduloDeFinura;
    std::string umidade;
    std::string massaUnitaria;
};

}  // namespace materiais
