#include "Buttons.h"

#include "Accessibility.h"
#include "SharedPalettes.h"
#include "Text.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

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
    setFocusPolicy(Qt::StrongFocus);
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
    accessibility::AnnounceName(*this);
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
