#include "Form.h"

#include "Accessibility.h"
#include "Application.h"
#include "Fonts.h"
#include "FrameExtents.h"
#include "HandlerBinding.h"
#include "LayoutProperties.h"
#include "ThemeWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
#include <QEventLoop>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWindow>

#include <algorithm>

namespace {

int MenuBarHeight(const QMainWindow& window)
{
    return window.menuWidget() != nullptr ? window.menuWidget()->sizeHint().height() : 0;
}

} // namespace

TForm::TForm() : QMainWindow(nullptr), missingFaces_(fonts::WatchForMissingFaces()) {}

TForm::~TForm() = default;

void TForm::SetUpLayout()
{
    missingFaces_.reset();
    layout_properties::ApplyFonts(*this);
    theme_watch::Follow(*this);

    // A single fixed border: a close button, a minimise button where the layout asks for
    // one, never a maximise button. A window made after the main window is a dialog that
    // belongs to it (transient for it on X11, its child on Wayland): always above it, never
    // minimised on its own, which would leave the main window blocked with nothing to click.
    // As the main window's Qt child it is also owned by it (TApplication::CreateForm).
    TForm* owner = Application != nullptr ? Application->MainForm() : nullptr;
    Qt::WindowFlags flags = (owner != nullptr ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (property("BorderIcons").toString().contains(QStringLiteral("biMinimize"))) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (owner != nullptr) {
        setParent(owner);
    }
    setWindowFlags(flags);
    // The layout gives the client area; the menu bar lies above it inside the window.
    setFixedSize(property("ClientWidth").toInt(), property("ClientHeight").toInt() + MenuBarHeight(*this));

    handler_binding::BindClicks(*this);
    if (centralWidget() != nullptr) {
        accessibility::WatchClientArea(*centralWidget());
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        accessibility::NameForCaption(*button);
    }
    const QString creationStep = property("OnCreate").toString();
    if (!creationStep.isEmpty()) {
        creationStep_ = handler_binding::Resolve(*this, *this, creationStep);
    }
}

void TForm::RunCreationStep()
{
    if (creationStep_ >= 0) {
        handler_binding::Invoke(*this, creationStep_, this);
    }
}

QPoint TForm::CentredPosition(QSize outerSize) const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const bool wholeDesktop = property("Position").toString() == QStringLiteral("poDesktopCenter");
    const QRect area = wholeDesktop ? primary->virtualGeometry() : primary->geometry();
    // Integer division halves toward zero; a window larger than the area starts at its edge.
    const QPoint offset(std::max(0, (area.width() - outerSize.width()) / 2),
                        std::max(0, (area.height() - outerSize.height()) / 2));
    if (wholeDesktop) {
        return area.topLeft() + offset;
    }
    // Centred on the primary screen, then at the same place on the active window's monitor.
    const QWidget* active = QApplication::activeWindow();
    const QScreen* monitor = active != nullptr ? active->screen() : primary;
    return monitor->geometry().topLeft() + offset;
}

void TForm::Show()
{
    if (!shownBefore_ && !property("Position").toString().isEmpty()) {
        // The frame is the window manager's. Asked for before the window is mapped, it lets the
        // window appear once, at its centred place; otherwise centre by the client size and
        // correct by the frame on the first activation, which the window manager's answer
        // leaves nothing to do.
        QMargins frame;
        // Created, not made native: winId() would make the main window's controls native too.
        create();
        if (const auto extents = frame_extents::BeforeMapping(*windowHandle())) {
            const qreal ratio = devicePixelRatioF();
            frame = QMargins(qRound(extents->left() / ratio), qRound(extents->top() / ratio),
                             qRound(extents->right() / ratio), qRound(extents->bottom() / ratio));
        }
        const QPoint corner = CentredPosition(size().grownBy(frame));
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
        centreOnFirstActivation_ = true;
    }
    shownBefore_ = true;
    show();
    activateWindow();
}

bool TForm::event(QEvent* event)
{
    // The layout sets the window font's height before it creates the controls: applied at once,
    // every control starts in its final size and lays out its text only in the fonts it shows.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "FontHeight") {
        layout_properties::ApplyFontHeight(*this);
    }
    // The correction belongs to the first showing only: an activation that comes after the window
    // was closed, or on a later opening, would undo where the user has since put it.
    if (event->type() == QEvent::Hide) {
        centreOnFirstActivation_ = false;
    }
    if (event->type() == QEvent::WindowActivate && centreOnFirstActivation_) {
        centreOnFirstActivation_ = false;
        const QPoint centred = CentredPosition(frameGeometry().size());
        if (centred != frameGeometry().topLeft()) {
            move(centred);
        }
    }
    return QMainWindow::event(event);
}

void TForm::ShowModal()
{
    const QPointer<QWidget> previous = QApplication::activeWindow();
    // Qt's application modality blocks the input of every other window, menus included.
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    if (previous) {
        previous->activateWindow();
    }
}

void TForm::Close()
{
    close();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (this == Application->MainForm()) {
        Application->Terminate();
    } else if (modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
}

int TForm::Height() const
{
    return frameGeometry().height();
}

void TForm::SetHeight(int outerHeight)
{
    const int decoration = frameGeometry().height() - geometry().height();
    setFixedHeight(outerHeight - decoration);
}

int TForm::ClientWidth() const
{
    return centralWidget() != nullptr ? centralWidget()->width() : width();
}

int TForm::ClientHeight() const
{
    return centralWidget() != nullptr ? centralWidget()->height() : height();
}
