#pragma once
// Loads typed on a timber page, kept as typed (column: kN; beam: kN/m).
#include <string>

namespace estruturas_de_madeira {

struct DadosCarregamento {
    std::string Ng;                  // permanent load
    std::string Nq;                  // variable load
    std::string classeCarregamento;  // load-duration class, compared exactly
    std::string coefMajNg;           // load factor applied to Ng
    std::string coefMajNq;           // load factor applied to Nq
};

}  // namespace estruturas_de_madeira
