#pragma once
// Placement by relative position and size inside a parent, mixed with fixed pixel
// offsets and sizes. Edges are rounded (not sizes), so neighbours whose relative
// edges meet touch exactly. Children follow their parent's resizes; nothing pushes a
// minimum size back onto the parent.
#include <optional>

class QWidget;

namespace widgets {

enum class Area {
    Interna,  // the parent's inside: contentsRect() (no border, no caption strip)
    Inteira,  // the parent's whole rect()
};

struct Colocacao {
    double relx = 0, rely = 0;
    std::optional<double> relwidth{}, relheight{};  // unset with no width/height: natural size
    int x = 0, y = 0;
    std::optional<int> width{}, height{};  // fixed pixels, added to the relative size
    Area area = Area::Interna;
};

// Places `filho` (a child of its parent widget) and keeps it placed on resizes; a
// child placed at its natural size follows later changes of that size (new text).
// Placing shows the child, as Tk's place maps it; hide() takes it off (place_forget)
// and placing it again shows it.
void colocar(QWidget* filho, const Colocacao& c);

// Covers the parent completely (relative 0, 0, size 1 x 1).
void cobrir(QWidget* filho);

}  // namespace widgets
