#include "LayoutProperties.h"

#include "Contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace layout_properties {

QVariant Value(const QObject& control, const char* name)
{
    const QList<QByteArray> names = control.dynamicPropertyNames();
    const bool given = std::any_of(names.begin(), names.end(),
                                   [name](const QByteArray& dynamic) { return dynamic == name; });
    return given ? control.property(name) : QVariant();
}

void ApplyFontHeight(QWidget& widget)
{
    const QVariant height = Value(widget, "FontHeight");
    if (height.isValid()) {
        QFont font = widget.font();
        font.setPixelSize(height.toInt());
        widget.setFont(font);
    }
}

namespace {

// A key's caption is drawn on its face, any other text on the control's own background.
QPalette::ColorRole BackgroundRole(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ? QPalette::Button : QPalette::Window;
}

void SetTextColour(QWidget& widget, QColor wanted)
{
    QPalette palette = widget.palette();
    // Measured against the theme's colours, not against a colour set here before: applying
    // again after the theme changed gives what applying once under that theme gives.
    const QPalette theme = QApplication::palette(&widget);
    const QPalette::ColorRole textRole =
        BackgroundRole(widget) == QPalette::Button ? QPalette::ButtonText : QPalette::WindowText;
    if (!wanted.isValid()) {
        wanted = theme.color(textRole);
    }
    // A transparent control's text lies on the layout's own picture, whose colours are fixed too.
    const bool onFixedPicture = Value(widget, "Transparent").toBool();
    const QColor background = Value(widget, "Color").isValid() ? palette.color(QPalette::Window)
                                                               : theme.color(BackgroundRole(widget));
    const QColor text =
        onFixedPicture ? wanted : contrast::Readable(wanted, background, theme.color(textRole));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, text);
    }
    widget.setPalette(palette);
}

} // namespace

void ApplyColours(QWidget& widget)
{
    const QVariant colour = Value(widget, "FontColor");
    const QVariant background = Value(widget, "Color");
    if (background.isValid()) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(background.toString()));
        widget.setPalette(palette);
        widget.setAutoFillBackground(true);
    }
    if (colour.isValid() || background.isValid()) {
        SetTextColour(widget, colour.isValid() ? QColor(colour.toString()) : QColor());
    }
    if (Value(widget, "Transparent").toBool()) {
        widget.setAutoFillBackground(false);
    }
}

void ApplyFonts(QWidget& window)
{
    ApplyFontHeight(window);
    ApplyColours(window);
    // findChildren walks depth first, a parent before its children.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        ApplyFontHeight(*control);
        ApplyColours(*control);
    }
}

} // namespace layout_properties
