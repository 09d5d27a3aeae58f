// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TopLevelWindows.h"

#include <QApplication>
#include <QScreen>

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}

void ReturnActivation(QWidget* window) {
    // A window manager gives the activation back to the window a dialog was opened from; without one, nothing
    // does, and a screen reader takes the next message for the one it has already read.
    if (window != nullptr && window->isVisible() && QApplication::activeWindow() != window)
        window->activateWindow();
}
