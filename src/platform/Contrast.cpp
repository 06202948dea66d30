#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

// Well above the ratio the drawn text needs: styles draw a key's face in a shade of its palette
// colour, a dark one up to a fifth lighter.
constexpr double kAimed = 7;

double Channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
           0.0722 * Channel(colour.blueF());
}

} // namespace

double Ratio(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Readable(const QColor& colour, const QColor& background, const QColor& themeText)
{
    for (const QColor& candidate : {colour, themeText}) {
        if (Ratio(candidate, background) >= kAimed) {
            return candidate;
        }
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return Ratio(black, background) >= Ratio(white, background) ? black : white;
}

} // namespace contrast
