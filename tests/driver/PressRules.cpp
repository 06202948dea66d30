/*
 * Judges one step of a checked session from the states before and after it and the error texts it
 * showed. The result is one line per broken rule, or empty when every rule held. A press without
 * an error goes to CheckSuccess and a press with one goes to CheckFailure. Both start from the
 * state before, take from the state after only the fields the key may write, and compare whole
 * states. ClassOf sorts error texts for these checks and for the session's tally.
 */
#include "PressRules.h"

#include "Edit.h"
#include "FormatFixedWide.h"
#include "FormatGeneral.h"
#include "NumberFormat.h"
#include "Utf8.h"

#include <cmath>
#include <string_view>

namespace press_rules {

namespace {

using calculator_keys::Key;
using calculator_keys::Rule;

// What Recall leaves on the memory panel; Store turns the panel to kSkyBlue instead.
constexpr const char* kEmptyMemoryCaption = "Пусто";
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kSkyBlue = 0xF0CAA6;

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Collects the rules broken, one line each.
class Findings {
public:
    // A kept rule adds nothing, so Lines is empty exactly when every rule held.
    void Require(bool kept, const char* rule)
    {
        if (!kept) {
            lines_ += std::string(rule) + '\n';
        }
    }
    std::string Lines() const { return lines_; }

private:
    std::string lines_;
};

void RequireNoNaN(Findings& findings, const CalculatorState& state)
{
    for (const double value : {state.firstOperand, state.resultValue, state.workValue, state.memoryValue,
                               state.sqrtValue, state.sqrtArgument}) {
        // Checked once per variable, so this line appears once for each variable that holds a NaN.
        findings.Require(!std::isnan(value), "no variable holds a NaN");
    }
}

bool MayFail(const Key& key, const CalculatorState& before)
{
    switch (key.rule) {
    case Rule::Operator:
    case Rule::Percent:
    case Rule::Function:
    case Rule::SquareRoot:
    case Rule::Store:
        return true;
    case Rule::Equals:
        // Equals can fail only when an operation is pending; Append, Clear, Pi, Recall and Toggle
        // never fail.
        return before.pendingOp != 0;
    default:
        return false;
    }
}

// The conversion message the key shows for the display's text.
std::string ConversionMessage(const Key& key, const CalculatorState& before)
{
    // Equals with ^ or H pending reads an integer. A display of "1.5" with '^' pending gives
    // "'1.5' is not a valid integer value."; every other key reads a floating point value.
    const bool integer = key.rule == Rule::Equals && (before.pendingOp == '^' || before.pendingOp == 'H');
    return "'" + before.display + "' is not a valid " + (integer ? "integer" : "floating point") + " value.";
}

void CheckFailure(Findings& findings, const Key& key, const CalculatorState& before,
                  const CalculatorState& after, const std::string& error)
{
    findings.Require(MayFail(key, before), "a key that cannot fail showed an error");
    const std::optional<ErrorClass> kind = ClassOf(error);
    findings.Require(kind.has_value(), "the error is a message of the catalogue or a conversion message");
    findings.Require(kind != ErrorClass::Convert || error == ConversionMessage(key, before),
                     "a conversion message quotes the display's text and names the kind of value read");
    // A failing key stops where it fails: only the variable its first store wrote may differ.
    CalculatorState expected = before;
    // Function and Percent store into WorkValue first, and SquareRoot stores into SqrtArgument
    // first, so that value may change even when the key then fails.
    if (key.rule == Rule::Function || key.rule == Rule::Percent) {
        expected.workValue = after.workValue;
    }
    if (key.rule == Rule::SquareRoot) {
        expected.sqrtArgument = after.sqrtArgument;
    }
    // The comparison below already implies this, but a separate line makes the cause plain in the
    // report.
    findings.Require(after.display == before.display, "a failing key leaves the display as it was");
    findings.Require(after == expected, "a failing key changes nothing but its first store");
}

void CheckSuccess(Findings& findings, const Key& key, const CalculatorState& before,
                  const CalculatorState& after)
{
    CalculatorState expected = before;
    bool writesNumber = true;
    switch (key.rule) {
    case Rule::Append:
        // The decimal key appends the current separator encoded as UTF-8, which may take more than
        // one byte.
        expected.display += key.symbol != 0
                                ? std::string(1, key.symbol)
                                : std::string(utf8::Encoded(number_format::Current().decimal).View());
        writesNumber = false;
        break;
    case Rule::Clear:
        expected.display.clear();
        writesNumber = false;
        break;
    case Rule::Operator:
        expected.pendingOp = key.symbol;
        // Whatever value the key read is accepted; the rule checks only that the display is
        // emptied and that the key's symbol is left pending.
        expected.firstOperand = after.firstOperand;
        expected.display.clear();
        writesNumber = false;
        break;
    case Rule::Equals:
        if (before.pendingOp != 0) {
            expected.resultValue = after.resultValue;
            expected.display = FormatGeneral(after.resultValue);
        }
        break;
    case Rule::Percent:
    case Rule::Function:
    case Rule::Pi:
        expected.workValue = after.workValue;
        // The shown text must be the general form of the stored value itself, so the display and
        // the variable cannot disagree.
        expected.display = FormatGeneral(after.workValue);
        break;
    case Rule::SquareRoot:
        expected.sqrtArgument = after.sqrtArgument;
        expected.sqrtValue = after.sqrtValue;
        expected.display = FormatFixedWide(after.sqrtValue);
        break;
    case Rule::Recall:
        // MemoryValue and the hint stay as they were; only the display and the panel's caption and
        // colour change.
        expected.display = FormatGeneral(after.memoryValue);
        expected.memoryCaption = kEmptyMemoryCaption;
        expected.memoryColour = kWhite;
        break;
    case Rule::Store:
        expected.memoryValue = after.memoryValue;
        expected.memoryCaption = FormatGeneral(after.memoryValue);
        expected.memoryHint = expected.memoryCaption;
        expected.memoryColour = kSkyBlue;
        writesNumber = false;
        break;
    case Rule::Toggle:
        expected.toggleCaption = before.toggleCaption == ">>" ? "<<" : ">>";
        writesNumber = false;
        break;
    }
    // Only keys that show a number are checked for the text NAN on the display.
    findings.Require(!writesNumber || after.display.find("NAN") == std::string::npos,
                     "a key never shows a NaN");
    findings.Require(after == expected, "a key changes only what it writes, and shows the value it stored");
}

} // namespace

std::optional<ErrorClass> ClassOf(const std::string& text)
{
    if (text == "Invalid floating point operation.") {
        return ErrorClass::InvalidOp;
    }
    if (text == "Floating point division by zero.") {
        return ErrorClass::ZeroDivide;
    }
    if (text == "Floating point overflow.") {
        return ErrorClass::Overflow;
    }
    // A conversion message is matched by its opening quote and its fixed ending, because the text
    // between the quotes is the display's.
    if (text.starts_with('\'') && (EndsWith(text, "' is not a valid floating point value.") ||
                                   EndsWith(text, "' is not a valid integer value."))) {
        return ErrorClass::Convert;
    }
    return std::nullopt;
}

std::string Broken(const Key& key, const CalculatorState& before, const CalculatorState& after,
                   const std::vector<std::string>& errors)
{
    Findings findings;
    RequireNoNaN(findings, after);
    // Only the first error is judged further; more than one error is already a broken rule.
    findings.Require(errors.size() <= 1, "a press shows at most one error");
    if (errors.empty()) {
        CheckSuccess(findings, key, before, after);
    } else {
        CheckFailure(findings, key, before, after, errors.front());
    }
    return findings.Lines();
}

std::string BrokenByTyping(const QString& typed, const CalculatorState& before, const CalculatorState& after,
                           const std::vector<std::string>& errors)
{
    // Typing stops taking characters once the display holds as many UTF-16 units as the limit.
    QString fits;
    for (const char32_t code : typed.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        // Units are counted per whole character, so a character of two UTF-16 units is never
        // split: with one unit left, typing stops before it.
        if (fits.size() + character.size() > TEdit::kMaxLength) {
            break;
        }
        fits += character;
    }
    CalculatorState expected = before;
    expected.display = fits.toStdString();
    Findings findings;
    findings.Require(errors.empty(), "typing shows no error");
    findings.Require(after == expected,
                     "typing changes the display only, to the text typed as far as it fits");
    return findings.Lines();
}

} // namespace press_rules
