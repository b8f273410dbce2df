/*
 * Drawing helpers shared by the plot kit. It provides a five-pointed star path for markers, a
 * reduction of dollar-delimited mathematical text to plain Unicode, dash patterns for line-style
 * strings, and fonts sized in points through the figure's px().
 */
#include "shell/plot/desenho.hpp"

#include "shell/plot/figura.hpp"

#include <QRegularExpression>

#include <algorithm>
#include <numbers>
#include <utility>

namespace plot {

QPainterPath estrela()
{
    QPainterPath p;
    // Ten vertices that alternate between the outer radius R and the inner radius r, 36° apart.
    const double R = 3.0, r = R * 0.381966;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top (π/2).
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double raio = i % 2 == 0 ? R : r;
        // y is negated because screen y grows downwards.
        const QPointF q(raio * std::cos(a), -raio * std::sin(a));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QString textoMatematico(QString t)
{
    // Without a '$' the text is untouched, so braces and underscores in plain text stay.
    if (!t.contains(QLatin1Char('$')))
        return t;
    // Between the dollar signs blanks only end a command name and show nothing
    // ("$\Delta T$" reads "ΔT"); the spacing commands ("\ ", "\,", "\;") still space.
    {
        // After splitting on '$', odd parts lie between a pair of dollars. An odd last part has no
        // closing '$' and keeps its blanks. Example: "a $x y$ b" splits into ["a ", "x y", " b"],
        // and part 1 becomes "xy".
        const QStringList partes = t.split(QLatin1Char('$'));
        static const QRegularExpression branco(QStringLiteral("(?<!\\\\) "));
        QStringList novas;
        for (qsizetype i = 0; i < partes.size(); ++i)
            novas << ((i % 2 == 1 && i + 1 < partes.size()) ? QString(partes[i]).remove(branco) : partes[i]);
        t = novas.join(QLatin1Char('$'));
    }
    static const std::pair<const char*, const char*> simbolos[] = {
        {"\\alpha", "α"},   {"\\beta", "β"},   {"\\gamma", "γ"},  {"\\delta", "δ"}, {"\\Delta", "Δ"},
        {"\\epsilon", "ε"}, {"\\varepsilon", "ε"}, {"\\theta", "θ"}, {"\\lambda", "λ"}, {"\\mu", "μ"},
        {"\\pi", "π"},      {"\\rho", "ρ"},    {"\\sigma", "σ"},  {"\\tau", "τ"},   {"\\phi", "φ"},
        {"\\gamma", "γ"},   {"\\omega", "ω"},  {"\\Omega", "Ω"},  {"\\circ", "°"},  {"\\cdot", "·"},
        {"\\times", "×"},   {"\\leq", "≤"},    {"\\geq", "≥"},    {"\\pm", "±"},    {"\\infty", "∞"},
        {"\\,", " "},       {"\\ ", " "},      {"\\;", " "},      {"\\prime", "′"}};
    for (const auto& [de, para] : simbolos)
        t.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    // Drops a font command only when a '{' follows it, so "\mathrm{d}x" becomes "dx" after the
    // braces go.
    t.remove(QRegularExpression(QStringLiteral("\\\\(mathrm|rm|mathit|it|bf|mathbf|text)(?=\\{)")));
    t.remove(QLatin1Char('$'));
    t.remove(QLatin1Char('{'));
    t.remove(QLatin1Char('}'));
    // Subscripts and superscripts are flattened into the text, so "σ_x" becomes "σx".
    t.remove(QLatin1Char('_'));
    t.remove(QLatin1Char('^'));
    return t;
}

// Qt measures custom dash lengths in pen widths, so each pattern scales with the line width.
Qt::PenStyle padraoTraco(const QString& e, QPen& pen)
{
    if (e == QLatin1String("--")) {
        pen.setDashPattern({3.7, 1.6});
        return Qt::CustomDashLine;
    }
    if (e == QLatin1String(":")) {
        pen.setDashPattern({1.0, 1.65});
        return Qt::CustomDashLine;
    }
    if (e == QLatin1String("-.")) {
        pen.setDashPattern({6.4, 1.6, 1.0, 1.6});
        return Qt::CustomDashLine;
    }
    // Any style other than the ones listed, "-" included, draws a solid line.
    if (e.isEmpty() || e.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return Qt::NoPen;
    return Qt::SolidLine;
}

QFont fonteTexto(const Figura* f, const QString& familia, double pontos, bool negrito, bool italico, int peso)
{
    QFont fonte(familia.isEmpty() ? QStringLiteral("DejaVu Sans") : familia);
    // Converts points to pixels at the figure's dpi and rounds, with at least 1 pixel so a tiny
    // size still gives a usable font.
    fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(f->px(pontos)))));
    fonte.setBold(negrito);
    if (peso > 0)
        fonte.setWeight(static_cast<QFont::Weight>(peso));
    fonte.setItalic(italico);
    return fonte;
}

QFont fonteTexto(const Figura* f, const Texto& o)
{
    return fonteTexto(f, o.familia, o.tamanho, o.negrito, o.italico, o.peso);
}

}  // namespace plot
