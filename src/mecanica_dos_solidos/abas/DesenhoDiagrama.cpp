/*
 * Paints a ready diagrama::Diagrama into the given axes. It draws a dashed reference line, the
 * first square, two blue lines from the origin to the principal and shear ends, an origin dot, the
 * other two squares, red arrows, wedges at the origin and the diagram's texts, then a title and
 * captions. All geometry comes from the diagram; this code only maps its points, colours and
 * font-size names onto plot calls.
 */
#include "mecanica_dos_solidos/abas/DesenhoDiagrama.hpp"

#include "mecanica_dos_solidos/abas/TextosSobre.hpp"
#include "shell/plot/figura.hpp"

#include <QFont>

namespace mecanica_dos_solidos {

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

QString texto(const std::string& s) { return QString::fromStdString(s); }

// Size names such as "x-large" go through plot::tamanhoFonte; the family is always Times New
// Roman.
plot::Texto fonte(const char* tamanho)
{
    plot::Texto t;
    t.familia = kTimes;
    t.tamanho = plot::tamanhoFonte(QString::fromLatin1(tamanho));
    return t;
}

}  // namespace

void desenharDiagrama(plot::Eixos& ax, const diagrama::Diagrama& d)
{
    using diagrama::kR;
    // Equal scaling keeps the squares square and the wedges circular.
    ax.aspectoIgual();

    // Reference line along x, out to the tip of the turned elements.
    ax.plot({0.5, kR + 2}, {0, 0}, {.cor = QStringLiteral("k"), .largura = 1.5, .estilo = QStringLiteral("--")});

    auto quadrado = [&](const diagrama::Quadrado& q) {
        std::vector<QPointF> v;
        for (const diagrama::Ponto& p : q.vertices)
            v.emplace_back(p.x, p.y);
        ax.poligono(v, {.cor = texto(q.cor), .corBorda = QStringLiteral("k")});
    };
    quadrado(d.quadrados[0]);
    const plot::Linha azul{.cor = QStringLiteral("b"), .largura = 1.5};
    ax.plot({0, d.fimPrincipal.x}, {0, d.fimPrincipal.y}, azul);
    ax.plot({0, d.fimCorte.x}, {0, d.fimCorte.y}, azul);
    ax.plot({0}, {0}, QStringLiteral("ob"));
    quadrado(d.quadrados[1]);
    quadrado(d.quadrados[2]);

    const plot::Seta seta{.larguraCabeca = diagrama::kLarguraCabeca,
                          .comprimentoCabeca = diagrama::kCabeca,
                          .cor = QStringLiteral("red"),
                          .corBorda = QStringLiteral("red"),
                          .larguraBorda = 1.5};
    for (const diagrama::Seta& s : d.setas)
        ax.seta(s.inicio.x, s.inicio.y, s.direcao.x, s.direcao.y, seta);

    // Every wedge is centred on the origin with the same radius and spans from angle de to ate.
    for (const diagrama::Cunha& c : d.cunhas)
        ax.cunha({0, 0}, diagrama::kRaioCunha, c.de, c.ate, {.cor = texto(c.cor), .corBorda = QStringLiteral("k")});

    for (const diagrama::Texto& t : d.textos)
        ax.texto(t.p.x, t.p.y, texto(t.texto), fonte(t.tamanho.c_str()));

    plot::Texto titulo = fonte("xx-large");
    titulo.ha = QStringLiteral("center");
    titulo.italico = true;
    titulo.peso = QFont::ExtraBold;
    ax.titulo(QString::fromLatin1(kTituloDiagrama), titulo);
    // With tick marks off, the x and y captions carry the institution and group texts.
    ax.semMarcas();
    ax.rotuloX(QString::fromUtf8(sobre::kInstituicao), fonte("x-large"));
    ax.rotuloY(QString::fromUtf8(sobre::kGrupo), fonte("large"));

    plot::Texto x = fonte("x-large");
    x.negrito = true;
    ax.texto(kR + 2, -0.125, QStringLiteral("x"), x);
}

}  // namespace mecanica_dos_solidos
