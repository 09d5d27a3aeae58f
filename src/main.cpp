#include "main.h"

#include "About.h"
#include "system/Clock.h"
#include "toolkit/Application.h"

#include <random>

std::array<Feld, 4> MausFeld;
int32_t Versuche = 0;
int32_t MaxVersuche = 0;
int32_t Gefunden = 0;
bool SpielLaeuft = false;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    // A fixed border: the window can be minimised and closed, never resized or maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(553, 404);
    StatusBar1->setPanelText(QLatin1Char(' ') + BannerText);
    BitBtn1->setFocus();
}

void TForm1::VersteckMaus() {
    std::mt19937 zufall(uint32_t(gameClock().timeOfDayMs()));
    std::uniform_int_distribution<int32_t> null_bis_neun(0, 9);
    for (Feld& maus : MausFeld)
        maus.X = null_bis_neun(zufall) + 1;
    Warten(1);
    for (Feld& maus : MausFeld)
        maus.Y = null_bis_neun(zufall) + 1;
    Warten(1);
}

void TForm1::BitBtn1Click() {
    // The player's further presses wait until the new game stands.
    const InputHold hold(this);
    SpieleSound(QStringLiteral("hotclik"), 300);
    for (TImage* bild : mausBilder())
        bild->setVisible(false);
    ZielImage->setVisible(false);
    if (MaxVersuche == 0)
        MaxVersuche = 10;
    if (MaxVersuche != 10)
        BitBtn2->setEnabled(false);
    if (MaxVersuche != 12)
        BitBtn3->setEnabled(false);
    if (MaxVersuche != 15)
        BitBtn4->setEnabled(false);
    VersteckMaus();
    Versuche = 0;
    Gefunden = 0;
    const auto bilder = mausBilder();
    for (size_t i = 0; i < 4; ++i) {
        const BildOrt ort = BildPosition(MausFeld[i]);
        bilder[i]->move(bilder[i]->x(), ort.Top);
        bilder[i]->move(ort.Left, ort.Top);
    }
    setzeStatus(BannerText);
    SpielLaeuft = true;
}

void TForm1::BitBtn8Click() {
    SpieleSound(QStringLiteral("exit"), 1500);
    close();
}

// Not yet played: the board, the limit buttons, the found mice, the help pages and the information dialog.
void TForm1::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::Maus1Click() {}
void TForm1::Maus2Click() {}
void TForm1::Maus3Click() {}
void TForm1::Maus4Click() {}
void TForm1::BitBtn2Click() {}
void TForm1::BitBtn3Click() {}
void TForm1::BitBtn4Click() {}
void TForm1::BitBtn5Click() {}
void TForm1::BitBtn6Click() {}
void TForm1::BitBtn7Click() {}
void TForm1::BitBtn9Click() {}
