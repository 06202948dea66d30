// The checked session's own rules, which the soak and the key fuzzer rely on to stop at a fault:
// Qt's messages pass its filter but for the one notice it drops, and a separator switch that
// changes what the keys left, or that the application does not follow, stops the session with a
// report of the step, the rule and both states. A stop aborts the process, so each planted fault
// runs in a child process of this test (natively only: the emulator of a cross build starts none).
#include "CheckedSession.h"

#include "Application.h"
#include "Edit.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QTest>

#include <stdexcept>

namespace {

const char kPlantVariable[] = "VEXORIN_CHECKED_SESSION_PLANT";

// What the application does, wrongly, when the desktop's settings change.
class PlantedFault : public QObject {
public:
    explicit PlantedFault(QString plant) : plant_(std::move(plant)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::LocaleChange) {
            return false;
        }
        if (plant_ == "display") {
            Form1->Edit1->SetText("7");
        } else if (plant_ == "error") {
            Application->ShowException(std::runtime_error("Planted failure."));
        }
        return plant_ == "deaf"; // the application never hears of the change
    }

private:
    QString plant_;
};

// The child: one switch to the decimal comma with the fault planted; 0 if the session goes on.
int RunPlanted(const QString& plant)
{
    CheckedSession session;
    PlantedFault fault(plant);
    QCoreApplication::instance()->installEventFilter(&fault);
    session.SwitchSeparators();
    return 0;
}

QtMessageHandler g_previous = nullptr;
QStringList g_passed;

void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_passed << message;
}

} // namespace

class CheckedSessionTest : public QObject {
    Q_OBJECT
private slots:
    void qtMessagesPassButTheSizeHintNotice();
    void plantedFaultStopsTheSession_data();
    void plantedFaultStopsTheSession();
};

void CheckedSessionTest::qtMessagesPassButTheSizeHintNotice()
{
    g_previous = qInstallMessageHandler(Record); // before the session's filter, which passes on to it
    {
        const CheckedSession session;
        qWarning("a warning of Qt's");
        qWarning("This plugin does not support propagateSizeHints()");
        qDebug("a debug line");
    }
    qInstallMessageHandler(g_previous);
    QVERIFY(g_passed.contains("a warning of Qt's"));
    QVERIFY(g_passed.contains("a debug line"));
    QVERIFY(!g_passed.contains("This plugin does not support propagateSizeHints()"));
}

void CheckedSessionTest::plantedFaultStopsTheSession_data()
{
    const QString before = "before:\n  PendingOp = \"0\"\n";
    const QString noErrors = "errors shown:\n  none\n";
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QStringList>("report"); // in this order on the standard error; none: the session goes on
    QTest::newRow("no fault") << "" << QStringList();
    QTest::newRow("the display changes")
        << "display"
        << QStringList{"Checked session: after switch to the decimal comma (step 0), broken:\n"
                       "a change of the separators changes nothing the keys left\n" +
                           before,
                       "  display = \"\"\n", "after:\n", "  display = \"7\"\n", noErrors};
    QTest::newRow("an error is shown")
        << "error"
        << QStringList{"after switch to the decimal comma (step 0), broken:\n"
                       "a change of the separators changes nothing the keys left\n" +
                           before,
                       "errors shown:\n  \"Planted failure.\"\n"};
    QTest::newRow("the separators are not read again")
        << "deaf"
        << QStringList{"after switch to the decimal comma (step 0), broken:\n"
                       "the application reads the separators again when the desktop's settings change\n" +
                           before,
                       noErrors};
}

void CheckedSessionTest::plantedFaultStopsTheSession()
{
    QFETCH(QString, plant);
    QFETCH(QStringList, report);
    if (!QStringLiteral(VEXORIN_EMULATOR).isEmpty()) {
        // qemu's user mode refuses the clone() that QProcess starts a child with.
        QSKIP("no child processes under the emulator; the rules are the same on every processor");
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPlantVariable, plant.isEmpty() ? "none" : plant);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    if (report.isEmpty()) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        return;
    }
    QCOMPARE(child.exitStatus(), QProcess::CrashExit); // aborted, so the soak and the fuzzer stop
    qsizetype from = 0;
    for (const QString& part : report) {
        const qsizetype at = errors.indexOf(part, from);
        QVERIFY2(at >= 0, qPrintable("missing in order: " + part + "\nin:\n" + errors));
        from = at + part.size();
    }
    QCOMPARE(errors.mid(from).trimmed(), QString()); // the errors shown end the report
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication platform(argc, argv);
    Application->Initialize();
    if (const QString plant = qEnvironmentVariable(kPlantVariable); !plant.isEmpty()) {
        return RunPlanted(plant);
    }
    CheckedSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CheckedSessionTest.moc"
