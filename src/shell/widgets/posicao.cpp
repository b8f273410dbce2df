/*
 * Packs positional arguments into a Colocacao field by field, so a placement fits in one call;
 * relInteira is rel without pixel sizes, measured against the parent's whole rect.
 */
#include "shell/widgets/posicao.hpp"

namespace widgets {

Colocacao rel(double x, double y, std::optional<double> w, std::optional<double> h,
              std::optional<int> largura, std::optional<int> altura, Area area)
{
    Colocacao c;
    c.relx = x;
    c.rely = y;
    c.relwidth = w;
    c.relheight = h;
    c.width = largura;
    c.height = altura;
    c.area = area;
    return c;
}

Colocacao relInteira(double x, double y, std::optional<double> w, std::optional<double> h)
{
    // With no pixel sizes, an unset w or h leaves that side at the child's natural size.
    return rel(x, y, w, h, {}, {}, Area::Inteira);
}

}  // namespace widgets
