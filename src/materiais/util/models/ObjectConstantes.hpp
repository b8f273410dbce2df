#pragma once

namespace materiais {

// The two constants of one Abrams curve: a/c = (log10 k1 − log10 fcj) / log10 k2.
class ObjectConstantes {
public:
    ObjectConstantes(double k1, double k2) : k1(k1), k2(k2) {}

    double k1;
    double k2;
};

}  // namespace materiais
