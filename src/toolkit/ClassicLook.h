// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>

// The look every window of the program is drawn with: the old desktop's style, colours and fonts.
void ApplyClassicLook(QApplication& app);
