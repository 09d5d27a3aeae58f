// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing the program's top-level windows and handing the activation between them.
#include <QWidget>

// Places a top-level window centred on the screen it is on.
void CentreOnScreen(QWidget* window);

// Moves a top-level window as little as needed for all of it, frame included, to be seen on the screen that
// holds most of anchor (or on anchor's screen where none does).
void KeepOnScreenOf(QWidget* window, const QWidget* anchor);

// Gives the activation back to the window that had it before a dialog opened.
void ReturnActivation(QWidget* window);
