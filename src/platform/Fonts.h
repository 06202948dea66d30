// The Windows faces the layouts name, found on Debian: the free Tahoma and MS Sans Serif
// of fonts-wine (outside fontconfig's paths, so registered here), and free faces with similar
// metrics standing in for the rest.
#pragma once

#include <QObject>

#include <memory>

namespace fonts {

void RegisterLayoutFonts();

// While it lives, a control given a font that names a missing face asks for the face's stand-in
// instead, at once: before it lays out any text in the missing face, which Qt would first look
// for through fontconfig's fallbacks.
std::unique_ptr<QObject> WatchForMissingFaces();

} // namespace fonts
