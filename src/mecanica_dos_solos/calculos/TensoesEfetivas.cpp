/*
 * Turns the typed soil profile into the values of its stress diagram. calcular reads the water
 * weight, thicknesses, unit weights and surcharge, putting defaults where a text does not read. It
 * then accumulates depth and effective stress from one layer boundary to the next. unidade and
 * pesoAguaPadrao map the unit choice, and the Diagrama members format the labels.
 */
#include "mecanica_dos_solos/calculos/TensoesEfetivas.hpp"

#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

namespace mecanica_dos_solos::tensoes {

namespace {

// Any text that does not convert yields padrao, so reading never stops the calculation.
double ler(const std::string& texto, double padrao)
{
    return numeros::converterDecimal(texto).value_or(padrao);
}

}  // namespace

std::string unidade(const std::string& escolha)
{
    if (escolha == "2")
        return "tf/m³";
    if (escolha == "3")
        return "lbf/ft³";
    return "kN/m³";
}

double pesoAguaPadrao(const std::string& escolha)
{
    if (escolha == "2")
        return 1;
    if (escolha == "3")
        return 62.4;
    return 10;
}

int contarCamadas(const std::array<bool, kCamadas + 1>& marcadas)
{
    // The scan runs down from 20, so the highest ticked box wins; boxes 0 and 1 are never read.
    for (int k = kCamadas; k >= 2; --k)
        if (marcadas[k])
            return k;
    return 1;
}

Diagrama calcular(const Perfil& perfil)
{
    Diagrama d;
    d.unidade = unidade(perfil.unidades);
    // n is clamped to 1..20, so 0 gives 1 and 25 gives 20.
    d.n = perfil.n < 1 ? 1 : (perfil.n > kCamadas ? kCamadas : perfil.n);

    const double gamaAgua = ler(perfil.agua, pesoAguaPadrao(perfil.unidades));
    for (int k = 0; k < kCamadas; ++k)
        d.espessura[k] = ler(perfil.camadas[k].espessura, 0);
    for (int k = 0; k < kCamadas; ++k) {
        d.tipo[k] = perfil.camadas[k].tipo;
        const auto gama = numeros::converterDecimal(perfil.camadas[k].peso);
        d.peso[k] = gama.value_or(0);
        // An unreadable unit weight leaves the layer weightless, whatever its type:
        // the water is only taken off a weight the user gave.
        if (!gama)
            d.pesoEfetivo[k] = 0;
        else if (perfil.camadas[k].tipo == kSaturado)
            d.pesoEfetivo[k] = *gama - gamaAgua;
        else
            d.pesoEfetivo[k] = *gama;
    }
    const double q = ler(perfil.sobrecarga, 0);

    d.z[0] = 0;
    d.tensao[0] = q;
    // Boundary j lies under layer j−1. For example, q = 10, h = 2 and γ' = 8 give z[1] = 2 and
    // tensao[1] = 26. All twenty layers are accumulated even when fewer are drawn.
    for (int j = 1; j <= kCamadas; ++j) {
        d.z[j] = d.z[j - 1] + d.espessura[j - 1];
        d.tensao[j] = d.tensao[j - 1] + d.espessura[j - 1] * d.pesoEfetivo[j - 1];
    }
    return d;
}

std::string Diagrama::legenda(int k) const
{
    // k is 1-based, so layer k reads index k−1.
    return "Solo " + numeros::inteiro(k) + ": " + tipo[k - 1] + "=" + numeros::fixo(peso[k - 1], 2) + " " + unidade;
}

std::string Diagrama::rotuloTensao(int j) const
{
    return numeros::fixo(tensao[j], 2);
}

}  // namespace mecanica_dos_solos::tensoes
