// Colours that follow the desktop's theme while the program runs: desktops switch between light
// and dark on their own, and a running program hears of it as a change of its palette, its style
// or its colour scheme. After each, a window's layout colours are worked out again by the rules
// of their first application (LayoutProperties.h), so that a layout colour that would no longer
// read gives way to the theme's, and one that reads again comes back.
#pragma once

class QWidget;

namespace theme_watch {

// Follows the theme for the window and its own controls for as long as the window lives.
void Follow(QWidget& window);

} // namespace theme_watch
