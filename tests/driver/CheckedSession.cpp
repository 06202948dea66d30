/*
 * Drives the calculator's main window with real clicks and typing, and checks every step against
 * press_rules. The constructor zeroes the variables, shows the forms and pairs the window's keys
 * one to one with calculator_keys::All(), so buttons_[i] is key i. It then records start_, the
 * state Restart brings back. Each step takes a state before and after, gathers in errors_ the
 * texts the exception presenter received meanwhile, and hands all of it to the rules. A broken
 * rule ends in Abort.
 */
#include "CheckedSession.h"

#include "CalculatorKeys.h"
#include "PressRules.h"
#include "UserInput.h"

#include "Application.h"
#include "Buttons.h"
#include "Edit.h"
#include "NumberFormat.h"
#include "Panels.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

using calculator_keys::Rule;

// Every session and every Restart begins on these same values.
void ZeroVariables()
{
    PendingOp = 0;
    FirstOperand = 0;
    ResultValue = 0;
    WorkValue = 0;
    MemoryValue = 0;
    SqrtValue = 0;
    SqrtArgument = 0;
}

// The offscreen platform says at every resize of the window (each ">>") that it ignores size
// hints; that notice is dropped, every other message passes on.
QtMessageHandler passOn = nullptr;

void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        passOn(type, context, message);
    }
}

// The desktop's announcement of new settings, as Qt delivers it to the application; an empty
// source means the environment's locale again.
void UseSeparators(number_format::Source source)
{
    number_format::SetSource(std::move(source));
    // sendEvent delivers the event before it returns, so whatever the application does on a locale
    // change is done before the caller reads its next state.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "Checked session: %s\n", what.c_str());
    std::abort();
}

} // namespace

CheckedSession::CheckedSession()
{
    ZeroVariables();
    // Installed once per process. A second installation would get DropSizeHintNotice back as the
    // previous handler and would pass messages on to itself without end.
    if (passOn == nullptr) {
        passOn = qInstallMessageHandler(DropSizeHintNotice);
    }
    Application->SetExceptionPresenter([this](const std::string& text) { errors_.push_back(text); });
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    if (!QTest::qWaitForWindowActive(Form1)) {
        Fail("the main window never became active");
    }

    // Every key of the window is in the table, and every entry of the table is a key of the window.
    std::set<QAbstractButton*> unlisted;
    // The client area's keys: the About window, a child of the main window, has its own.
    for (QAbstractButton* button : Form1->centralWidget()->findChildren<TSpeedButton*>()) {
        unlisted.insert(button);
    }
    for (QAbstractButton* button : Form1->centralWidget()->findChildren<TButton*>()) {
        unlisted.insert(button);
    }
    for (const calculator_keys::Key& key : calculator_keys::All()) {
        // This search covers the whole window, but the unlisted set holds only the client area's
        // keys. Each table key is struck from the set, so whatever remains has no rule.
        auto* button = Form1->findChild<QAbstractButton*>(QString::fromLatin1(key.name));
        if (button == nullptr) {
            Fail(std::string("the window has no key ") + key.name);
        }
        if (key.rule == Rule::Toggle) {
            // Keys are pushed in table order, so this index serves both buttons_ and the table;
            // Press and Restart click ">>" through it.
            toggle_ = buttons_.size();
        }
        buttons_.push_back(button);
        unlisted.erase(button);
    }
    if (!unlisted.empty()) {
        Fail("the key " + (*unlisted.begin())->objectName().toStdString() + " is in no rule's table");
    }
    start_ = CalculatorState::Current();
}

CheckedSession::~CheckedSession()
{
    UseSeparators(nullptr);
    Application->DestroyForms();
    Application->SetExceptionPresenter(nullptr);
}

void CheckedSession::Restart()
{
    UseSeparators(nullptr);
    // The function panel is put back through a checked click, which counts as a press in the
    // tally.
    if (Form1->BitBtn1->Caption() != start_.toggleCaption) {
        Click(toggle_);
    }
    ZeroVariables();
    // The display and the memory panel are set directly, not through keys, and the comparison
    // below proves that the restore is complete.
    Form1->Edit1->SetText(start_.display);
    Form1->Panel1->SetCaption(start_.memoryCaption);
    Form1->Panel1->SetHint(start_.memoryHint);
    Form1->Panel1->SetColor(start_.memoryColour);
    if (!(CalculatorState::Current() == start_)) {
        Fail("the calculator could not be put back as it started");
    }
}

std::size_t CheckedSession::KeyCount()
{
    return calculator_keys::All().size();
}

void CheckedSession::Press(std::size_t key)
{
    // at throws for an index past the table. A key that cannot be clicked is taken to be on the
    // hidden function panel, which one ">>" reveals.
    if (!user_input::CanClick(*buttons_.at(key))) {
        Click(toggle_);
        if (!user_input::CanClick(*buttons_[key])) {
            Fail("the key " + buttons_[key]->objectName().toStdString() + " cannot be reached");
        }
    }
    Click(key);
}

void CheckedSession::Click(std::size_t key)
{
    const CalculatorState before = CalculatorState::Current();
    errors_.clear();
    user_input::Click(*buttons_[key]);
    const CalculatorState after = CalculatorState::Current();
    ++tally_.presses;
    const std::string broken = press_rules::Broken(calculator_keys::All()[key], before, after, errors_);
    if (!broken.empty()) {
        Abort("press " + buttons_[key]->text().toStdString(), broken, before, after);
    }
    // This line is reached only when the rules held, and those rules require the error to be
    // classified, so ClassOf has a value inside Count. Only the first error is counted.
    if (!errors_.empty()) {
        Count(errors_.front());
    }
}

void CheckedSession::Type(const QString& text)
{
    const CalculatorState before = CalculatorState::Current();
    errors_.clear();
    user_input::ReplaceText(*Form1->Edit1, text);
    const CalculatorState after = CalculatorState::Current();
    ++tally_.texts;
    // Typing is checked but never counted by error class, because its rule allows no error at all.
    const std::string broken = press_rules::BrokenByTyping(text, before, after, errors_);
    if (!broken.empty()) {
        Abort("type \"" + text.toStdString() + "\"", broken, before, after);
    }
}

void CheckedSession::SwitchSeparators()
{
    // Alternates: from a decimal comma to the point, and from anything else to the comma, with a
    // no-break space as the other separator.
    const Separators next =
        number_format::Current().decimal == U',' ? Separators{U'.', U','} : Separators{U',', U'\u00A0'};
    const CalculatorState before = CalculatorState::Current();
    errors_.clear();
    UseSeparators([next] { return next; });
    const CalculatorState after = CalculatorState::Current();
    ++tally_.separatorSwitches;
    const std::string step =
        next.decimal == U',' ? "switch to the decimal comma" : "switch to the decimal point";
    // This is checked first: if the application never re-read the separators, the state comparison
    // below would prove nothing.
    if (number_format::Current().decimal != next.decimal) {
        Abort(step, "the application reads the separators again when the desktop's settings change\n", before,
              after);
    }
    if (!errors_.empty() || !(after == before)) {
        Abort(step, "a change of the separators changes nothing the keys left\n", before, after);
    }
}

void CheckedSession::Count(const std::string& error)
{
    switch (*press_rules::ClassOf(error)) {
    case press_rules::ErrorClass::Convert:
        ++tally_.convert;
        break;
    case press_rules::ErrorClass::InvalidOp:
        ++tally_.invalidOp;
        break;
    case press_rules::ErrorClass::ZeroDivide:
        ++tally_.zeroDivide;
        break;
    case press_rules::ErrorClass::Overflow:
        ++tally_.overflow;
        break;
    }
}

void CheckedSession::Abort(const std::string& step, const std::string& broken, const CalculatorState& before,
                           const CalculatorState& after) const
{
    std::string errors;
    for (const std::string& error : errors_) {
        errors += "  \"" + error + "\"\n";
    }
    // The step number counts presses and texts, this step included, because its tally was raised
    // before the check; separator switches are left out. After 3 presses and 2 texts, a failing
    // fourth press is step 6.
    Fail("after " + step + " (step " + std::to_string(tally_.presses + tally_.texts) + "), broken:\n" +
         broken + "before:\n" + before.Described() + "after:\n" + after.Described() + "errors shown:\n" +
         (errors.empty() ? "  none\n" : errors));
}
