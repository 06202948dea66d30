// bare-window: the baselines of bench/startup, a plain Qt window with the widgets the
// calculator has (a menu bar, a line edit, a group box, a label, 3 push buttons and 50
// tool buttons) and nothing else.
//
// With --layout-fonts the same widgets carry the captions the calculator shows at its start,
// each in the face and size the calculator's layout gives it (Windows faces registered from
// fonts-wine, the free stand-ins named directly): what plain Qt spends on that text, the
// limit for the calculator's own first paint.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <cstring>

namespace {

QFont Face(const char* family, int pixels, bool bold = false)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

struct Key {
    const char* caption;
    const char* family;
    int pixels;
    bool bold;
};

// The keys the calculator shows at its start, in its layout's faces; the rest of its 50
// keys lie below the window's bottom edge until the function panel opens.
const Key kShownKeys[] = {
    {"1", "Liberation Sans", 15, true}, {"2", "Liberation Sans", 15, true}, {"3", "Liberation Sans", 15, true},
    {"4", "Liberation Sans", 15, true}, {"5", "Liberation Sans", 15, true}, {"6", "Liberation Sans", 15, true},
    {"7", "Liberation Sans", 15, true}, {"8", "Liberation Sans", 15, true}, {"9", "Liberation Sans", 15, true},
    {"+/-", "Liberation Sans", 15, true}, {"0", "Liberation Sans", 15, true}, {".", "Liberation Sans", 15, true},
    {"C", "Tahoma", 13, true}, {"sqrt", "Tahoma", 13, false}, {"+", "Tahoma", 13, false},
    {"1/x", "Tahoma", 13, false}, {"-", "Tahoma", 13, false}, {"%", "Tahoma", 13, false},
    {"*", "Tahoma", 13, false}, {"pi", "Tahoma", 13, false}, {"/", "Tahoma", 13, false},
    {"x^2", "Tahoma", 13, false}, {"=", "Tahoma", 16, true}, {"x^3", "Tahoma", 13, false},
};

} // namespace

int main(int argc, char* argv[])
{
    const bool layoutFonts = argc > 1 && std::strcmp(argv[1], "--layout-fonts") == 0;
    QApplication application(argc, argv);
    if (layoutFonts) {
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"}) {
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") + QString::fromLatin1(file));
        }
    }
    QMainWindow window;
    if (layoutFonts) {
        window.setFont(Face("MS Sans Serif", 11));
    }
    window.menuBar()->addAction(QStringLiteral("Выход"));
    window.menuBar()->addAction(QStringLiteral("О программе"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* display = new QLineEdit(client);
    display->setGeometry(8, 5, 137, 21);
    auto* group = new QGroupBox(client);
    group->setGeometry(4, 30, 145, 147);
    auto* panel = new QLabel(QStringLiteral("Пусто"), client);
    panel->setGeometry(40, 182, 113, 25);
    const char* const buttonCaptions[] = {">>", "M->", "->M"};
    for (int button = 0; button < 3; ++button) {
        auto* push = new QPushButton(QString::fromLatin1(layoutFonts ? buttonCaptions[button] : "M->"), client);
        push->setGeometry(9 + 60 * button, 183, 40, 23);
        if (layoutFonts && button > 0) {
            push->setFont(Face("Tahoma", 11));
        }
    }
    if (layoutFonts) {
        display->setFont(Face("DejaVu Sans", 11));
        panel->setFont(Face("Tahoma", 9));
    }
    for (int key = 0; key < 50; ++key) {
        QWidget* parent = key < 12 ? group : client;
        auto* button = new QToolButton(parent);
        button->setGeometry(5 + 45 * (key % 5), 16 + 28 * (key / 5), 40, 23);
        if (layoutFonts && key < int(std::size(kShownKeys))) {
            button->setText(QString::fromLatin1(kShownKeys[key].caption));
            button->setFont(Face(kShownKeys[key].family, kShownKeys[key].pixels, kShownKeys[key].bold));
        }
    }
    window.setFixedSize(245, 229);
    window.show();
    return QApplication::exec();
}
