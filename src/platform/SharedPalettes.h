// Palettes shared by the controls that paint with equal colours. Styles such as Fusion keep a
// control's drawn face in a cache under its palette's identity, and every control given colours
// of its own holds a palette object of its own: the keys of one colour would each draw their
// face afresh. Painted with one palette object for equal colours, they share the drawn face.
#pragma once

#include <QPalette>

namespace shared_palettes {

// A palette object with the colours of the given one, the same object for every equal palette.
QPalette EqualTo(const QPalette& palette);

} // namespace shared_palettes
