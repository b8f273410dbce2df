#pragma once
#include <string>
#include <utility>

namespace materiais {

// Inner size of the measuring box, in cm, as typed.
class Padiola {
public:
    Padiola(std::string largura, std::string comprimento, std::string altura)
        : largura(std::move(largura)), comprimento(std::move(comprimento)), altura(std::move(altura))
    {
    }

    std::string largura;
    std::string comprimento;
    std::string altura;
};

}  // namespace materiais
