#pragma once

namespace shell {

// Process-wide settings made once before any window: style and font substitutes.
void prepararAplicacao();

}  // namespace shell
