// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simple controls of the game's windows: a picture control, a bevel line and a one-panel status bar.
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

// A picture control: draws its picture at natural size from its top-left corner, clipped to the control, and
// lets whatever lies beneath show where the picture does not reach. Its whole rectangle takes the mouse.
//
// A picture that shows a grid of cells (cellCount columns x rows, repeating every cellPitch pixels, a
// one-pixel gap after each) can also be played by keys: it joins the Tab chain, shows a cell cursor while it
// has the focus, moves it with the arrow keys (no wrap) and Home/End (the row's ends), and turns Space or
// Return into a left click at the middle of the cell's tile, delivered to whichever picture lies on top
// there, exactly as the mouse would. To assistive technology it is a table whose cells are named by cellName.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ pictureName WRITE setPicture)
    Q_PROPERTY(QSize cellCount READ cellCount WRITE setCellCount)
    Q_PROPERTY(QSize cellPitch READ cellPitch WRITE setCellPitch)
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;
    QPixmap picture() const { return picture_; }
    QString pictureName() const { return pictureName_; }
    void setPicture(const QPixmap& picture);
    // One of the program's pictures by its resource name and, where there is one, its drawing for screens of
    // twice the density (name@2x.png beside it), read the first time such a screen shows the control.
    // Screens of 1.5 and more get that drawing, scaled without smoothing where their scale is not 2.
    void setPicture(const QString& name);

    QSize cellCount() const { return cellCount_; }
    void setCellCount(QSize count);
    QSize cellPitch() const { return cellPitch_; }
    void setCellPitch(QSize pitch);
    bool isGrid() const { return !cellCount_.isEmpty() && !cellPitch_.isEmpty(); }
    // The cell under the keyboard's cursor, column and row counted from the top-left cell (0, 0).
    QPoint cursorCell() const { return cursor_; }
    void setCursorCell(QPoint cell);
    // The tile of a cell and the pixel a key press stands for, in the control's pixels.
    QRect cellRect(QPoint cell) const;
    QPoint cellCentre(QPoint cell) const;
    // What a screen reader says for a cell: the namer's text for the cell's middle pixel, followed by the
    // name of a named picture that lies on top of it.
    using CellNamer = std::function<QString(QPoint pixel)>;
    void setCellNamer(CellNamer namer) { namer_ = std::move(namer); }
    QString cellName(QPoint cell) const;
    // A left click at a point of the control, as a press and release of the mouse there would give.
    void clickAt(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

signals:
    // Every press of a mouse button, the second press of a double click included; x, y in the control's
    // pixels.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // A press and release of the left button inside the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pressCursorCell(Qt::KeyboardModifiers modifiers);
    void placeCursor();
    void tellCursorCell();

    QPixmap picture_;
    QString pictureName_;
    QPixmap fineDrawing_; // twice the density, or none
    bool fineDrawingRead_ = true;
    bool leftDown_ = false;
    QSize cellCount_;
    QSize cellPitch_;
    QPoint cursor_;
    CellNamer namer_;
    QPointer<QWidget> cursorMark_; // drawn over the pictures that lie above this one; owned by the parent
};

// A lowered etched line along the control's top edge: a shadow row above a highlight row.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Sizes a label to its text whenever it is shown, as the old desktop's self-sizing labels are sized. The text
// is measured only then: measuring reads its font, which a start-up need not do for a dialog not yet open.
void AutoSize(QLabel* label);

// A white panel framed by a one-pixel lowered bevel around a one-pixel raised one.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawEvenBevels(QPainter& p, QColor shadow, QColor light);
};

// A status bar with a single lowered panel of left-aligned text, reaching across the whole bar. Every text
// set is also announced: a notification inside the bar appears anew with the text, and screen readers speak a
// notification when it appears, wherever the focus is.
class TStatusBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString panelText READ panelText WRITE setPanelText)
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    QString panelText() const;
    void setPanelText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void announce(const QString& text);

    QLabel* panel_; // child; its text is what screen readers see
    // Children drawn as nothing, taken in turn, the one shown named by the text last set. A screen reader
    // that falls behind takes a second appearance of the same object for a repeat of the first and skips the
    // first: in turn, texts set in quick succession come from different objects.
    std::array<QWidget*, 8> announcements_{};
    size_t nextAnnouncement_ = 0;
};
