#include "Panels.h"

#include "Accessibility.h"
#include "LayoutProperties.h"
#include "Text.h"

#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QRect>

TPanel::TPanel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

std::string TPanel::Caption() const
{
    return FromQt(text());
}

void TPanel::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
    accessibility::AnnounceNameChange(*this);
}

std::string TPanel::Hint() const
{
    return FromQt(toolTip());
}

void TPanel::SetHint(const std::string& hint)
{
    setToolTip(ToQt(hint));
    accessibility::AnnounceDescriptionChange(*this);
}

TColor TPanel::Color() const
{
    const QColor colour = palette().color(QPalette::Window);
    return static_cast<TColor>(colour.red()) | static_cast<TColor>(colour.green()) << 8 |
           static_cast<TColor>(colour.blue()) << 16;
}

void TPanel::SetColor(TColor color)
{
    // Kept as the layout keeps a control's colour, so that the caption's colour follows the
    // theme by the same rules, and a change of theme keeps the panel's state.
    const QColor background(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    setProperty("Color", background.name());
    layout_properties::ApplyColours(*this);
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ShownLabel::PrepareIfShown()
{
    if (shown_) {
        PrepareToShow();
    }
}

bool ShownLabel::event(QEvent* event)
{
    // Sent to every control of a window as the window is shown, before it is drawn.
    if (event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        PrepareToShow();
    }
    return QLabel::event(event);
}

TLabel::TLabel(QWidget* parent) : ShownLabel(parent)
{
    // Unless its layout makes it transparent, a label paints its background in its parent's colour.
    setAutoFillBackground(true);
}

std::string TLabel::Caption() const
{
    return FromQt(text());
}

void TLabel::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
    PrepareIfShown();
}

void TLabel::PrepareToShow()
{
    adjustSize();
}

TImage::TImage(QWidget* parent) : ShownLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(const QString& resource, QSize size)
{
    resource_ = resource;
    size_ = size;
    PrepareIfShown();
}

void TImage::PrepareToShow()
{
    if (!resource_.isEmpty()) {
        // Through QIcon, so that a display scaled by two gets the picture's double-size twin.
        setPixmap(QIcon(resource_).pixmap(size_, devicePixelRatio()));
    }
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(rect());
    // A shape one or two pixels high or wide has no inside: all of it is the pen's line.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (inside.isValid()) {
        painter.setBrush(Qt::white);
        painter.drawRect(inside);
    }
}
