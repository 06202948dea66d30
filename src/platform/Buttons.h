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

// A push button: a click gives it the focus; while it has the focus, Space, Return and
// the keypad's Enter click it.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button that could carry a picture; it behaves as TButton.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    using TButton::TButton;
};
