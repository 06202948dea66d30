#include "Announcements.h"

#include "Edit.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

namespace accessibility {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 there is no announcement event. (Newer screen readers keep a notification's
// first name, Orca 48 among them: it would say "1" after every key.)
// A screen reader speaks a notification as it shows, wherever the focus is; one inside a
// status line it speaks without naming its role. Neither takes a place among the window's
// controls: they exist only to be heard.
class StatusLineInterface : public QAccessibleObject {
public:
    StatusLineInterface(QObject* statusLine, QObject* notification)
        : QAccessibleObject(statusLine), notification_(notification)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(notification_) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == notification_ ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

private:
    QObject* notification_;
};

class Announcer;

class NotificationInterface : public QAccessibleObject {
public:
    explicit NotificationInterface(Announcer* announcer);

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

#endif

// Gathers the texts of one handler and has them spoken together once it has finished, so
// that a later one does not cut an earlier one short.
class Announcer : public QObject {
public:
    explicit Announcer(QObject* statusLine) : QObject(statusLine)
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QAccessible::registerAccessibleInterface(new StatusLineInterface(statusLine, this));
        interface_ = new NotificationInterface(this);
        QAccessible::registerAccessibleInterface(interface_);
#endif
    }

    void Add(const QString& text)
    {
        if (pending_.isEmpty()) {
            QMetaObject::invokeMethod(this, &Announcer::Speak, Qt::QueuedConnection);
        }
        pending_ << text;
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
private:
    // Said for the application, whichever window has the focus; politely, so that it waits
    // for what the screen reader is saying instead of cutting it short.
    void Speak()
    {
        QAccessibleAnnouncementEvent announcement(QCoreApplication::instance(),
                                                  pending_.join(QStringLiteral(", ")));
        pending_.clear();
        announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&announcement);
    }
#else
    const QString& Text() const
    {
        return text_;
    }

private:
    void Speak()
    {
        text_ = pending_.join(QStringLiteral(", "));
        pending_.clear();
        QAccessibleEvent shown(interface_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    NotificationInterface* interface_ = nullptr;
    QString text_;
#endif
    QStringList pending_;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
NotificationInterface::NotificationInterface(Announcer* announcer) : QAccessibleObject(announcer) {}

QString NotificationInterface::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? static_cast<const Announcer*>(object())->Text() : QString();
}
#endif

// Owned by the application object, so made afresh should another one follow it.
Announcer& TheAnnouncer()
{
    static QPointer<Announcer> announcer;
    if (announcer.isNull()) {
        announcer = new Announcer(new QObject(QCoreApplication::instance()));
    }
    return *announcer;
}

// The caret that follows a text the program writes into an edit box says nothing a screen
// reader should speak: the announcement of the text does. A screen reader that presents caret
// moves after a click would otherwise read a character of the new text, or "blank".
QAccessible::UpdateHandler bridge = nullptr;

void PassOn(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::TextCaretMoved) {
        const auto* edit = qobject_cast<const TEdit*>(event->object());
        if (edit != nullptr && edit->ProgramWriting()) {
            return;
        }
    }
    // Without a handler of ours, Qt hands the event to its accessibility bridge.
    QAccessible::installUpdateHandler(bridge);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassOn);
}

} // namespace

// Whether or not a screen reader listens now: one may start at any time, and the cost is one
// queued call per key.
void Announce(const QString& text)
{
    if (!text.isEmpty()) {
        TheAnnouncer().Add(text);
    }
}

void SilenceProgramCaretMoves()
{
    // Qt keeps the handler for the whole process: an application object made after another
    // finds ours installed, and taking it for the bridge would have it call itself without end.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(PassOn);
    if (previous != PassOn) {
        bridge = previous;
    }
}

} // namespace accessibility
