// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's session bus. Qt reaches for the desktop's session bus (for screen readers, for the desktop's
// settings); where the environment names none, libdbus "autolaunches" one: it runs dbus-launch, which starts
// a dbus-daemon that outlives the game and writes its address under ~/.dbus. A game has no business starting
// a bus of its own: a screen reader's bus is found by Qt on the X display (AT_SPI_BUS) without it.

// Where no session bus is named and none waits at its usual place ($XDG_RUNTIME_DIR/bus), tells libdbus in
// this process's environment (and so its children's) that there is none, so that nothing is launched. Call it
// first thing, before the application object.
void useNoSessionBusUnlessThereIsOne();
