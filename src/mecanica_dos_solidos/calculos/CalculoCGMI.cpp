/*
 * Turns the typed component rows into a composite section's total area, centroid and centroidal
 * moments of inertia, and into the outlines to paint. calcular converts each used row's size
 * fields to shape properties, signs hollow components negative and sums them. It writes each
 * read-out through the callback as soon as it is known, so a later conversion failure leaves the
 * earlier read-outs written. formas converts the same rows again, on its own, for drawing.
 */
#include "mecanica_dos_solidos/calculos/CalculoCGMI.hpp"

#include "shell/numeros/falha.hpp"
#include "shell/numeros/leitura.hpp"
#include "shell/numeros/texto.hpp"

namespace mecanica_dos_solidos::cgmi {

namespace {

// Any text that converteDecimal rejects stops the whole calculation through numeros::falhar,
// naming the 1-based row and the field.
double numero(const std::string& texto, const char* campo, int linha)
{
    const auto v = numeros::converterDecimal(texto);
    if (!v)
        numeros::falhar("linha " + std::to_string(linha) + ", " + campo + ": \"" + texto +
                        "\" não é um número");
    return *v;
}

// A centroid entry left without any character places the component at 0.
double posicao(const std::string& texto, const char* campo, int linha)
{
    return texto.empty() ? 0.0 : numero(texto, campo, linha);
}

// An empty shape choice gives 0, which both calcular and formas skip as an unused row.
int codigoDe(const Linha& linha)
{
    return linha.codigo.empty() ? 0 : std::stoi(linha.codigo);
}

}  // namespace

std::string textoLeitura(Leitura qual, double valor)
{
    return numeros::fixo(valor, qual == Leitura::AreaTotal ? 8 : 6);
}

Centroide calcular(const Linhas& linhas,
                   const std::function<void(Leitura, const std::string&)>& escrever)
{
    // Value-initialised, so a skipped row keeps A, Ix and Iy at zero and adds nothing to any sum
    // below.
    std::array<Propriedades, kLinhas> p{};
    for (int i = 0; i < kLinhas; ++i) {
        const int k = codigoDe(linhas[i]);
        if (k == 0)
            continue;
        double r = 0, l = 0, h = 0;
        // Only the fields the shape reads are converted, so text left in the other size fields
        // never stops the calculation.
        if (usaLarguraAltura(k)) {
            l = numero(linhas[i].l, "Largura", i + 1);
            h = numero(linhas[i].a, "Altura", i + 1);
        } else {
            r = numero(linhas[i].r, "Raio", i + 1);
        }
        p[i] = propriedades(k, r, l, h);
    }
    // A hollow component is subtracted: a solid area of 10 with a hollow area of 2 gives a total
    // of 8.
    std::array<double, kLinhas> s{};
    for (int i = 0; i < kLinhas; ++i)
        s[i] = linhas[i].vazado ? -1.0 : 1.0;

    double areaTotal = 0;
    for (int i = 0; i < kLinhas; ++i)
        areaTotal += s[i] * p[i].A;
    // The area is written before any centroid text is read, so a bad "CG em X" still leaves the
    // area shown.
    escrever(Leitura::AreaTotal, textoLeitura(Leitura::AreaTotal, areaTotal));

    std::array<double, kLinhas> x{}, y{};
    for (int i = 0; i < kLinhas; ++i)
        x[i] = posicao(linhas[i].x, "CG em X", i + 1);
    for (int i = 0; i < kLinhas; ++i)
        y[i] = posicao(linhas[i].y, "CG em Y", i + 1);

    double momentoY = 0, momentoX = 0;
    for (int i = 0; i < kLinhas; ++i)
        momentoY += s[i] * y[i] * p[i].A;
    // Example: areas of 4 at y = 1 and 4 at y = 3 give 16 / 8, so ycg = 2.
    const double ycg = numeros::dividir(momentoY, areaTotal);
    for (int i = 0; i < kLinhas; ++i)
        momentoX += s[i] * x[i] * p[i].A;
    const double xcg = numeros::dividir(momentoX, areaTotal);
    escrever(Leitura::CGx, textoLeitura(Leitura::CGx, xcg));
    escrever(Leitura::CGy, textoLeitura(Leitura::CGy, ycg));

    double iy = 0, ix = 0;
    // Parallel-axis transfer: Iy takes each component's x distance from xcg, Ix its y distance; an
    // area of 4 at x = 1 with xcg = 2 adds 4 to Iy.
    for (int i = 0; i < kLinhas; ++i)
        iy += s[i] * (p[i].Iy + p[i].A * numeros::potencia(x[i] - xcg, 2));
    for (int i = 0; i < kLinhas; ++i)
        ix += s[i] * (p[i].Ix + p[i].A * numeros::potencia(y[i] - ycg, 2));
    escrever(Leitura::MIx, textoLeitura(Leitura::MIx, ix));
    escrever(Leitura::MIy, textoLeitura(Leitura::MIy, iy));
    return {xcg, ycg};
}

std::vector<FormaDesenhada> formas(const Linhas& linhas)
{
    std::vector<FormaDesenhada> saida;
    for (int i = 0; i < kLinhas; ++i) {
        const Linha& li = linhas[i];
        const int k = codigoDe(li);
        if (k == 0)
            continue;
        // Unlike calcular, an empty centroid entry fails here, and height is read before width.
        const double x = numero(li.x, "CG em X", i + 1);
        const double y = numero(li.y, "CG em Y", i + 1);
        double r = 0, l = 0, h = 0;
        if (usaLarguraAltura(k)) {
            h = numero(li.a, "Altura", i + 1);
            l = numero(li.l, "Largura", i + 1);
        } else {
            r = numero(li.r, "Raio", i + 1);
        }
        saida.push_back({i + 1, li.vazado, contorno(k, x, y, r, l, h)});
    }
    return saida;
}

}  // namespace mecanica_dos_solidos::cgmi
