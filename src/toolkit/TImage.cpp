// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TImage.h"

#include "toolkit/Drawings.h"
#include "toolkit/TStatusBar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {

// The keyboard's cell cursor: a black, yellow and black frame around the tile, plain on every picture the
// game puts on a cell. A window of its own over the pictures, so that it shows also on a mouse or the target.
class CellCursorMark final : public QWidget {
public:
    explicit CellCursorMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const auto frame = [&p](QRect box, QColor colour) {
            p.fillRect(box.left(), box.top(), box.width(), 1, colour);
            p.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
            p.fillRect(box.left(), box.top(), 1, box.height(), colour);
            p.fillRect(box.right(), box.top(), 1, box.height(), colour);
        };
        frame(r, Qt::black);
        frame(r.adjusted(1, 1, -1, -1), QColor(255, 255, 0));
        frame(r.adjusted(2, 2, -2, -2), Qt::black);
    }
};

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TImage::~TImage() {
    delete cursorMark_; // owned by the parent, but it belongs to this control
}

void TImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
    pictureName_.clear();
    fineDrawing_ = QPixmap();
    fineDrawingRead_ = true;
    update();
}

void TImage::setPicture(const QString& name) {
    picture_ = QPixmap::fromImage(readPicture(name));
    pictureName_ = name;
    fineDrawing_ = QPixmap();
    fineDrawingRead_ = false;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    const qreal scale = devicePixelRatioF();
    if (wantsFineDrawing(scale) && !fineDrawingRead_) {
        fineDrawing_ = QPixmap::fromImage(readFineDrawing(pictureName_, picture_.size()));
        fineDrawingRead_ = true;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(0, 0, nearestDrawing(picture_, fineDrawing_, scale));
}

void TImage::mousePressEvent(QMouseEvent* event) {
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
    const bool click = leftDown_ && rect().contains(event->position().toPoint());
    leftDown_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void TImage::clickAt(QPoint at, Qt::KeyboardModifiers modifiers) {
    emit mouseDown(Qt::LeftButton, modifiers, at.x(), at.y());
    emit clicked();
}

void TImage::setCellCount(QSize count) {
    cellCount_ = count;
    setFocusPolicy(isGrid() ? Qt::TabFocus : Qt::NoFocus);
}

void TImage::setCellPitch(QSize pitch) {
    cellPitch_ = pitch;
    setFocusPolicy(isGrid() ? Qt::TabFocus : Qt::NoFocus);
}

QRect TImage::cellRect(QPoint cell) const {
    // Each tile is one pixel narrower and lower than the pitch: the gap follows it.
    return {cell.x() * cellPitch_.width(), cell.y() * cellPitch_.height(), cellPitch_.width() - 1,
            cellPitch_.height() - 1};
}

QPoint TImage::cellCentre(QPoint cell) const {
    const QRect tile = cellRect(cell);
    return {tile.left() + tile.width() / 2, tile.top() + tile.height() / 2};
}

void TImage::setCursorCell(QPoint cell) {
    cell.setX(std::clamp(cell.x(), 0, std::max(cellCount_.width() - 1, 0)));
    cell.setY(std::clamp(cell.y(), 0, std::max(cellCount_.height() - 1, 0)));
    if (cell == cursor_)
        return;
    cursor_ = cell;
    placeCursor();
    if (hasFocus())
        tellCursorCell();
}

QString TImage::cellName(QPoint cell) const {
    const QPoint centre = cellCentre(cell);
    QString name = namer_ ? namer_(centre) : QStringLiteral("%1,%2").arg(cell.x() + 1).arg(cell.y() + 1);
    // The pictures that lie on the cell are part of what the cell shows, each of them: two mice may hide in
    // the same cell, and the one drawn on top hides the other only from the eye.
    if (QWidget* parent = parentWidget()) {
        const QPoint at = mapToParent(centre);
        bool above = false;
        for (QObject* child : parent->children()) { // in stacking order, from the bottom
            above = above || child == this;
            auto* picture = qobject_cast<QWidget*>(child);
            if (above && picture != nullptr && picture != this && picture->isVisible() &&
                picture->geometry().contains(at) && !picture->accessibleName().isEmpty())
                name += QStringLiteral(", ") + picture->accessibleName();
        }
    }
    return name;
}

void TImage::setPressableByKeys(bool pressable) {
    pressableByKeys_ = pressable;
    if (!isGrid())
        setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
}

bool TImage::liesOnCells() const {
    if (isGrid() || parentWidget() == nullptr)
        return false;
    const QRect place = geometry();
    for (const TImage* other : parentWidget()->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->isGrid() && other->geometry().contains(place))
            return true;
    return false;
}

void TImage::keyPressEvent(QKeyEvent* event) {
    if (!isGrid()) {
        const bool press =
            event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!pressableByKeys_ || !press) {
            QWidget::keyPressEvent(event);
            return;
        }
        // A held key is one press, as a held mouse button is.
        if (!event->isAutoRepeat())
            clickAt(rect().center(), event->modifiers());
        event->accept();
        return;
    }
    const int lastColumn = cellCount_.width() - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(cursor_ - QPoint(1, 0));
        break;
    case Qt::Key_Right:
        moveCursor(cursor_ + QPoint(1, 0));
        break;
    case Qt::Key_Up:
        moveCursor(cursor_ - QPoint(0, 1));
        break;
    case Qt::Key_Down:
        moveCursor(cursor_ + QPoint(0, 1));
        break;
    case Qt::Key_Home:
        moveCursor({0, cursor_.y()});
        break;
    case Qt::Key_End:
        moveCursor({lastColumn, cursor_.y()});
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key is one press, as a held mouse button is.
        if (!event->isAutoRepeat())
            pressCursorCell(event->modifiers());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TImage::moveCursor(QPoint cell) {
    const QPoint before = cursor_;
    setCursorCell(cell);
    if (cursor_ == before)
        //: Said to a screen reader when the cursor cannot go further; %1 names the cell it stays on
        TStatusBar::sayIn(this, tr("Rand, %1").arg(cellName(cursor_)));
}

bool TImage::answersClicks() const {
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::mouseDown)) ||
           isSignalConnected(QMetaMethod::fromSignal(&TImage::clicked));
}

void TImage::pressCursorCell(Qt::KeyboardModifiers modifiers) {
    // The click goes where the mouse's would: to the topmost picture at the cell's middle. A found mouse
    // takes it, the target marker swallows it, and the board itself gets it everywhere else.
    const QPoint centre = cellCentre(cursor_);
    QWidget* parent = parentWidget();
    QWidget* top = parent != nullptr ? parent->childAt(mapToParent(centre)) : this;
    auto* picture = qobject_cast<TImage*>(top);
    if (picture == nullptr)
        return;
    if (!picture->answersClicks() && !picture->noAnswerText_.isEmpty())
        TStatusBar::sayIn(this, cellName(cursor_) + QStringLiteral(": ") + picture->noAnswerText_);
    picture->clickAt(picture->mapFrom(parent, mapToParent(centre)), modifiers);
}

void TImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!isGrid())
        return;
    placeCursor();
    // After the focus event of the whole control, which the toolkit sends once this handler has returned.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus())
            return;
        tellCursorCell();
        // Screen readers take a table of cells without a table's rows and columns for layout and do not
        // name it: the picture is named, with its description, once the cell has been told.
        const QString about = description();
        if (!accessibleName().isEmpty())
            TStatusBar::sayIn(this, about.isEmpty() ? accessibleName()
                                                    : accessibleName() + QStringLiteral(", ") + about);
    });
}

void TImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    placeCursor();
}

void TImage::placeCursor() {
    if (!isGrid() || parentWidget() == nullptr)
        return;
    if (!hasFocus()) {
        if (cursorMark_)
            cursorMark_->hide();
        return;
    }
    if (!cursorMark_)
        cursorMark_ = new CellCursorMark(parentWidget());
    cursorMark_->setGeometry(cellRect(cursor_).translated(pos()));
    cursorMark_->raise();
    cursorMark_->show();
}

void TImage::tellCursorCell() {
    // The table's focused child is the cell under the cursor; a screen reader follows the focus there.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell = table != nullptr ? table->focusChild() : nullptr;
    if (cell == nullptr)
        return;
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
