// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Accessible.h"

#include "toolkit/Announcer.h"
#include "toolkit/TBitBtn.h"
#include "toolkit/TDialogForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TStatusBar.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace {

// One cell of a picture of cells. Its name is what the cell shows, read when it is asked for.
class CellAccessible final : public QAccessibleInterface {
public:
    CellAccessible(TImage* board, QPoint cell) : board_(board), cell_(cell) {}

    bool isValid() const override { return board_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && board_ ? board_->cellName(cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board_)
            return {};
        const QRect tile = board_->cellRect(cell_);
        return {board_->mapToGlobal(tile.topLeft()), tile.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!board_)
            return s;
        s.invisible = !board_->isVisible();
        s.focusable = true;
        s.selectable = true;
        s.focused = board_->hasFocus() && board_->cursorCell() == cell_;
        s.selected = board_->cursorCell() == cell_;
        return s;
    }

private:
    QPointer<TImage> board_;
    QPoint cell_;
};

// A picture is a graphic; a picture of cells a table, its cells children in rows from the top, each row from
// the left. Asked each time, as the window description makes a picture a picture of cells after creating it.
class ImageAccessible final : public QAccessibleWidget {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
    ~ImageAccessible() override {
        for (QAccessible::Id id : cells_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override {
        return board()->isGrid() ? QAccessible::Table : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override {
        const QString described = t == QAccessible::Description ? board()->description() : QString();
        return described.isEmpty() ? QAccessibleWidget::text(t) : described;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The cell it lies on says it already (flat review read both, one after the other).
        if (board()->liesOnCells())
            s.invisible = true;
        return s;
    }
    QStringList actionNames() const override {
        return board()->isPressableByKeys() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                                            : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && board()->isPressableByKeys())
            board()->clickAt(board()->rect().center());
        else
            QAccessibleWidget::doAction(action);
    }
    int childCount() const override {
        return board()->isGrid() ? board()->cellCount().width() * board()->cellCount().height() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        cells_.resize(size_t(childCount()), 0);
        if (cells_[size_t(index)] == 0) {
            const int columns = board()->cellCount().width();
            cells_[size_t(index)] = QAccessible::registerAccessibleInterface(
                new CellAccessible(board(), {index % columns, index / columns}));
        }
        return QAccessible::accessibleInterface(cells_[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (size_t(i) < cells_.size() && QAccessible::accessibleInterface(cells_[size_t(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = board()->mapFromGlobal(QPoint(x, y));
        const QSize pitch = board()->cellPitch();
        if (!board()->isGrid() || !board()->rect().contains(at))
            return nullptr;
        return child(indexOf({at.x() / pitch.width(), at.y() / pitch.height()}));
    }
    QAccessibleInterface* focusChild() const override {
        return board()->isGrid() && board()->hasFocus() ? child(indexOf(board()->cursorCell())) : nullptr;
    }
    int indexOf(QPoint cell) const { return cell.y() * board()->cellCount().width() + cell.x(); }

private:
    TImage* board() const { return static_cast<TImage*>(widget()); }
    mutable std::vector<QAccessible::Id> cells_;
};

// A form shown modally is a dialog, the standard message an alert, and each says while it is shown that it is
// modal.
class DialogAccessible final : public QAccessibleWidget {
public:
    DialogAccessible(QWidget* form, QAccessible::Role role) : QAccessibleWidget(form, role) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isVisible() && widget()->windowModality() != Qt::NonModal;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        // A window is named by its title.
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? widget()->windowTitle() : text;
    }
};

// A glyph button: a push button named by its caption, pressed by its action or its Alt key. One that shows a
// choice is checked while its choice is the chosen one; it looks the same either way.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(TBitBtn* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? button()->caption() : name;
        }
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        // Screen readers speak a push button's checked state not at all, its description as it takes the
        // focus.
        if (t == QAccessible::Description && button()->isChosen())
            //: The description a screen reader reads for the button of the chosen choice (the try limit)
            return TBitBtn::tr("gewählt");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        if (button()->showsChoice()) {
            s.checkable = true;
            s.checked = button()->isChosen();
        }
        return s;
    }
    QStringList actionNames() const override {
        return button()->isEnabled() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                                     : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && button()->isEnabled())
            button()->animateClick(); // as the screen reader's press of any push button
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction())
            return QAccessibleWidget::keyBindingsForAction(action);
        const QKeySequence key = QKeySequence::mnemonic(button()->text());
        return key.isEmpty() ? QStringList() : QStringList{key.toString(QKeySequence::NativeText)};
    }

private:
    TBitBtn* button() const { return static_cast<TBitBtn*>(widget()); }
};

// The status bar, which describes the state of things behind its texts.
class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(TStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        const QString described =
            t == QAccessible::Description ? static_cast<TStatusBar*>(widget())->description() : QString();
        return described.isEmpty() ? QAccessibleWidget::text(t) : described;
    }
};

// A window of its own that is no dialog: a frame, named by its title, where screen readers look for the title
// and the status bar of the window they are in.
bool isMainWindow(QObject* object) {
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Widget) &&
           qobject_cast<const QDialog*>(widget) == nullptr;
}

QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* image = qobject_cast<TImage*>(object))
        return new ImageAccessible(image);
    if (auto* bar = qobject_cast<TStatusBar*>(object))
        return new StatusBarAccessible(bar);
    if (auto* button = qobject_cast<TBitBtn*>(object))
        return new ButtonAccessible(button);
    if (object->isWidgetType() && object->objectName() == Announcer::NotificationName &&
        (qobject_cast<TStatusBar*>(object->parent()) || qobject_cast<TDialogForm*>(object->parent())))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (auto* form = qobject_cast<TDialogForm*>(object))
        return new DialogAccessible(form, QAccessible::Dialog);
    if (auto* box = qobject_cast<QMessageBox*>(object))
        return new DialogAccessible(box, QAccessible::AlertMessage);
    if (isMainWindow(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}
