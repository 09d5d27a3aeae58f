// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing the program's top-level windows and handing the activation between them.
#include <QWidget>

// Places a top-level window centred on the screen it is on.
void CentreOnScreen(QWidget* window);

// Gives the activation back to the window that had it before a dialog opened.
void ReturnActivation(QWidget* window);
