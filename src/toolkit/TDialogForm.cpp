// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TDialogForm.h"

#include "toolkit/TopLevelWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

TDialogForm::TDialogForm(QWidget* parent) : QWidget(parent) {}

int TDialogForm::ShowModal() {
    const QPointer<QWidget> active = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    modalResult_ = None;
    modal_ = true;
    // Wherever the main window stands, the whole form is seen: a modal form off the screen holds the program.
    KeepOnScreenOf(this, anchor_);
    show();
    raise();
    activateWindow();
    while (modalResult_ == None)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    modal_ = false;
    hide();
    ReturnActivation(active);
    return modalResult_;
}

void TDialogForm::setTitle(const QString& title, const QString& spoken) {
    setWindowTitle(title);
    announcer_.announce(spoken);
}

void TDialogForm::Close() {
    if (modal_)
        modalResult_ = Cancel;
    else
        hide();
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (default_ != nullptr && default_->isEnabled())
            default_->click();
        event->accept();
        break;
    case Qt::Key_Escape:
        event->accept();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TDialogForm::closeEvent(QCloseEvent* event) {
    if (modal_) {
        // The modal loop hides the form once the running handler has returned.
        modalResult_ = Cancel;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
