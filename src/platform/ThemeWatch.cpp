#include "ThemeWatch.h"

#include "LayoutProperties.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QStyleHints>
#include <QWidget>

namespace theme_watch {

namespace {

class ThemeFollower : public QObject {
public:
    explicit ThemeFollower(QWidget& window) : QObject(&window), window_(window)
    {
        // On the application object, so as to see the changes of every control: the application's
        // palette reaches the window's controls, not the window itself.
        QCoreApplication::instance()->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
                &ThemeFollower::Schedule);
#endif
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange:
            if (Concerns(*watched)) {
                Schedule();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool Concerns(const QObject& watched) const
    {
        const auto* widget = qobject_cast<const QWidget*>(&watched);
        return &watched == QCoreApplication::instance() || (widget != nullptr && widget->window() == &window_);
    }

    // Once the switch is complete: a desktop may set the style, then the palette, then each
    // control's palette, and the last word must be the layout's.
    void Schedule()
    {
        if (!applying_ && !scheduled_) {
            scheduled_ = true;
            QMetaObject::invokeMethod(this, &ThemeFollower::Apply, Qt::QueuedConnection);
        }
    }

    void Apply()
    {
        scheduled_ = false;
        // The palettes set here change the window's own: that is no new switch.
        applying_ = true;
        layout_properties::ApplyColours(window_);
        for (QWidget* control : window_.findChildren<QWidget*>()) {
            // A dialog that belongs to the window follows the theme by its own watch.
            if (control->window() == &window_) {
                layout_properties::ApplyColours(*control);
            }
        }
        applying_ = false;
    }

    QWidget& window_;
    bool scheduled_ = false;
    bool applying_ = false;
};

} // namespace

void Follow(QWidget& window)
{
    new ThemeFollower(window);
}

} // namespace theme_watch
