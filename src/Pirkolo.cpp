// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the application object, the main window, the message loop.
#include "Programmstart.h"
#include "Translation.h"
#include "system/Clock.h"
#include "system/HelpViewer.h"
#include "system/SessionBus.h"
#include "system/SoundLoader.h"
#include "toolkit/Application.h"
#include "toolkit/Drawings.h"
#include "toolkit/ScreenDensity.h"

int main(int argc, char** argv) {
    useNoSessionBusUnlessThereIsOne();
    PictureReader pictures; // decoded while the window system is connected to
    QApplication qt(argc, argv);
    keepScreenDensityInBounds(argv);
    installTranslation(qt); // before any window, so that every text speaks the player's language
    SystemClock systemClock;
    installClock(systemClock);
    SoundLoader cues;
    installSound(cues);
    HelpViewerProcess help;
    installHelpViewer(help);

    TApplication application(qt);
    RichteProgrammEin();
    return Application->Run();
}
