// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form shown modally, the way the old toolkit did it: ShowModal() runs the form's own message loop until
// Close() (or the title bar's close button) sets a result, and that loop looks at the result only between
// handlers. A Close() from a handler that is pausing therefore takes effect when that handler has returned.
// Enter presses the default button; Escape does nothing, as the form has no cancel button.
#include "toolkit/Announcer.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class TDialogForm : public QWidget {
    Q_OBJECT
public:
    explicit TDialogForm(QWidget* parent = nullptr);

    enum ModalResult { None = 0, Ok = 1, Cancel = 2 };
    int ShowModal();
    void Close();
    void setDefaultButton(QAbstractButton* button) { default_ = button; }
    // The window whose screen the form is kept wholly on when it shows (the application's main form).
    void setScreenAnchor(const QWidget* anchor) { anchor_ = anchor; }
    // Puts a text in the title bar and tells a screen reader its spoken form: a screen reader says nothing of
    // a title that changes while the focus is on a control of the form.
    void setTitle(const QString& title, const QString& spoken);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool modal_ = false;
    int modalResult_ = None;
    QAbstractButton* default_ = nullptr;
    QPointer<const QWidget> anchor_;
    Announcer announcer_{this};
};
