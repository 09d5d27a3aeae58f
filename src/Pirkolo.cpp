// Program start: the application object, the main window, the message loop.
#include "main.h"
#include "system/Clock.h"
#include "system/SdlSound.h"
#include "toolkit/Application.h"

int main(int argc, char** argv) {
    TApplication Application(argc, argv);
    SystemClock systemClock;
    installClock(systemClock);
    SdlSound cues;
    installSound(cues);

    Application.Title = QStringLiteral("Pirkolo - Version 1.0");
    Application.HelpFile = QStringLiteral("game.hlp");
    Application.CreateForm(Form1);
    return Application.Run();
}
