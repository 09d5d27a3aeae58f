/*
 * Paints simple controls with QPainter: a picture that reports presses and clicks, a two-line
 * etched rule, a white panel with a double bevel, and a status bar holding one sunken text panel.
 * The picture turns each press into a mouseDown signal with the press point in its own
 * coordinates, and emits clicked only when a left press is released inside it. The bevel and panel
 * colours are read from the widget's palette at each paint, so they follow the palette the
 * application sets.
 */
#include "toolkit/Controls.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

// Replaces the picture and schedules a repaint; the widget is not resized to fit it.
void TImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn unscaled from the top-left: a larger picture is clipped, and a smaller one leaves the
    // rest unpainted.
    p.drawPixmap(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Remembers a left press, so a release can be told apart from one whose press began elsewhere.
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
    event->accept();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press like any other, but it does not make a second click.
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // A click needs a left press on this widget and its release inside it: pressing, dragging out
    // and releasing outside makes none.
    const bool click = leftDown_ && rect().contains(event->position().toPoint());
    leftDown_ = false;
    event->accept();
    if (click)
        emit clicked();
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    // Mouse input passes through to whatever lies beneath, as this is only a drawn line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // A dark row over a light row gives the etched look; nothing is drawn below the second row.
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 1, width() - 1, 1);
}

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    auto bevel = [&p](QRect box, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    // For a 10x10 panel the outer bevel runs along rows and columns 0 and 9, the inner one along 1
    // and 8, both over the white fill.
    bevel(r, shadow, light);                        // lowered outer
    bevel(r.adjusted(1, 1, -1, -1), light, shadow); // raised inner
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent), panel_(new QLabel(this)) {
    // Filled with the Button colour so the strip above the panel is painted rather than left
    // showing the parent.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setLineWidth(1);
    panel_->setTextFormat(Qt::PlainText);
    panel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel_->setIndent(1);
}

QString TStatusBar::panelText() const {
    return panel_->text();
}

void TStatusBar::setPanelText(const QString& text) {
    panel_->setText(text);
}

// For a 300x20 bar the panel lies at (0,2), 300 wide and 18 high.
void TStatusBar::resizeEvent(QResizeEvent*) {
    // The panel sits two pixels below the bar's top edge, the rest of the bar's height below that.
    panel_->setGeometry(0, 2, width(), height() - 2);
}
