// The calculator through a screen reader's interfaces, offscreen: the memory panel's spoken
// state, the keys' press action, the function keys offered only while the window shows them,
// the About window as a dialog with each figure once. (What the keys announce is heard on the
// accessibility bus by the real-window tests: Qt passes events on only to a live bridge.)
#include "CalculatorFixture.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "UserInput.h"

#include <QTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>

namespace {

QAbstractButton& Key(const QString& caption)
{
    for (QAbstractButton* key : Form1->findChildren<QAbstractButton*>()) {
        if (key->text() == caption) {
            return *key;
        }
    }
    qFatal("no key %s", qPrintable(caption));
}

QAccessibleInterface& Interface(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(found != nullptr);
    return *found;
}

QStringList OfferedNames(QWidget* clientArea)
{
    QAccessibleInterface& area = Interface(clientArea);
    QStringList names;
    for (int i = 0; i < area.childCount(); ++i) {
        names << area.child(i)->text(QAccessible::Name);
    }
    return names;
}

// The status line that holds the announcements, once there has been one.
QAccessibleInterface* StatusLine()
{
    for (QObject* child : QCoreApplication::instance()->children()) {
        QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(child);
        if (candidate != nullptr && candidate->role() == QAccessible::StatusBar) {
            return candidate;
        }
    }
    return nullptr;
}

// What was announced last: the announcements of one handler are spoken together, after it.
QString LastAnnounced()
{
    QCoreApplication::processEvents();
    QAccessibleInterface* statusLine = StatusLine();
    return statusLine != nullptr ? statusLine->child(0)->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void pressActionClicksAfterTheAnswer_data();
    void pressActionClicksAfterTheAnswer();
    void memoryPanelReadsItsState();
    void announcementIsTheStatusLinesOneChild();
    void renamedKeyAnnouncedUnlessItsClickBringsTheFocus();
    void functionKeysOfferedWithTheWindowHeight();
    void aboutWindowIsADialogReadOnce();
};

void AccessibilityTest::pressActionClicksAfterTheAnswer_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("newCaption");

    QTest::newRow("speed key") << "7"
                               << "7"
                               << "7";
    QTest::newRow("push button") << ">>"
                                 << ""
                                 << "<<";
}

void AccessibilityTest::pressActionClicksAfterTheAnswer()
{
    QFETCH(QString, caption);
    QFETCH(QString, display);
    QFETCH(QString, newCaption);
    QAbstractButton& key = Key(caption);
    QAccessibleActionInterface* actions = Interface(&key).actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(key.text(), caption);
    QCOMPARE(QString::fromStdString(Form1->Edit1->Text()), QString());
    QTRY_VERIFY(key.text() == newCaption && QString::fromStdString(Form1->Edit1->Text()) == display);
    // Pressed this way, no key takes the keyboard focus.
    QVERIFY(Form1->Edit1->hasFocus());
}

void AccessibilityTest::memoryPanelReadsItsState()
{
    QAccessibleInterface& panel = Interface(Form1->Panel1);
    QCOMPARE(panel.role(), QAccessible::StaticText);
    QVERIFY(panel.state().readOnly);
    QCOMPARE(panel.text(QAccessible::Name), QString("память: Пусто"));

    user_input::Type(*Form1, "007");
    user_input::Click(Key("->M"));
    QCOMPARE(panel.text(QAccessible::Name), QString("память: 7"));
    QCOMPARE(panel.text(QAccessible::Description), QString("7"));

    user_input::Click(Key("M->"));
    QCOMPARE(panel.text(QAccessible::Name), QString("память: Пусто"));
    QCOMPARE(panel.text(QAccessible::Description), QString("7"));
}

// A screen reader that meets the announcement walks from it to the status line above it and back
// down: both ways must lead to the same place.
void AccessibilityTest::announcementIsTheStatusLinesOneChild()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt's announcement event takes no place in the tree: realwindow.accessibility hears it on the bus");
#endif
    user_input::Click(Key("1"));
    QCoreApplication::processEvents(); // announced once the handler has finished
    QAccessibleInterface* statusLine = StatusLine();
    QVERIFY(statusLine != nullptr);
    QCOMPARE(statusLine->parent(), QAccessible::queryAccessibleInterface(QCoreApplication::instance()));
    QCOMPARE(statusLine->childCount(), 1);
    QCOMPARE(statusLine->child(1), nullptr);
    QAccessibleInterface* announcement = statusLine->child(0);
    QVERIFY(announcement != nullptr);
    QCOMPARE(announcement->role(), QAccessible::Notification);
    QCOMPARE(announcement->text(QAccessible::Name), QString("1"));
    QCOMPARE(announcement->parent(), statusLine);
    QCOMPARE(statusLine->indexOfChild(announcement), 0);
    QCOMPARE(statusLine->indexOfChild(&Interface(Form1->Edit1)), -1);
}

// A click that gives ">>" the focus has the focus speak its new name, so it announces nothing; a
// rename of the key that has the focus already is announced.
void AccessibilityTest::renamedKeyAnnouncedUnlessItsClickBringsTheFocus()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt's announcement event takes no place in the tree: realwindow.accessibility hears it on the bus");
#endif
    user_input::Click(Key("1"));
    QCOMPARE(LastAnnounced(), QString("1"));
    QAbstractButton& toggle = Key(">>");
    QTest::mousePress(&toggle, Qt::LeftButton);
    QVERIFY(!toggle.hasFocus()); // not yet: the focus comes after the handler
    QTest::mouseRelease(&toggle, Qt::LeftButton);
    QVERIFY(toggle.hasFocus());
    QCOMPARE(LastAnnounced(), QString("1"));

    user_input::PressKey(*Form1, Qt::Key_Space, QStringLiteral(" "));
    QCOMPARE(toggle.text(), QString(">>"));
    QCOMPARE(LastAnnounced(), QString("показать функции"));
    user_input::Click(toggle);
    QCOMPARE(LastAnnounced(), QString("скрыть функции"));
}

// A key is offered exactly while the client area shows the whole of it.
void AccessibilityTest::functionKeysOfferedWithTheWindowHeight()
{
    QWidget* area = Form1->centralWidget();
    const auto offeredKeys = [area] { return OfferedNames(area); };
    const auto offersExactlyTheShownKeys = [area] {
        const QStringList offered = OfferedNames(area);
        for (QAbstractButton* key :
             area->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool shown = area->rect().contains(key->geometry());
            if (offered.contains(Interface(key).text(QAccessible::Name)) != shown) {
                return false;
            }
        }
        return true;
    };

    QVERIFY(offersExactlyTheShownKeys());
    QVERIFY(!offeredKeys().contains("синус"));
    user_input::Click(Key(">>"));
    QTRY_VERIFY(offeredKeys().contains("возведение в степень"));
    QVERIFY(offersExactlyTheShownKeys());
    user_input::Click(Key("<<"));
    QTRY_VERIFY(!offeredKeys().contains("возведение в степень"));
    QVERIFY(offersExactlyTheShownKeys());
}

void AccessibilityTest::aboutWindowIsADialogReadOnce()
{
    QCOMPARE(Interface(Form1).role(), QAccessible::Window);
    QCOMPARE(Interface(Form2).role(), QAccessible::Dialog);

    Form2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const QStringList names = OfferedNames(Form2->centralWidget());
    Form2->Close();
    const QString memory = Form2->Label6->text() + Form2->Label7->text();
    const QString load = Form2->Label8->text() + Form2->Label9->text();
    // Each figure once, read with its caption, the total before the load.
    QCOMPARE(names.count(memory), 1);
    QCOMPARE(names.count(load), 1);
    QVERIFY(names.indexOf(memory) < names.indexOf(load));
    for (const QString& name : names) {
        QVERIFY2(name.isEmpty() || !memory.startsWith(name) || name == memory, qPrintable(name));
        QVERIFY2(name.isEmpty() || !load.startsWith(name) || name == load, qPrintable(name));
    }
}

VEXORIN_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
