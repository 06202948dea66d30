/*
 * Carries out a scenario against the live main window. Run splits each non-comment line into a
 * command word and its argument. Execute dispatches it to one handler, and the handlers act
 * through user_input, so events reach the controls as a user's would. Three members carry each
 * command's outcome: pressed_ says whether the click happened, error_ holds the text the exception
 * presenter hands to RecordError during the command, and failure_ says why a line was rejected.
 * Execute resets the first two before each command, so StateLine reports that command alone,
 * reading the display, panel, focus and toggle caption afresh.
 */
#include "ScenarioRunner.h"

#include "Json.h"
#include "UserInput.h"

#include "Application.h"
#include "Buttons.h"
#include "Edit.h"
#include "Menu.h"
#include "NumberFormat.h"
#include "Panels.h"
#include "Text.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>

namespace {

QAbstractButton* KeyWithCaption(const std::string& caption)
{
    // Searches every button under the central widget, at any depth, and takes the first whose text
    // equals the caption exactly; a button outside the central widget is never found.
    for (QAbstractButton* key : Form1->centralWidget()->findChildren<QAbstractButton*>()) {
        if (FromQt(key->text()) == caption) {
            return key;
        }
    }
    return nullptr;
}

std::string Hex(TColor color)
{
    // Eight bytes hold "#", six hex digits and the terminator, and each channel is masked to one
    // byte so none can overrun it. The lowest byte is written first: 0x0000FF gives "#FF0000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text;
}

std::string CaptionOfLabel(const TForm& form, const char* name)
{
    const auto* label = form.findChild<const TLabel*>(QString::fromLatin1(name));
    // A missing label yields an empty caption rather than a failure, so the about line is still
    // printed.
    return label != nullptr ? label->Caption() : std::string();
}

} // namespace

int ScenarioRunner::Run(std::istream& input, std::ostream& output, std::ostream& errors)
{
    std::string line;
    // The counter also advances on skipped and comment lines, so the number in a message is the
    // line's position in the input.
    for (int number = 1; std::getline(input, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string command = line.substr(0, space);
        // A line with no space is a bare command with an empty argument; everything after the
        // first space, further spaces included, is the argument.
        const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);
        failure_.clear();
        if (!Execute(command, argument, output)) {
            // Stops at the first rejected line with status 2, after the earlier lines' output has
            // been flushed. An empty failure_ means no handler rejected the argument, so the
            // command word itself was unknown.
            errors << "line " << number << ": "
                   << (failure_.empty() ? "unknown command \"" + command + "\"" : failure_) << '\n';
            return 2;
        }
        output.flush();
        // A command that ended the application, such as the exit menu entry, finishes the run with
        // status 0 without reading further input.
        if (Application->Terminated()) {
            return 0;
        }
    }
    return 0;
}

bool ScenarioRunner::Execute(const std::string& command, const std::string& argument, std::ostream& output)
{
    // Reset for each command, so that an error recorded or a click refused by an earlier command
    // does not show in this command's state line.
    error_.reset();
    pressed_ = true;
    bool understood = true;
    // about and variables print their own line and no state line.
    if (command == "about") {
        output << AboutLine() << '\n';
        return true;
    }
    if (command == "variables") {
        output << VariablesLine() << '\n';
        return true;
    }
    if (command == "press") {
        understood = Press(argument);
    } else if (command == "text") {
        EnterText(argument);
    } else if (command == "type") {
        user_input::Type(*Form1, ToQt(argument));
    } else if (command == "key") {
        understood = PressKey(argument);
    } else if (command == "separators") {
        understood = SetSeparators(argument);
    } else if (command == "menu") {
        understood = ChooseMenu(argument);
    } else {
        return false;
    }
    // A rejected argument prints nothing, so every output line belongs to a command that ran.
    if (understood) {
        output << StateLine() << '\n';
    }
    return understood;
}

bool ScenarioRunner::Press(const std::string& caption)
{
    QAbstractButton* key = KeyWithCaption(caption);
    if (key == nullptr) {
        failure_ = "no control has the caption \"" + caption + "\"";
        return false;
    }
    // A covered or hidden key is still an accepted command: the state line is written with
    // "pressed": false and nothing clicked.
    pressed_ = user_input::CanClick(*key);
    if (pressed_) {
        user_input::Click(*key);
    }
    return true;
}

bool ScenarioRunner::ChooseMenu(const std::string& caption)
{
    for (QAction* item : Form1->MainMenu1->actions()) {
        if (FromQt(item->text()) == caption) {
            // The About window opens modally inside the click; close it as soon as its loop runs.
            QTimer closer;
            // The zero-interval timer fires on each pass of the event loop, including the modal
            // window's nested loop, and stops after closing the first modal form; if none opens,
            // it dies with closer at return. Capturing closer by reference holds because the
            // click, its modal loop included, finishes inside this scope.
            QObject::connect(&closer, &QTimer::timeout, [&closer] {
                if (auto* modal = qobject_cast<TForm*>(QApplication::activeModalWidget())) {
                    modal->Close();
                    closer.stop();
                }
            });
            closer.start(0);
            user_input::ClickMenuItem(*Form1->MainMenu1, *item);
            return true;
        }
    }
    failure_ = "no menu entry has the caption \"" + caption + "\"";
    return false;
}

void ScenarioRunner::EnterText(const std::string& text)
{
    user_input::ReplaceText(*Form1->Edit1, ToQt(text));
}

bool ScenarioRunner::PressKey(const std::string& key)
{
    struct Key {
        const char* name;
        int code;
        const char* text;
    };
    // Backtab carries no text and is sent with Shift, as a keyboard produces it; names are matched
    // case-sensitively.
    static const Key keys[] = {{"Tab", Qt::Key_Tab, "\t"},
                               {"Backtab", Qt::Key_Backtab, ""},
                               {"Space", Qt::Key_Space, " "},
                               {"Return", Qt::Key_Return, "\r"},
                               {"Escape", Qt::Key_Escape, "\x1b"}};
    for (const Key& candidate : keys) {
        if (key == candidate.name) {
            const Qt::KeyboardModifiers modifiers =
                candidate.code == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            user_input::PressKey(*Form1, candidate.code, QString::fromLatin1(candidate.text), modifiers);
            return true;
        }
    }
    failure_ = "unknown key \"" + key + "\"";
    return false;
}

bool ScenarioRunner::SetSeparators(const std::string& separators)
{
    // Counting code points rather than bytes lets a separator of several UTF-8 bytes, such as
    // U+202F, count as one character.
    const QList<uint> codes = ToQt(separators).toUcs4();
    if (codes.size() != 2) {
        failure_ = "separators takes exactly two characters, the decimal and the thousands separator";
        return false;
    }
    const Separators chosen{static_cast<char32_t>(codes[0]), static_cast<char32_t>(codes[1])};
    // The source holds its own copy of the pair, so it keeps answering with these separators after
    // this function returns.
    number_format::SetSource([chosen] { return chosen; });
    // The desktop's announcement, as Qt delivers it to the application.
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers synchronously, so the window has reacted before the state line is
    // written.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    return true;
}

std::string ScenarioRunner::StateLine() const
{
    // An empty focus name means either no widget has focus or the focused one has no object name.
    const QWidget* focus = QApplication::focusWidget();
    return std::string("{\"pressed\": ") + (pressed_ ? "true" : "false") +
           ", \"error\": " + (error_ ? json::Quote(*error_) : std::string("null")) +
           ", \"display\": " + json::Quote(Form1->Edit1->Text()) +
           ", \"memory\": " + json::Quote(Form1->Panel1->Caption()) +
           ", \"hint\": " + json::Quote(Form1->Panel1->Hint()) +
           ", \"colour\": " + json::Quote(Hex(Form1->Panel1->Color())) +
           ", \"focus\": " + json::Quote(focus != nullptr ? FromQt(focus->objectName()) : std::string()) +
           ", \"toggle\": " + json::Quote(Form1->BitBtn1->Caption()) + "}";
}

std::string ScenarioRunner::VariablesLine() const
{
    // Raw bits tell apart values that print alike, such as 0.0 and -0.0 or different NaNs; 1.0
    // gives "3ff0000000000000". Seventeen bytes hold the 16 digits and the terminator.
    const auto bits = [](double value) {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
        return json::Quote(text);
    };
    // PendingOp goes through unsigned char, so a code above 127 prints as 128 to 255 rather than
    // as a negative number.
    return "{\"PendingOp\": " + std::to_string(static_cast<unsigned char>(PendingOp)) +
           ", \"FirstOperand\": " + bits(FirstOperand) + ", \"ResultValue\": " + bits(ResultValue) +
           ", \"WorkValue\": " + bits(WorkValue) + ", \"MemoryValue\": " + bits(MemoryValue) +
           ", \"SqrtValue\": " + bits(SqrtValue) + ", \"SqrtArgument\": " + bits(SqrtArgument) + "}";
}

std::string ScenarioRunner::AboutLine() const
{
    return "{\"total\": " + json::Quote(CaptionOfLabel(*Form2, "Label7")) +
           ", \"load\": " + json::Quote(CaptionOfLabel(*Form2, "Label9")) + "}";
}
