// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/AutoSize.h"

#include <QEvent>

namespace {

// Owned by the label it watches, so it goes with the label, and resizes the label each time it is
// shown.
class SizeToTextWhenShown final : public QObject {
public:
    explicit SizeToTextWhenShown(QLabel* label) : QObject(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject* label, QEvent* event) override {
        if (event->type() == QEvent::Show)
            static_cast<QLabel*>(label)->adjustSize();
        // Returns false so the Show event still reaches the label.
        return false;
    }
};

} // namespace

void AutoSize(QLabel* label) {
    new SizeToTextWhenShown(label); // owned by the label
    // A label already visible gets no Show event until hidden and shown again, so it is sized at
    // once.
    if (label->isVisible())
        label->adjustSize();
}
