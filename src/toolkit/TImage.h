// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture control, and a picture of cells that can be played by keys.
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

// A picture control: draws its picture at natural size from its top-left corner, clipped to the control, and
// lets whatever lies beneath show where the picture does not reach. Its whole rectangle takes the mouse.
//
// A picture that shows a grid of cells (cellCount columns x rows, repeating every cellPitch pixels, a
// one-pixel gap after each) can also be played by keys: it joins the Tab chain, shows a cell cursor while it
// has the focus, moves it with the arrow keys (no wrap) and Home/End (the row's ends), and turns Space or
// Return into a left click at the middle of the cell's tile, delivered to whichever picture lies on top
// there, exactly as the mouse would. To assistive technology it is a table whose cells are named by cellName
// and which is described by its describer; a key that moves the cursor into the edge, or presses a picture
// that answers no click, is told to a screen reader, as it changes nothing on the screen.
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
    // What a screen reader reads as the picture's description, asked each time.
    using Describer = std::function<QString()>;
    void setDescriber(Describer describer) { describer_ = std::move(describer); }
    QString description() const { return describer_ ? describer_() : QString(); }
    // What a screen reader is told when a key presses this picture and it answers no click.
    void setNoAnswerText(const QString& text) { noAnswerText_ = text; }
    bool answersClicks() const;
    // A left click at a point of the control, as a press and release of the mouse there would give.
    void clickAt(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A picture that is not a grid but answers clicks can be made a Tab stop: Space or Return click it in its
    // middle. It looks the same with the focus, and the mouse gives it none.
    void setPressableByKeys(bool pressable);
    bool isPressableByKeys() const { return pressableByKeys_; }
    // Whether the picture lies on a cell of a picture of cells beside it (the target marker, a found mouse):
    // the cell names it, so a screen reader is not offered the picture a second time.
    bool liesOnCells() const;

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
    void moveCursor(QPoint cell);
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
    Describer describer_;
    QString noAnswerText_;
    bool pressableByKeys_ = false;
    QPointer<QWidget> cursorMark_; // drawn over the pictures that lie above this one; owned by the parent
};
