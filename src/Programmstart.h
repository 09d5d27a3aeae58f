// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program start after the application object: what the game and its tests both set up.

// Gives the application its title and help file, creates the main window Form1 and the information dialog
// AboutBox, and fills in the dialog's product name. The message loop is the caller's to run.
void RichteProgrammEin();
