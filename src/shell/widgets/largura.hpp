#pragma once
// Width of a single-line entry given in characters, as Tk's `width` option: that many
// "0" digits of the entry's own font, plus its frame and text margins.
class QLineEdit;

namespace widgets {

void larguraEmCaracteres(QLineEdit* entrada, int caracteres);

}  // namespace widgets
