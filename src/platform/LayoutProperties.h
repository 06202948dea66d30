// The layout properties that Qt Designer has no field for, stored as dynamic properties
// of the form and its controls and applied when the form is set up:
//   FontHeight  the character height in pixels (em height, as the desktop's font height)
//   FontColor   the text colour, "#RRGGBB"; where the theme's background would make it hard to
//               read (a dark theme's keys under navy captions), a readable shade of it instead
//   Color       the background colour, "#RRGGBB"; the text on it then keeps a readable colour
//               too, whatever the theme's text colour
//   Transparent true: the control paints no background, what lies below shows through
#pragma once

class QObject;
class QVariant;
class QWidget;

namespace layout_properties {

// The value of one of a control's layout properties, invalid where the layout gives none.
// (Quicker than QObject::property() for the absent ones: that searches every class's declared
// properties first, for every control and name.)
QVariant Value(const QObject& control, const char* name);

// Applies them to the window and all its controls, parents before children.
void ApplyFonts(QWidget& window);

// Gives the widget the character height of its FontHeight, if it has one.
void ApplyFontHeight(QWidget& widget);

// Gives the widget the colours of its FontColor, Color and Transparent, worked out against the
// theme now in force: applied again after the theme changed, it gives what applying once under
// that theme gives.
void ApplyColours(QWidget& widget);

} // namespace layout_properties
