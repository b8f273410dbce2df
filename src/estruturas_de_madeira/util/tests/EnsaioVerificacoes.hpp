#pragma once
// Running a whole column or beam check over recording labels: what it wrote, what it
// traced on standard output and whether it ran to the end; and the table of inputs
// that stop it half-way.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "estruturas_de_madeira/util/tests/RegistroDeEscritas.hpp"
#include "shell/numeros/falha.hpp"

namespace estruturas_de_madeira::teste {

struct Entrada {
    CarcGeometricas geometria;
    DadosCarregamento carga;
    DadosDaMadeira madeira;
};

struct Resultado {
    Registro registro;
    std::string traco;
    bool terminou;
};

// `Gravado` holds the page's labels (PilarGravado, VigaGravada); `verificar` is the
// whole check that writes to them.
template <class Gravado, class Verificar>
Resultado rodar(const Entrada& e, Verificar verificar)
{
    Gravado g;
    testing::internal::CaptureStdout();
    bool terminou = true;
    try {
        verificar(e.geometria, e.carga, e.madeira, g.rotulos());
    } catch (const numeros::Falha&) {
        terminou = false;
    }
    return {g.registro, testing::internal::GetCapturedStdout(), terminou};
}

struct CasoCompleto {
    const char* nome;
    Entrada entrada;
    Registro registro;
    std::string traco;
};

struct CasoParcial {
    const char* nome;
    std::function<void(Entrada&)> mudar;
    std::size_t escritas;  // how many writes of the full case come before the stop
    std::string traco = {};
};

// Each case changes the base input and must stop after its writes, which past the
// three typed sides are those of `completo` (the base's), having traced exactly its trace.
inline void conferirParadas(const Entrada& base, const Registro& completo, std::span<const CasoParcial> casos,
                            const std::function<Resultado(const Entrada&)>& rodar)
{
    for (const CasoParcial& c : casos) {
        Entrada e = base;
        c.mudar(e);
        const Resultado r = rodar(e);
        EXPECT_FALSE(r.terminou) << c.nome;
        ASSERT_EQ(r.registro.size(), c.escritas) << c.nome;
        for (std::size_t i = 3; i < c.escritas; ++i)
            EXPECT_EQ(r.registro[i], completo[i]) << c.nome;
        EXPECT_EQ(r.traco, c.traco) << c.nome;
    }
}

}  // namespace estruturas_de_madeira::teste
