#include "Buttons.h"

#include "Accessibility.h"
#include "SharedPalettes.h"
#include "Text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <utility>

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}

void TSpeedButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (faceOf_ != option.palette.cacheKey()) {
        faceOf_ = option.palette.cacheKey();
        face_ = shared_palettes::EqualTo(option.palette);
    }
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = face_;
    option.palette.setCurrentColorGroup(group);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    // Not on the press: the focus comes with the release (mouseReleaseEvent).
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
}

std::string TButton::Caption() const
{
    return FromQt(text());
}

void TButton::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
    accessibility::NameForCaption(*this);
    // The focus that the click brings speaks the new name: announced as well, it would be heard
    // twice.
    if (!takingFocus_) {
        accessibility::AnnounceName(*this);
    }
}

void TButton::mousePressEvent(QMouseEvent* event)
{
    takingFocus_ = !hasFocus();
    QPushButton::mousePressEvent(event);
}

void TButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The click, and so its handler, runs here. The focus follows it rather than coming with the
    // press: a screen reader then speaks the name the handler gave, not the one it replaced.
    QPushButton::mouseReleaseEvent(event);
    if (std::exchange(takingFocus_, false)) {
        setFocus(Qt::MouseFocusReason);
    }
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog Qt's push button ignores Enter; the desktop's buttons click on it, on
    // the keypad's Enter too, which comes with the keypad modifier.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
