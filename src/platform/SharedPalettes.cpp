#include "SharedPalettes.h"

#include <algorithm>
#include <vector>

namespace shared_palettes {

QPalette EqualTo(const QPalette& palette)
{
    // A handful at a time: one per caption colour, and a few more for each theme the desktop
    // switched to; past a bound the old ones go.
    static std::vector<QPalette> shared;
    constexpr std::size_t kBound = 32;
    const auto found = std::find(shared.begin(), shared.end(), palette);
    if (found != shared.end()) {
        QPalette equal = *found;
        equal.setCurrentColorGroup(palette.currentColorGroup());
        return equal;
    }
    if (shared.size() == kBound) {
        shared.clear();
    }
    shared.push_back(palette);
    return palette;
}

} // namespace shared_palettes
