#pragma once
// Shorthand for a relative place, as the mechanics tabs write their placements:
// a place relative to the parent, optionally widened by fixed pixels.
//
//   widgets::colocar(botao, widgets::rel(0.74, 0.253, {}, {}, 214, 46));
//   widgets::colocar(quadro, widgets::relInteira(0, 0.1, 1, 0.2));   // border included
#include "shell/widgets/posicionamento.hpp"

#include <optional>

namespace widgets {

// Relative x and y, relative width and height (unset: natural size), pixels added to
// them, measured inside the parent's border unless `area` says otherwise.
Colocacao rel(double x, double y, std::optional<double> w, std::optional<double> h,
              std::optional<int> largura = {}, std::optional<int> altura = {},
              Area area = Area::Interna);

// The same against the parent's whole area, its border (and a label frame's caption
// strip) included.
Colocacao relInteira(double x, double y, std::optional<double> w, std::optional<double> h);

}  // namespace widgets
