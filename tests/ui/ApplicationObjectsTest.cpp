// Application objects made one after another in one process, as the tests and the scenario runner
// make them: each passes accessibility events on to the screen reader.
#include "Application.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

namespace {

// Qt's bridge to the screen reader, replaced by a recorder of what reaches it.
int heard = 0;
void Hear(QAccessibleEvent*)
{
    ++heard;
}

} // namespace

class ApplicationObjectsTest : public QObject {
    Q_OBJECT
private slots:
    void oneAfterAnotherWithAScreenReader();
};

void ApplicationObjectsTest::oneAfterAnotherWithAScreenReader()
{
    QAccessible::installUpdateHandler(Hear);
    for (int round = 1; round <= 3; ++round) {
        int argc = 1;
        char name[] = "ApplicationObjectsTest";
        char* argv[] = {name, nullptr};
        TApplication application(argc, argv);
        // Qt's bridge turns on once the accessibility bus has answered.
        QTRY_VERIFY(QAccessible::isActive());
        QLineEdit typedInto;
        heard = 0;
        QAccessibleTextCursorEvent caret(&typedInto, 1);
        QAccessible::updateAccessibility(&caret);
        QCOMPARE(heard, 1);
    }
}

QTEST_APPLESS_MAIN(ApplicationObjectsTest)
#include "ApplicationObjectsTest.moc"
