// Text that stays readable whatever the desktop's colour theme: where the layout fixes a text
// or a background colour, the other side of the pair may come from a dark or high-contrast
// palette, and the pair must still read.
#pragma once

#include <QColor>

namespace contrast {

// What a text needs against what it is drawn on.
constexpr double kReadable = 4.5;

// The contrast ratio of two colours, 1 (the same) to 21 (black and white).
double Ratio(const QColor& first, const QColor& second);

// colour itself where it reads on background; otherwise the theme's own text colour, made to
// read on the theme's backgrounds, and should even that not read here, black or white,
// whichever reads better.
QColor Readable(const QColor& colour, const QColor& background, const QColor& themeText);

} // namespace contrast
