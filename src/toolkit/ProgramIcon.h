// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// The window's icon: MAINICON and the desktop's sizes, and the finer MAINICON on screens of a higher density.
QIcon ProgramIcon();
