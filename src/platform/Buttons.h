// The clickable controls of the layouts.
#pragma once

#include <QPushButton>
#include <QToolButton>

#include <string>

// A calculator key: never takes the keyboard focus; it clicks when the left button,
// pressed on it, is released over it, and a double click clicks it twice.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    void SetCaption(const std::string& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The palette the key paints with: its own colours in the object shared by the keys of
    // the same colours, looked up again only when its own palette has changed.
    QPalette face_;
    qint64 faceOf_ = 0;
};

// A push button: a mouse click gives it the focus; while it has the focus, Space, Return and
// the keypad's Enter click it. A screen reader speaks its new name once when a handler renames
// it.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The mouse is pressed on it while the focus is elsewhere: it takes the focus once the click
    // has run its handler.
    bool takingFocus_ = false;
};

// A push button that could carry a picture; it behaves as TButton.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    using TButton::TButton;
};
