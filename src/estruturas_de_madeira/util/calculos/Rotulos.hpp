#pragma once
// What a timber check writes to. The pages implement these over their labels; the
// tests record every write in order, so a calculation that stops half-way shows
// exactly which labels it reached.
#include <string>

namespace estruturas_de_madeira {

// A value label: receives a text.
class Rotulo {
public:
    virtual ~Rotulo() = default;
    virtual void escrever(const std::string& texto) = 0;
};

// A verdict label: starts at "!" and is only ever set to pass or fail.
class RotuloVeredito {
public:
    virtual ~RotuloVeredito() = default;
    virtual void definir(bool atende) = 0;
};

inline constexpr const char* textoAtende = "Atende!";
inline constexpr const char* textoNaoAtende = "Não atende!";

}  // namespace estruturas_de_madeira
