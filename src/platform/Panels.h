// The controls that show but are not clicked.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

// A colour value as the desktop stores it: red in the low byte ($00BBGGRR).
using TColor = std::uint32_t;
constexpr TColor clWhite = 0xFFFFFF;

// A rectangle that shows its caption centred, without an edge; its hint is its tooltip,
// shown whenever it is not empty.
class TPanel : public QLabel {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    std::string Hint() const;
    void SetHint(const std::string& hint);
    TColor Color() const;
    void SetColor(TColor color);
};

// A frame around other controls.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
};

// A label whose preparation for the screen waits for the first showing of its window, so that a
// window created hidden at start-up costs nothing of it before it is opened.
class ShownLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    // What only the screen needs: done when the window is first shown, before it is drawn.
    virtual void PrepareToShow() = 0;
    // Prepares again at once if the label has been shown; otherwise its first showing will.
    void PrepareIfShown();
    bool event(QEvent* event) override;

private:
    bool shown_ = false;
};

// A line of text that takes the size of the text it shows, on its parent's colour unless
// its layout makes it transparent. Until its window is first shown it keeps the layout's
// stored size.
class TLabel : public ShownLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

protected:
    void PrepareToShow() override;
};

// A picture drawn unscaled at the control's top-left corner, decoded when its window is first
// shown.
class TImage : public ShownLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    // The picture of the resource, of the given size in device-independent pixels; on a display
    // scaled by two, its double-size twin (name@2x.png) where there is one.
    void SetPicture(const QString& resource, QSize size);

protected:
    void PrepareToShow() override;

private:
    QString resource_;
    QSize size_;
};

// A rectangle with a black pen of width 1 and a white fill.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
