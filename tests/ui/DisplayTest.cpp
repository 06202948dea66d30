// The display: the typing limit against the program's own text, the selection rules
// and the decimal key under both separators.
#include "CalculatorFixture.h"

#include "Application.h"
#include "NumberFormat.h"
#include "Unit1.h"
#include "UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <string>

namespace {

// The ways a text reaches the display. Each sets where the caret stands, at the end or after the
// tenth character, and whether the text is typed key by key or pasted in one go.
enum class Edit { TypeAtEnd, TypeAfterTen, PasteAtEnd, PasteAfterTen, Backspace, SelectAllAndType };

// Home and then ten Right presses leave the caret between the tenth and eleventh characters; in
// the 49-digit row that is just after the first '9'.
void MoveAfterTen(QWidget& window)
{
    user_input::PressKey(window, Qt::Key_Home, QString());
    for (int step = 0; step < 10; ++step) {
        user_input::PressKey(window, Qt::Key_Right, QString());
    }
}

// Drives the display only through key presses sent to the window, as a user would, so the
// display's own input rules, such as the 50-character limit, decide the result rather than a
// direct SetText.
void Perform(Edit edit, const QString& text)
{
    QWidget& window = *Form1;
    switch (edit) {
    case Edit::TypeAtEnd:
        user_input::PressKey(window, Qt::Key_End, QString());
        user_input::Type(window, text);
        break;
    case Edit::TypeAfterTen:
        MoveAfterTen(window);
        user_input::Type(window, text);
        break;
    case Edit::PasteAtEnd:
    case Edit::PasteAfterTen:
        // The clipboard is filled before the caret is placed, so the Ctrl+V below pastes exactly
        // this text.
        QApplication::clipboard()->setText(text);
        if (edit == Edit::PasteAtEnd) {
            user_input::PressKey(window, Qt::Key_End, QString());
        } else {
            MoveAfterTen(window);
        }
        // The key event carries both the key code and its text "v", as a real keyboard sends them.
        user_input::PressKey(window, Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
        break;
    case Edit::Backspace:
        user_input::PressKey(window, Qt::Key_End, QString());
        user_input::PressKey(window, Qt::Key_Backspace, QString());
        break;
    case Edit::SelectAllAndType:
        // Ctrl+A selects everything, so the typed text replaces the whole content, even program
        // text longer than the limit.
        user_input::PressKey(window, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
        user_input::Type(window, text);
        break;
    }
}

} // namespace

// Registers the enum with Qt's type system, which addColumn<Edit> and QFETCH need in order to
// store it in a data row.
Q_DECLARE_METATYPE(Edit)

class DisplayTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void typingLimit_data();
    void typingLimit();
    void keysAreNotHeldToTheLimit();
    void selectionOnFocus_data();
    void selectionOnFocus();
    void noSelectionOnReactivation();
    void writingTheSameTextDoesNothing();
    void decimalKeyAppendsTheLocaleSeparator_data();
    void decimalKeyAppendsTheLocaleSeparator();
};

void DisplayTest::typingLimit_data()
{
    QTest::addColumn<QString>("before"); // written by the program
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret"); // where the next character would go
    const QString fifty(50, '5');
    const QString sixty(60, '6');
    // Distinct neighbours, so that only the right split of the old text around the insertion holds.
    const QString digits = QStringLiteral("0123456789").repeated(5).left(49);
    QTest::newRow("typing stops at 50")
        << "" << Edit::TypeAtEnd << QString(55, '1') << QString(50, '1') << 50;
    QTest::newRow("typing inside a nearly full display")
        << digits << Edit::TypeAfterTen << "ab" << digits.left(10) + "a" + digits.mid(10) << 11;
    // 45 characters plus a 10-character paste would be 55; only 5 fit, so "12345" is kept and the
    // caret stops at 50.
    QTest::newRow("paste cut to what fits")
        << QString(45, '4') << Edit::PasteAtEnd << "1234567890" << QString(45, '4') + "12345" << 50;
    QTest::newRow("paste inside cut to what fits") << QString(48, '4') << Edit::PasteAfterTen << "abc"
                                                   << QString(10, '4') + "ab" + QString(38, '4') << 12;
    // The emoji is two UTF-16 units; 49 + 2 = 51 exceeds 50, so the whole character is dropped
    // rather than half of it, and the text stays at 49.
    QTest::newRow("paste keeps a character beyond U+FFFF whole")
        << QString(49, '4') << Edit::PasteAtEnd << QString::fromUtf8("\U0001F600") << QString(49, '4') << 49;
    QTest::newRow("a full display takes no more") << fifty << Edit::TypeAtEnd << "7" << fifty << 50;
    // The insertion's start is found by comparing old and new text up to the shorter's end, not
    // past it into the terminating NUL.
    QTest::newRow("a full display takes no NUL at its end")
        << fifty << Edit::PasteAtEnd << QString(QChar(0)) << fifty << 50;
    // Program text of 60 characters is over the limit: typing adds nothing, yet Backspace still
    // shortens it to 59 and a replacement of the selection leaves "78".
    QTest::newRow("longer program text takes no more") << sixty << Edit::TypeAtEnd << "7" << sixty << 60;
    QTest::newRow("longer program text can be shortened")
        << sixty << Edit::Backspace << "" << QString(59, '6') << 59;
    QTest::newRow("longer program text can be replaced") << sixty << Edit::SelectAllAndType << "78"
                                                         << "78" << 2;
}

void DisplayTest::typingLimit()
{
    QFETCH(QString, before);
    QFETCH(Edit, edit);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, caret);
    Form1->Edit1->SetText(before.toStdString());
    QCOMPARE(Form1->Edit1->Text(), before.toStdString()); // the program's text is never cut
    Perform(edit, typed);
    QCOMPARE(QString::fromStdString(Form1->Edit1->Text()), after);
    // The caret is checked as well as the text, so the insertion point and not only the result
    // must be right.
    QCOMPARE(Form1->Edit1->cursorPosition(), caret);
}

void DisplayTest::keysAreNotHeldToTheLimit()
{
    // Sixty clicks on the "1" key go past 50, yet all sixty digits stay, because the keypad writes
    // through the program and not through typing.
    for (int key = 0; key < 60; ++key) {
        user_input::Click(*Form1->SpeedButton11);
    }
    QCOMPARE(Form1->Edit1->Text(), std::string(60, '1'));
}

void DisplayTest::selectionOnFocus_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("selectsAll");
    QTest::newRow("Tab") << "Tab" << true;
    QTest::newRow("Shift+Tab") << "Backtab" << true;
    QTest::newRow("a handler's SetFocus") << "SetFocus" << true;
    QTest::newRow("a mouse click") << "click" << false;
}

void DisplayTest::selectionOnFocus()
{
    QFETCH(QString, way);
    QFETCH(bool, selectsAll);
    user_input::Click(*Form1->Button1); // the focus leaves the display ("M->" writes it: text after)
    Form1->Edit1->SetText("123");
    if (way == "Tab") {
        user_input::Click(*Form1->BitBtn1);
        user_input::PressKey(*Form1, Qt::Key_Tab, QString()); // BitBtn1 -> Edit1, wrapping round
    } else if (way == "Backtab") {
        user_input::PressKey(*Form1, Qt::Key_Backtab, QString(), Qt::ShiftModifier); // Button1 -> Edit1
    } else if (way == "SetFocus") {
        Form1->Edit1->SetFocus();
    } else {
        user_input::Click(*Form1->Edit1);
    }
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    // Tab, Shift+Tab and SetFocus select the whole text; a mouse click selects nothing.
    QCOMPARE(Form1->Edit1->selectedText(), selectsAll ? QStringLiteral("123") : QString());
    // A selected "123" is replaced by "9"; without a selection the digit is added after it.
    user_input::Type(*Form1, QStringLiteral("9"));
    // A click at the display's centre puts the caret after the short text.
    QCOMPARE(Form1->Edit1->Text(), std::string(selectsAll ? "9" : "1239"));
}

void DisplayTest::noSelectionOnReactivation()
{
    Form1->Edit1->SetText("123");
    // Another window takes the activation, then Form1 gets it back; the display regains the focus,
    // but unlike the Tab case nothing is selected.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QVERIFY(!Form1->Edit1->hasSelectedText());
}

void DisplayTest::writingTheSameTextDoesNothing()
{
    Form1->Edit1->SetText("12");
    Form1->Edit1->setCursorPosition(1);
    // The spy is attached after the first write, so only the repeated write is counted, and the
    // caret left at 1 shows it was not moved.
    QSignalSpy changes(Form1->Edit1, &QLineEdit::textChanged);
    Form1->Edit1->SetText("12");
    QCOMPARE(changes.count(), 0);
    QCOMPARE(Form1->Edit1->cursorPosition(), 1);
}

void DisplayTest::decimalKeyAppendsTheLocaleSeparator_data()
{
    QTest::addColumn<uint>("decimal");
    QTest::addColumn<QString>("display");
    QTest::newRow("comma, as in Russian") << uint(U',') << "1,5";
    QTest::newRow("point") << uint(U'.') << "1.5";
    QTest::newRow("a separator beyond ASCII") << uint(U'٫') << "1٫5";
}

void DisplayTest::decimalKeyAppendsTheLocaleSeparator()
{
    QFETCH(uint, decimal);
    QFETCH(QString, display);
    // The source returns this row's decimal separator and a space as the group separator; it is in
    // place only while the LocaleChange event is delivered, after which the display keeps what it
    // read then.
    number_format::SetSource([decimal] { return Separators{static_cast<char32_t>(decimal), U' '}; });
    // The desktop's settings-change notification, as Qt delivers it.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    number_format::SetSource(nullptr);

    // The "1" key, the decimal key and then the "5" key, so that a comma row gives "1,5".
    user_input::Click(*Form1->SpeedButton11);
    user_input::Click(*Form1->SpeedButton12);
    user_input::Click(*Form1->SpeedButton7);
    QCOMPARE(QString::fromStdString(Form1->Edit1->Text()), display);
    // Reads the separators from the settings again now that the source is cleared.
    number_format::ReadSettings();
}

VEXORIN_TEST_MAIN(DisplayTest)
#include "DisplayTest.moc"
