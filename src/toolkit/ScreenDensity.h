// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen's density as the program takes it: within what screens have. Qt scales every window by the
// density the desktop gives (Xft.dpi, QT_FONT_DPI) times the user's scale factors, however absurd: at a
// hundred times the usual the window grows to the window system's limit and its pictures to gigabytes.
#include <QtGlobal>

inline constexpr qreal MaxScreenDensity = 4.0; // times the usual 96 dots an inch; the densest screens are 3x

// Where the density Qt took is beyond MaxScreenDensity, from whatever factors (the font DPI, QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS), starts the program again by its own path (argv as it was given) with the density
// at that bound, saying so on standard error; otherwise returns. Call it right after the application object
// has been made, before any window.
void keepScreenDensityInBounds(char** argv);
