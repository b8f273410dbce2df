#pragma once

namespace shell {

// Process-wide settings made once before any window: style, font substitutes, the
// desktop entry's name and the window icon.
void prepararAplicacao();

}  // namespace shell
