// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TopLevelWindows.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}

void KeepOnScreenOf(QWidget* window, const QWidget* anchor) {
    const QRect at = anchor != nullptr ? anchor->frameGeometry() : window->frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(at.center());
    if (screen == nullptr)
        screen = anchor != nullptr && anchor->screen() != nullptr ? anchor->screen()
                                                                  : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // A window larger than the screen keeps its top-left corner, with its title bar, on it.
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        window->move(x, y);
}

void ReturnActivation(QWidget* window) {
    // A window manager gives the activation back to the window a dialog was opened from; without one, nothing
    // does, and a screen reader takes the next message for the one it has already read.
    if (window != nullptr && window->isVisible() && QApplication::activeWindow() != window)
        window->activateWindow();
}
