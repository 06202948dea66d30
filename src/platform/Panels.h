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

// A line of text that takes the size of the text it shows, on its parent's colour unless
// its layout makes it transparent. It measures its text only once its window is about to be
// shown for the first time (the layout's stored size stands until then), so that a window
// created hidden at start-up costs no text layout before it is opened.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

protected:
    bool event(QEvent* event) override;

private:
    bool shown_ = false;
};

// A picture drawn unscaled at the control's top-left corner. The picture is decoded only once
// its window is about to be shown for the first time.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    // The picture of the resource, of the given size in device-independent pixels; on a display
    // scaled by two, its double-size twin (name@2x.png) where there is one.
    void SetPicture(const QString& resource, QSize size);

protected:
    bool event(QEvent* event) override;

private:
    void LoadPicture();

    QString resource_;
    QSize size_;
    bool shown_ = false;
};

// A rectangle with a black pen of width 1 and a white fill.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
