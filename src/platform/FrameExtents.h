// The window manager's frame around a window, known before the window is first mapped, so
// that the window can be mapped once at its final place instead of being moved after.
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace frame_extents {

// Asks the X11 window manager what frame it will put around the window, created but not yet
// mapped, and waits briefly for the answer. None on other platforms (Wayland
// places windows itself), or where the window manager does not answer.
std::optional<QMargins> BeforeMapping(const QWindow& window);

} // namespace frame_extents
