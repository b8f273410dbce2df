#pragma once
// The wood chosen on a timber page, kept as chosen or typed; the lookups compare
// these texts exactly with the tables.
#include <string>

namespace estruturas_de_madeira {

struct DadosDaMadeira {
    std::string tipoDeMadeira;      // empty while no wood-type group is chosen
    std::string classeUmidade;
    std::string classeResistencia;
};

}  // namespace estruturas_de_madeira
