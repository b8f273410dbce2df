/*
 * Turns colour names and numbers into QColor, trying single-letter codes, 'none', cycle
 * references, 'tab:' names, grey levels and finally Qt's named and '#' colours, in that order.
 * Colour maps are three piecewise-linear channels kept in a table built once. Each map is sampled
 * at one of 256 evenly spaced positions, and a '_r' suffix reads the map backwards. Unknown names
 * and maps print one line on standard error.
 */
#include "shell/plot/cores.hpp"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace plot {

namespace {

// The ten-colour default cycle; corCiclo wraps any index into it.
const char* const ciclo[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                             "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};
// Same order as ciclo, so 'tab:<name>' resolves to the cycle entry at that name's index.
const char* const nomesTab[] = {"blue", "orange", "green", "red", "purple", "brown", "pink", "gray", "olive", "cyan"};

// Piecewise-linear channel: (x, y) anchors, x rising from 0 to 1.
struct Canal {
    // Anchors sorted by rising x.
    std::vector<std::pair<double, double>> pontos;
    // Finds the first anchor with x at or past t and interpolates from the one before it. Example:
    // anchors (0,0) and (1,1) at t 0.25 give 0.25. A t past the last anchor gives the last value.
    double em(double t) const
    {
        for (size_t i = 1; i < pontos.size(); ++i)
            if (t <= pontos[i].first) {
                const auto [x0, y0] = pontos[i - 1];
                const auto [x1, y1] = pontos[i];
                // Two anchors at the same x make a jump; the later anchor's value is taken.
                return x1 == x0 ? y1 : y0 + (y1 - y0) * (t - x0) / (x1 - x0);
            }
        return pontos.back().second;
    }
};

struct Mapa {
    Canal r, g, b;
};

// Called once, through the static in mapaCores.
QHash<QString, Mapa> mapas()
{
    QHash<QString, Mapa> m;
    m.insert(QStringLiteral("bone"), {{{{0, 0}, {0.746032, 0.652778}, {1, 1}}},
                                      {{{0, 0}, {0.365079, 0.319444}, {0.746032, 0.777778}, {1, 1}}},
                                      {{{0, 0}, {0.365079, 0.444444}, {1, 1}}}});
    m.insert(QStringLiteral("gray"), {{{{0, 0}, {1, 1}}}, {{{0, 0}, {1, 1}}}, {{{0, 0}, {1, 1}}}});
    m.insert(QStringLiteral("jet"), {{{{0, 0}, {0.35, 0}, {0.66, 1}, {0.89, 1}, {1, 0.5}}},
                                     {{{0, 0}, {0.125, 0}, {0.375, 1}, {0.64, 1}, {0.91, 0}, {1, 0}}},
                                     {{{0, 0.5}, {0.11, 1}, {0.34, 1}, {0.65, 0}, {1, 0}}}});
    m.insert(QStringLiteral("hot"), {{{{0, 0.0416}, {0.365079, 1}, {1, 1}}},
                                     {{{0, 0}, {0.365079, 0}, {0.746032, 1}, {1, 1}}},
                                     {{{0, 0}, {0.746032, 0}, {1, 1}}}});
    m.insert(QStringLiteral("cool"), {{{{0, 0}, {1, 1}}}, {{{0, 1}, {1, 0}}}, {{{0, 1}, {1, 1}}}});
    // Perceptual maps by a few anchors of their published ramps.
    auto anc = [](std::initializer_list<const char*> cores) {
        Mapa mp;
        const int n = static_cast<int>(cores.size());
        int i = 0;
        for (const char* c : cores) {
            const QColor q = QColor::fromString(QLatin1String(c));
            const double x = double(i++) / (n - 1);
            mp.r.pontos.push_back({x, q.redF()});
            mp.g.pontos.push_back({x, q.greenF()});
            mp.b.pontos.push_back({x, q.blueF()});
        }
        return mp;
    };
    m.insert(QStringLiteral("viridis"), anc({"#440154", "#482878", "#3e4989", "#31688e", "#26828e", "#1f9e89",
                                             "#35b779", "#6ece58", "#b5de2b", "#fde725"}));
    m.insert(QStringLiteral("coolwarm"), anc({"#3b4cc0", "#6788ee", "#9abbff", "#c9d7f0", "#edd1c2", "#f7a889",
                                              "#e26952", "#b40426"}));
    return m;
}

}  // namespace

// The double modulo also wraps negative indices: -1 gives 9 and 12 gives 2.
QColor corCiclo(int i)
{
    return QColor::fromString(QLatin1String(ciclo[((i % 10) + 10) % 10]));
}

QColor cor(const QString& nomeOriginal)
{
    const QString nome = nomeOriginal.trimmed();
    if (nome.size() == 1) {
        // A character outside Latin-1 converts to 0 and falls through to the later checks.
        switch (nome[0].toLatin1()) {
        case 'b': return QColor::fromRgbF(0, 0, 1);
        case 'g': return QColor::fromRgbF(0, 0.5, 0);
        case 'r': return QColor::fromRgbF(1, 0, 0);
        case 'c': return QColor::fromRgbF(0, 0.75, 0.75);
        case 'm': return QColor::fromRgbF(0.75, 0, 0.75);
        case 'y': return QColor::fromRgbF(0.75, 0.75, 0);
        case 'k': return QColor::fromRgbF(0, 0, 0);
        case 'w': return QColor::fromRgbF(1, 1, 1);
        default: break;
        }
    }
    // Fully transparent, whatever the case of the letters.
    if (nome.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QColor(0, 0, 0, 0);
    // Only one digit: "C3" is cycle entry 3, while "C10" falls through to the named colours.
    if (nome.size() == 2 && nome[0] == QLatin1Char('C') && nome[1].isDigit())
        return corCiclo(nome[1].digitValue());
    // 'tab:grey' is accepted as an alias of entry 7.
    if (nome.startsWith(QLatin1String("tab:")))
        for (int i = 0; i < 10; ++i)
            if (nome.mid(4) == QLatin1String(nomesTab[i]) || (i == 7 && nome.mid(4) == QLatin1String("grey")))
                return corCiclo(i);
    // A grey level written as a number between 0 and 1.
    bool ok = false;
    // "0.5" gives mid grey. "1.5" is out of range and falls through to the name lookup.
    const double nivel = nome.toDouble(&ok);
    if (ok && nivel >= 0 && nivel <= 1)
        return QColor::fromRgbF(nivel, nivel, nivel);
    // The named colours of the plotting convention are the CSS/SVG names.
    const QColor c = QColor::fromString(nome.toLower());
    if (!c.isValid()) {
        std::fprintf(stderr, "plot: cor desconhecida '%s'\n", nome.toUtf8().constData());
        std::fflush(stderr);
    }
    return c;
}

// An unknown map gives an invalid QColor; a non-finite t gives transparent black.
QColor mapaCores(const QString& nome, double t)
{
    static const QHash<QString, Mapa> todos = mapas();
    QString base = nome;
    // The suffix is removed before lookup; the reversal is applied to the sample position further
    // down.
    const bool invertido = base.endsWith(QLatin1String("_r"));
    if (invertido)
        base.chop(2);
    const auto it = todos.find(base);
    if (it == todos.end()) {
        std::fprintf(stderr, "plot: mapa de cores desconhecido '%s'\n", nome.toUtf8().constData());
        return {};
    }
    if (!std::isfinite(t))
        return QColor(0, 0, 0, 0);
    // Sampled as a 256-entry table, so that t picks the same entry as the plotting
    // convention does.
    constexpr int n = 256;
    // Example: t = 2/3 gives floor(170.67) = 170, so x = 170/255. t = 1 gives 256, clamped to 255,
    // so x = 1. t = 0.5 gives 128, so x = 128/255.
    int i = static_cast<int>(std::floor(std::clamp(t, 0.0, 1.0) * n));
    i = std::clamp(i, 0, n - 1);
    double x = double(i) / (n - 1);
    // Mirrored after sampling, so "bone_r" at t picks the same entry as "bone" at 1 − t.
    if (invertido)
        x = 1.0 - x;
    return QColor::fromRgbF(float(it->r.em(x)), float(it->g.em(x)), float(it->b.em(x)));
}

}  // namespace plot
