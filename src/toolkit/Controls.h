#pragma once
// The simple controls of the game's windows: a picture control, a bevel line and a one-panel status bar.
#include <QLabel>
#include <QPixmap>
#include <QWidget>

// A picture control: draws its picture at natural size from its top-left corner, clipped to the control, and
// lets whatever lies beneath show where the picture does not reach. Its whole rectangle takes the mouse.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
public:
    explicit TImage(QWidget* parent = nullptr);
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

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

private:
    QPixmap picture_;
    bool leftDown_ = false;
};

// A lowered etched line along the control's top edge: a shadow row above a highlight row.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A white panel framed by a one-pixel lowered bevel around a one-pixel raised one.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A status bar with a single lowered panel of left-aligned text, reaching across the whole bar.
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
    QLabel* panel_; // child; its text is what screen readers see
};
