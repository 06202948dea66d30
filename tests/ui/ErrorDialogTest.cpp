// The error dialog and the one protected region: the period rule, a handler's failure
// reaching the dialog, the program going on afterwards, the dialog itself with the
// focus coming back, and handler names that do not resolve.
#include "CalculatorFixture.h"

#include "Application.h"
#include "Buttons.h"
#include "Edit.h"
#include "Faults.h"
#include "Form.h"
#include "Unit1.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

namespace {

// A small window whose keys fail or work, laid out in code as a layout file would be.
class TrialForm : public TForm {
    Q_OBJECT
public:
    explicit TrialForm(const char* failingHandler = "Fail", const char* creationStep = "")
    {
        setObjectName("TrialForm");
        setProperty("ClientWidth", 200);
        setProperty("ClientHeight", 60);
        setProperty("OnCreate", creationStep);
        auto* client = new QWidget(this);
        setCentralWidget(client);
        // Each control is placed 30 pixels right of the one before it, in one row along the top:
        // 28 pixels wide with a 2-pixel gap. Edit1 gets no handler.
        Edit1 = Add<TEdit>(client, "Edit1", "", 0);
        Button1 = Add<TButton>(client, "Button1", "", 30);
        FailingKey = Add<TSpeedButton>(client, "SpeedButton1", failingHandler, 60);
        WorkingKey = Add<TSpeedButton>(client, "SpeedButton2", "Work", 90);
        // This is called once every control exists. unknownHandlerNameFailsLoudly expects this
        // construction to throw std::logic_error naming both SpeedButton1 and the handler that has
        // no slot.
        SetUpLayout();
    }

    TEdit* Edit1;
    TButton* Button1;
    TSpeedButton* FailingKey;
    TSpeedButton* WorkingKey;

public slots:
    // The tests expect the message "Floating point division by zero." from this key, with the
    // period added by the dialog's rule.
    void Fail(TObject*) { throw EZeroDivide(); }
    // Appends a 1 to the edit, so the count of 1s tells how many working clicks ran.
    void Work(TObject*) { Edit1->SetText(Edit1->Text() + "1"); }
    void FailToCreate(TObject*) { throw EConvertError("'x' is not a valid floating point value"); }

private:
    // Every control gets a top of 5 and a size of 28 by 23. A handler of "" leaves OnClick unset
    // entirely rather than setting it to an empty name.
    template <class Control> Control* Add(QWidget* parent, const char* name, const char* handler, int left)
    {
        auto* control = new Control(parent);
        control->setObjectName(name);
        control->setGeometry(left, 5, 28, 23);
        if (*handler != '\0') {
            control->setProperty("OnClick", handler);
        }
        return control;
    }
};

// A window whose creation step fails.
class FailingToCreate : public TrialForm {
public:
    // Passes FailToCreate as the creation step, so creating this window throws the conversion
    // error that failingCreationStepIsShownAndStartUpGoesOn expects to see shown.
    FailingToCreate() : TrialForm("Fail", "FailToCreate") {}
};

} // namespace

class ErrorDialogTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    // Each _data slot fills the rows that QtTest runs its namesake slot on, one run per newRow.
    void periodRule_data();
    void periodRule();
    void failingHandlerReachesTheDialogAndTheProgramGoesOn();
    void dialogAndTheFocusAfterIt();
    void dialogQuotesADisplayWithANulWhole();
    void enterKeysCloseTheDialog_data();
    void enterKeysCloseTheDialog();
    void unknownHandlerNameFailsLoudly();
    void failingCreationStepIsShownAndStartUpGoesOn();

private:
    // CreateForm fills form through its reference argument. This returns nullptr when the window
    // never becomes active, so the caller's QVERIFY fails before any click lands on an inactive
    // window.
    TrialForm* ShowTrialForm()
    {
        TrialForm* form = nullptr;
        Application->CreateForm(form);
        form->Show();
        return QTest::qWaitForWindowActive(form) ? form : nullptr;
    }
};

void ErrorDialogTest::periodRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The rows fit a rule that adds a period when the last character's code is above the period's
    // own, 46: the slash (47) gains one and the hyphen (45) does not. The quote, comma, space,
    // parenthesis and exclamation mark are all below 46 and gain none. Letters of any script,
    // digits and a character beyond the BMP gain one, and an empty message stays empty.
    QTest::newRow("a letter") << "Floating point division by zero"
                              << "Floating point division by zero.";
    QTest::newRow("a Cyrillic letter") << "Деление на ноль"
                                       << "Деление на ноль.";
    QTest::newRow("a digit") << "code 0"
                             << "code 0.";
    QTest::newRow("a slash, code 47") << "a/"
                                      << "a/.";
    QTest::newRow("a quote, as the conversions end") << "'x' is not valid '"
                                                     << "'x' is not valid '";
    QTest::newRow("a period") << "Done."
                              << "Done.";
    QTest::newRow("a parenthesis") << "Failed (3)"
                                   << "Failed (3)";
    QTest::newRow("an exclamation mark") << "Stop!"
                                         << "Stop!";
    QTest::newRow("a space") << "trailing "
                             << "trailing ";
    QTest::newRow("a comma") << "a,"
                             << "a,";
    QTest::newRow("a hyphen, code 45") << "a-"
                                       << "a-";
    QTest::newRow("beyond the BMP") << "😀"
                                    << "😀.";
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorDialogTest::periodRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The exception goes straight to ShowException with no handler involved, so only the message
    // rule is checked. Errors() must then hold exactly the one shown text.
    Application->ShowException(Exception(message.toStdString()));
    QCOMPARE(Errors(), QStringList{shown});
}

void ErrorDialogTest::failingHandlerReachesTheDialogAndTheProgramGoesOn()
{
    TrialForm* form = ShowTrialForm();
    QVERIFY(form != nullptr);
    // Trace: the working key makes the edit "1" and the failing key adds the first error. The
    // second working click makes "11" and the second failure brings the count to 2. Both working
    // clicks counting shows the program went on after each exception.
    user_input::Click(*form->WorkingKey);
    user_input::Click(*form->FailingKey);
    QCOMPARE(Errors(), QStringList{"Floating point division by zero."});
    user_input::Click(*form->WorkingKey);
    user_input::Click(*form->FailingKey);
    QCOMPARE(form->Edit1->Text(), std::string("11"));
    QCOMPARE(Errors().size(), 2);
}

void ErrorDialogTest::dialogAndTheFocusAfterIt()
{
    TrialForm* form = ShowTrialForm();
    QVERIFY(form != nullptr);
    // Puts the focus on Button1 first, so the test can see it come back there once the dialog
    // closes.
    user_input::Click(*form->Button1);
    ShowRealErrorDialog();
    bool checked = false;
    // QVERIFY and QCOMPARE inside the lambda return only from the lambda. checked is set only
    // after every check in it passes, and the test asserts it after the click.
    ExpectModal([&checked](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("QV Vexorin 3.0"));
        QCOMPARE(box->text(), QStringLiteral("Floating point division by zero."));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // Clicking OK ends the modal loop, which lets the FailingKey click below return.
        user_input::Click(*box->buttons().first());
        checked = true;
    });
    // The handler throws, and the dialog it opens runs the callback above before this call
    // returns.
    user_input::Click(*form->FailingKey);
    QVERIFY(checked);
    // The main window must get back its activation, and Button1 its focus, after the dialog
    // closes.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), form->Button1);
}

// The display can hold any text the user pastes; the message quotes all of it, not up to the NUL.
void ErrorDialogTest::dialogQuotesADisplayWithANulWhole()
{
    // A std::string built from three chars keeps the NUL inside it; a C-string literal would end
    // the text at the 1.
    Form1->Edit1->SetText(std::string{'1', '\0', '2'});
    ShowRealErrorDialog();
    QString shown;
    ExpectModal([&shown](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QVERIFY(box != nullptr);
        shown = box->text();
        user_input::Click(*box->buttons().first());
    });
    // sqrt cannot read this display as a number, so a conversion error quoting the display reaches
    // the dialog.
    user_input::Click(*Form1->SpeedButton3); // "sqrt"
    // The expected text holds the NUL and the 2 after it, then the period the dialog adds after
    // the final word.
    QCOMPARE(shown,
             QStringLiteral("'1") + QChar(0) + QStringLiteral("2' is not a valid floating point value."));
}

void ErrorDialogTest::enterKeysCloseTheDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's Enter arrives with KeypadModifier, as a keyboard sends it.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void ErrorDialogTest::enterKeysCloseTheDialog()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TrialForm* form = ShowTrialForm();
    QVERIFY(form != nullptr);
    ShowRealErrorDialog();
    bool closed = false;
    ExpectModal([&closed, key, modifiers](QWidget& box) {
        // The OK button's focus may arrive a few events after the box appears, hence QTRY_COMPARE
        // rather than QCOMPARE.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QMessageBox&>(box).buttons().first());
        user_input::PressKey(box, key, QStringLiteral("\r"), Qt::KeyboardModifiers(modifiers));
        // Lets the close triggered by the key take effect before visibility is read.
        QCoreApplication::processEvents();
        closed = !box.isVisible();
        // Closing the box by hand when the key did not ends the modal loop, so the test reports
        // the failure instead of waiting forever.
        if (!closed) {
            box.close();
        }
    });
    user_input::Click(*form->FailingKey);
    QVERIFY(closed);
}

void ErrorDialogTest::unknownHandlerNameFailsLoudly()
{
    try {
        TrialForm form("NoSuchHandler");
        // Reached only when the construction does not throw.
        QFAIL("a layout naming a missing handler was accepted");
    } catch (const std::logic_error& failure) {
        const QString message = failure.what();
        // The message must name both the control and the missing handler; failure.what() is
        // printed when it does not.
        QVERIFY2(message.contains("SpeedButton1") && message.contains("NoSuchHandler"), failure.what());
    }
}

void ErrorDialogTest::failingCreationStepIsShownAndStartUpGoesOn()
{
    FailingToCreate* form = nullptr;
    // CreateForm must still hand back the window after its creation step throws. The error must
    // have been shown, period included.
    Application->CreateForm(form);
    QVERIFY(form != nullptr);
    QCOMPARE(Errors(), QStringList{"'x' is not a valid floating point value."});
}

VEXORIN_TEST_MAIN(ErrorDialogTest)
#include "ErrorDialogTest.moc"
