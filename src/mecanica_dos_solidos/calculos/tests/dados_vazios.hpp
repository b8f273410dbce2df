#pragma once
// Fields of a torsion or axial-force calculation as a freshly built tab holds them.
namespace mecanica_dos_solidos::eixos {

// Every load row "Pontual" and "Positivo", every entry empty.
template <class Dados>
Dados dadosVazios()
{
    Dados d;
    for (auto& c : d.cargas) {
        c.tipo = "Pontual";
        c.sinal = "Positivo";
    }
    return d;
}

}  // namespace mecanica_dos_solidos::eixos
