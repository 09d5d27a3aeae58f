// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/InputHold.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <memory>
#include <vector>

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        return true;
    default:
        return type == DeferredInputEvent();
    }
}

// Whether a modal window other than window (and other than a window inside it) takes the input now.
bool blockedByModal(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != window && !modal->isAncestorOf(window);
}

// Sees every event of the application: keeps back the input for held windows and hands it on when their
// holds end, as long as no modal window has come up meanwhile; once the main form has been closed, no input
// reaches the program any more, so nothing can hold its end up.
class InputGate final : public QObject {
public:
    static InputGate& instance() {
        static InputGate* gate = [] {
            auto* g = new InputGate;
            g->setParent(QCoreApplication::instance()); // lives and dies with the application
            QCoreApplication::instance()->installEventFilter(g);
            return g;
        }();
        return *gate;
    }

    // A new run of the program: no holds, nothing held, not ending, no main form yet.
    void reset() {
        depth_.clear();
        held_.clear();
        ending_ = false;
        mainForm_ = nullptr;
    }

    void setMainForm(QWidget* form) { mainForm_ = form; }

    void hold(QWidget* window) { ++depth_[window]; }

    void release(QWidget* window) {
        if (--depth_[window] > 0)
            return;
        depth_.remove(window);
        std::vector<Held> still;
        for (Held& h : held_) {
            if (h.window == window) {
                if (h.receiver && !ending_)
                    QCoreApplication::postEvent(h.receiver, h.event.release());
            } else {
                still.push_back(std::move(h));
            }
        }
        held_ = std::move(still);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Hide && isClosedMainForm(receiver))
            end();
        if (!isInput(event->type()) || !receiver->isWidgetType())
            return false;
        if (ending_)
            return true;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        // Input that the window system delivers is already kept from windows under a modal one; input that
        // was held back and handed on afterwards is checked here, so it cannot reach past a dialog.
        if (blockedByModal(window))
            return true;
        if (!depth_.contains(window))
            return false;
        // A player who keeps clicking during a pause is not asking for every click to be answered later:
        // each control keeps a few, and the rest are dropped.
        if (heldFor(receiver) >= MaxHeldPerReceiver)
            return true;
        held_.push_back({window, receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    static constexpr int MaxHeldPerReceiver = 8; // four clicks, or two double clicks

    bool isClosedMainForm(QObject* receiver) const {
        // The main form is hidden only by closing it; a minimised one stays visible to Qt.
        return mainForm_ != nullptr && receiver == mainForm_ && mainForm_->isHidden();
    }

    void end() {
        ending_ = true;
        held_.clear();
        // Ends the message loop once the running handlers have returned, also where a dialog of the ending
        // program would keep Qt from seeing that the last window was closed.
        QCoreApplication::exit(0);
    }

    int heldFor(const QObject* receiver) const {
        int n = 0;
        for (const Held& h : held_)
            n += h.receiver == receiver;
        return n;
    }

    struct Held {
        QWidget* window;
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    QHash<QWidget*, int> depth_;
    std::vector<Held> held_;
    bool ending_ = false;
    QPointer<QWidget> mainForm_;
};

} // namespace

void ResetInputHolds() {
    InputGate::instance().reset();
}

void EndInputWhenClosed(QWidget* mainForm) {
    InputGate::instance().setMainForm(mainForm);
}

QEvent::Type DeferredInputEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

InputHold::InputHold(QWidget* window) : window_(window) {
    InputGate::instance().hold(window_);
}

InputHold::~InputHold() {
    InputGate::instance().release(window_);
}
