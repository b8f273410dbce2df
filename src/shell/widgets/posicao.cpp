#include "shell/widgets/posicao.hpp"

namespace mecanica_dos_solidos {

widgets::Colocacao rel(double x, double y, std::optional<double> w, std::optional<double> h,
                       std::optional<int> largura, std::optional<int> altura, widgets::Area area)
{
    widgets::Colocacao c;
    c.relx = x;
    c.rely = y;
    c.relwidth = w;
    c.relheight = h;
    c.width = largura;
    c.height = altura;
    c.area = area;
    return c;
}

widgets::Colocacao relInteira(double x, double y, std::optional<double> w, std::optional<double> h)
{
    return rel(x, y, w, h, {}, {}, widgets::Area::Inteira);
}

}  // namespace mecanica_dos_solidos
