// The Windows faces the layouts name, found on Debian: the free Tahoma and MS Sans Serif
// of fonts-wine (outside fontconfig's paths, so registered here), and free faces with similar
// metrics standing in for the rest under their names.
#pragma once

namespace fonts {

void RegisterLayoutFonts();

} // namespace fonts
