// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The holding back of input while a handler pauses.
#include <QEvent>
#include <QWidget>

// The event type of input that a control posts to itself to act on after the window system's delivery has
// returned (Alt with a button's underlined character): holds and dialogs keep it back as they keep back the
// player's clicks and keys.
QEvent::Type DeferredInputEvent();

// While an InputHold for a window lives, mouse presses, key presses and shortcuts meant for that window and
// its controls wait; when the last hold of the window ends they are handed on in the order they came, except
// where a modal window has come up meanwhile (input does not reach past a dialog) or the main form has been
// closed (no input reaches an ending program). A control keeps only its first few held events.
// Painting, moving and closing the window go on meanwhile.
class InputHold {
public:
    explicit InputHold(QWidget* window);
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    QWidget* window_;
};

// A new run of the program: no holds and nothing held.
void ResetInputHolds();
// Once mainForm has been closed, no input reaches the program any more, so that nothing can hold its end up;
// the message loop ends once the running handlers have returned.
void EndInputWhenClosed(QWidget* mainForm);
