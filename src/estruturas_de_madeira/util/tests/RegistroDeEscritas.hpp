/*
 * Gives the column and beam checks label objects that append each write to one shared vector of
 * strings instead of showing it. RotuloGravado records a text as "name=text", and VereditoGravado
 * records a verdict as the name followed by textoAtende or textoNaoAtende. Each label holds a
 * reference to the record of its page struct, so all labels of a PilarGravado or VigaGravada write
 * into the same vector in call order. rotulos() hands the labels to a check in the form that check
 * takes.
 */
#pragma once
// Labels that record every write in order, as "name=text", so a test sees exactly
// how far a calculation got.
#include <string>
#include <vector>

#include "estruturas_de_madeira/util/calculos/Rotulos.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesPilares.hpp"
#include "estruturas_de_madeira/util/calculos/VerificacoesVigas.hpp"

namespace estruturas_de_madeira::teste {

using Registro = std::vector<std::string>;

class RotuloGravado : public Rotulo {
public:
    RotuloGravado(Registro& r, std::string nome) : registro(r), nome(std::move(nome)) {}
    void escrever(const std::string& texto) override { registro.push_back(nome + "=" + texto); }

private:
    // A reference, not a copy: every label of a page appends to the single record that the page
    // struct owns.
    Registro& registro;
    std::string nome;
};

class VereditoGravado : public RotuloVeredito {
public:
    VereditoGravado(Registro& r, std::string nome) : registro(r), nome(std::move(nome)) {}
    void definir(bool atende) override
    {
        registro.push_back(nome + "=" + (atende ? textoAtende : textoNaoAtende));
    }

private:
    Registro& registro;
    std::string nome;
};

// The column page's thirteen labels over one record.
struct PilarGravado {
    // Declared before the labels, so it is constructed first, and the labels can bind their
    // references to it in their own initializers.
    Registro registro;
    RotuloGravado h{registro, "h"}, c{registro, "c"}, l{registro, "l"}, as{registro, "as"},
        esbeltez{registro, "esbeltez"}, fc0d{registro, "fc0d"}, σNcd{registro, "σNcd"},
        kc{registro, "kc"};
    VereditoGravado v1cr1{registro, "v1cr1"}, v1cr2{registro, "v1cr2"}, v2cr1{registro, "v2cr1"},
        v3cr1{registro, "v3cr1"}, v4cr1{registro, "v4cr1"};

    VerificacoesPilares::RotulosPilar rotulos()
    {
        return {h, c, l, as, esbeltez, fc0d, σNcd, kc, v1cr1, v1cr2, v2cr1, v3cr1, v4cr1};
    }
};

// The beam page's fifteen labels over one record.
struct VigaGravada {
    Registro registro;
    // Each label's name is the key the tests read back, so "h=300" means the h label received
    // "300".
    RotuloGravado h{registro, "h"}, l{registro, "l"}, c{registro, "c"}, as{registro, "as"},
        fc0d{registro, "fc0d"}, ft0d{registro, "ft0d"}, fvd{registro, "fvd"}, σNcd{registro, "σNcd"},
        σNtd{registro, "σNtd"}, τd{registro, "τd"};
    VereditoGravado v1cr1{registro, "v1cr1"}, v1cr2{registro, "v1cr2"}, v2cr1{registro, "v2cr1"},
        v2cr2{registro, "v2cr2"}, v2cr3{registro, "v2cr3"};

    VerificacoesVigas::RotulosViga rotulos()
    {
        return {h, l, c, as, fc0d, ft0d, fvd, σNcd, σNtd, τd, v1cr1, v1cr2, v2cr1, v2cr2, v2cr3};
    }
};

}  // namespace estruturas_de_madeira::teste
