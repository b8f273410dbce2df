#pragma once
// Captures what a page writes on standard output and standard error while it lives.
#include <iostream>
#include <sstream>
#include <string>

namespace calculo_numerico::ensaio {

class Captura {
public:
    Captura() : saida_(std::cout.rdbuf(out_.rdbuf())), erro_(std::cerr.rdbuf(err_.rdbuf())) {}
    ~Captura()
    {
        std::cout.rdbuf(saida_);
        std::cerr.rdbuf(erro_);
    }
    Captura(const Captura&) = delete;
    Captura& operator=(const Captura&) = delete;

    std::string saida() const { return out_.str(); }
    std::string erro() const { return err_.str(); }

private:
    std::ostringstream out_, err_;
    std::streambuf* saida_;
    std::streambuf* erro_;
};

}  // namespace calculo_numerico::ensaio
