#pragma once
// Where the solid-mechanics tabs put their widgets: a place relative to the parent,
// optionally widened by fixed pixels.
#include "shell/widgets/posicionamento.hpp"

#include <optional>

namespace mecanica_dos_solidos {

// Relative x and y, relative width and height (unset: natural size), pixels added to
// them, measured inside the parent's border unless `area` says otherwise.
widgets::Colocacao rel(double x, double y, std::optional<double> w, std::optional<double> h,
                       std::optional<int> largura = {}, std::optional<int> altura = {},
                       widgets::Area area = widgets::Area::Interna);

// The same against the parent's whole area, its border (and a label frame's caption
// strip) included.
widgets::Colocacao relInteira(double x, double y, std::optional<double> w, std::optional<double> h);

}  // namespace mecanica_dos_solidos
