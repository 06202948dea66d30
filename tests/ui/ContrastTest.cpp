// Every text of both windows reads against what it is drawn on, at least 4.5:1, under the
// default light palette, a dark one and two high-contrast ones, whether the theme is in force
// at start-up or switched to while the windows are open; the layout's own colours stay where
// they read, and come back when the theme lets them.
#include "CalculatorFixture.h"

#include "Application.h"
#include "Contrast.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>
#include <QVariant>

namespace {

struct Theme {
    const char* name;
    const char *window, *windowText, *base, *text, *button, *buttonText;
};

const Theme kThemes[] = {
    {"dark", "#353535", "#ffffff", "#2a2a2a", "#ffffff", "#353535", "#ffffff"},
    {"high contrast, white on black", "#000000", "#ffffff", "#000000", "#ffffff", "#000000", "#ffffff"},
    {"high contrast, black on white", "#ffffff", "#000000", "#ffffff", "#000000", "#ffffff", "#000000"},
    {"dark blue keys", "#202040", "#e0e0ff", "#101030", "#e0e0ff", "#101060", "#ffff00"},
};

QPalette PaletteOf(const Theme& theme)
{
    QPalette palette = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(theme.window));
        palette.setColor(group, QPalette::WindowText, QColor(theme.windowText));
        palette.setColor(group, QPalette::Base, QColor(theme.base));
        palette.setColor(group, QPalette::Text, QColor(theme.text));
        palette.setColor(group, QPalette::Button, QColor(theme.button));
        palette.setColor(group, QPalette::ButtonText, QColor(theme.buttonText));
    }
    return palette;
}

// The best contrast of the control's text as drawn: of every pixel that its text changes in
// the window, the ratio between the pixel with the text and without it. The core of a glyph
// decides; its smoothed edges are paler by nature.
double DrawnContrast(QWidget& control)
{
    QWidget& area = *static_cast<TForm*>(control.window())->centralWidget();
    const QRect place(control.mapTo(&area, QPoint(0, 0)), control.size());
    const QString text = control.property("text").toString();
    const QImage with = area.grab(place).toImage();
    control.setProperty("text", QString());
    const QImage without = area.grab(place).toImage();
    control.setProperty("text", text);
    double best = 1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                best = std::max(best, contrast::Ratio(with.pixelColor(x, y), without.pixelColor(x, y)));
            }
        }
    }
    return best;
}

void VerifyEveryTextReads()
{
    for (TForm* window : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
        for (QWidget* control : window->centralWidget()->findChildren<QWidget*>()) {
            if (control->property("text").toString().isEmpty()) {
                continue;
            }
            const double ratio = DrawnContrast(*control);
            QVERIFY2(ratio >= contrast::kReadable,
                     qPrintable(QStringLiteral("%1 \"%2\": %3:1")
                                    .arg(control->objectName(), control->property("text").toString())
                                    .arg(ratio, 0, 'f', 2)));
        }
    }
}

// Both windows as a user sees them: the function panel in sight, a number in the display and,
// where asked, in memory, the About window open (drawn as when it is, without its modal loop).
void ShowEveryText(bool memoryHeld)
{
    Form1->SetHeight(440);
    Form1->Edit1->SetText("12345");
    if (memoryHeld) {
        Form1->Button2->click(); // "->M": the panel turns sky blue and shows the value
    }
    Form2->show();
}

const QColor kSkyBlue("#a6caf0");

} // namespace

class ContrastTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void initTestCase() { light_ = QApplication::palette(); }
    void cleanupTestCase() { QApplication::setPalette(light_); }
    void everyTextReads_data();
    void everyTextReads();
    void coloursFollowTheThemeSwitchedWhileOpen();
    void layoutColoursStayUnderTheLightPalette();
    void readableKeepsAMargin_data();
    void readableKeepsAMargin();

private:
    QPalette light_;
};

void ContrastTest::everyTextReads_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("memoryHeld");
    for (const bool held : {false, true}) {
        const char* memory = held ? "memory held" : "memory empty";
        QTest::addRow("light, %s", memory) << light_ << held;
        for (const Theme& theme : kThemes) {
            QTest::addRow("%s, %s", theme.name, memory) << PaletteOf(theme) << held;
        }
    }
}

void ContrastTest::everyTextReads()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, memoryHeld);
    // The desktop's theme is in force before the windows are made, as at start-up.
    Application->DestroyForms();
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([this] {
        Form2->hide();
        QApplication::setPalette(light_);
    });
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    ShowEveryText(memoryHeld);
    VerifyEveryTextReads();
}

void ContrastTest::coloursFollowTheThemeSwitchedWhileOpen()
{
    const auto restore = qScopeGuard([this] {
        Form2->hide();
        QApplication::setPalette(light_);
    });
    ShowEveryText(true);
    const QPalette dark = PaletteOf(kThemes[0]);
    const QPalette highContrast = PaletteOf(kThemes[1]);
    for (const QPalette* palette : {&dark, &highContrast, static_cast<const QPalette*>(&light_)}) {
        QApplication::setPalette(*palette);
        // The colours are worked out again once the switch has reached every control.
        QCoreApplication::processEvents();
        VerifyEveryTextReads();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The panel's colour is its state: memory still holds a value.
        QCOMPARE(Form1->Panel1->palette().color(QPalette::Window), kSkyBlue);
    }
    // Back under the light palette, the layout's navy is back where the dark keys had white.
    QCOMPARE(Form1->SpeedButton17->palette().color(QPalette::ButtonText), QColor("#000080"));
    QCOMPARE(Form1->SpeedButton11->palette().color(QPalette::ButtonText), QColor("#000000"));
    QCOMPARE(Form2->Label1->palette().color(QPalette::WindowText), QColor("#000000"));
}

void ContrastTest::layoutColoursStayUnderTheLightPalette()
{
    // The look of the light desktop is the layout's: navy captions, black digits, the panel's
    // window-text caption on white.
    QCOMPARE(Form1->SpeedButton17->palette().color(QPalette::ButtonText), QColor("#000080"));
    QCOMPARE(Form1->SpeedButton11->palette().color(QPalette::ButtonText), QColor("#000000"));
    QCOMPARE(Form1->Panel1->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(Form1->Panel1->palette().color(QPalette::WindowText), light_.color(QPalette::WindowText));
    QCOMPARE(Form2->Label1->palette().color(QPalette::WindowText), QColor("#000000"));
}

void ContrastTest::readableKeepsAMargin_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("themeText");
    QTest::addColumn<QColor>("readable");
    QTest::newRow("navy on white stays")
        << QColor("#000080") << QColor(Qt::white) << QColor(Qt::black) << QColor("#000080");
    // 5.7:1 as set, less where a style draws the face lighter: the theme's text reads with room.
    QTest::newRow("grey on white at 5.7:1 gives way")
        << QColor("#666666") << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("navy on a dark key gives way to the theme's white")
        << QColor("#000080") << QColor("#353535") << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("neither reads: black or white, the better")
        << QColor("#000080") << QColor("#808080") << QColor("#909090") << QColor(Qt::black);
}

void ContrastTest::readableKeepsAMargin()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(QColor, themeText);
    QFETCH(QColor, readable);
    QCOMPARE(contrast::Readable(colour, background, themeText), readable);
}

VEXORIN_TEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
