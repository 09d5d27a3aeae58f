// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include "system/HelpViewer.h"
#include "toolkit/Accessible.h"
#include "toolkit/ClassicLook.h"
#include "toolkit/InputHold.h"
#include "toolkit/ProgramIcon.h"
#include "toolkit/TDialogForm.h"
#include "toolkit/TopLevelWindows.h"

TApplication* Application = nullptr;

TApplication::TApplication(QApplication& qt) {
    ApplyClassicLook(qt);
    installAccessibleControls();
    QApplication::setWindowIcon(ProgramIcon());
    // Desktops match the window to its menu entry, and take the entry's icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pirkolo.Pirkolo"));
    Application = this;
    ResetInputHolds();
}

TApplication::~TApplication() {
    EndInputWhenClosed(nullptr); // taking the forms down is no closing of the main form
    while (!forms_.empty())
        forms_.pop_back();
    Application = nullptr;
}

void TApplication::HelpContext(int context) const {
    // The viewer opens beside the main window, where it covers none of the game.
    const QWidget* main = MainForm();
    helpViewer().showContext(HelpFile, context, main != nullptr ? main->frameGeometry() : QRect());
}

int TApplication::Run() {
    if (QWidget* main = MainForm()) {
        // The title names the program where the desktop lists its windows (the icon name on X11).
        main->setWindowIconText(Title);
        CentreOnScreen(main);
        main->show();
        main->activateWindow();
    }
    return QApplication::exec();
}

void TApplication::adopt(std::unique_ptr<QWidget> form) {
    if (forms_.empty())
        EndInputWhenClosed(form.get());
    else if (auto* dialog = qobject_cast<TDialogForm*>(form.get()))
        dialog->setScreenAnchor(forms_.front().get());
    forms_.push_back(std::move(form));
}
