// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of the toolkit's own controls: a main window is a frame named by its title,
// pictures are graphics, a picture of cells is a table of named cells, the status bar is a status bar with a
// notification for each new text, a glyph button that shows a choice a button checked while it is chosen, a
// form shown modally is a modal dialog and the standard message a modal alert.

// Makes the toolkit's controls known to Qt's accessibility; once, before the first control is made. The
// application object does it as it starts.
void installAccessibleControls();
