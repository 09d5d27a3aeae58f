// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programmstart.h"

#include "About.h"
#include "main.h"
#include "toolkit/Application.h"

void RichteProgrammEin() {
    Application->Title = QStringLiteral("Pirkolo - Version 1.0");
    Application->HelpFile = QStringLiteral("game.hlp");
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    // Comes after CreateForm(AboutBox), since it fills in that dialog's product name and lines, so
    // the dialog must already exist.
    AboutInit();
}
