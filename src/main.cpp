// SPDX-License-Identifier: GPL-3.0-or-later
#include "main.h"

#include "About.h"
#include "system/Clock.h"
#include "system/HelpViewer.h"
#include "toolkit/Application.h"
#include "toolkit/InputHold.h"
#include "toolkit/MessageDialog.h"

#include <QPointer>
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
    // Played by keys, the board is its grid of cells, each named as the game counts it.
    Image3->setCellCount({Spalten, Zeilen});
    Image3->setCellPitch({FeldBreite, FeldHoehe});
    Image3->setCellNamer([](QPoint pixel) { return feldName(FeldAusPunkt(pixel.x(), pixel.y())); });
    sprichMitScreenReader();
    sagWennHilfeFehlt();
    BitBtn1->setFocus();
}

void TForm1::sagWennHilfeFehlt() {
    // A help button whose window cannot start answers in the status line rather than not at all.
    helpViewer().whenViewerCannotStart([form = QPointer<TForm1>(this)] {
        //: The status line when the help window cannot be started (its program missing or failing)
        const QString text = tr("Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht.");
        if (form)
            form->setzeStatus(text);
    });
}

QString TForm1::feldName(Feld feld) {
    return FeldName(feld);
}

void TForm1::sprichMitScreenReader() {
    // After a loss the screen shows where the mice hid; a screen reader hears it with the text that says so.
    StatusBar1->setSpeech([](const QString& text) {
        if (text != VersteckText)
            return text;
        QStringList verstecke;
        for (size_t i = 0; i < MausFeld.size(); ++i)
            //: Where a mouse hid, said after a lost game; %1 is the mouse's number, %2 its cell
            verstecke << tr("Maus %1: %2").arg(i + 1).arg(feldName(MausFeld[i]));
        return text + QLatin1Char(' ') + verstecke.join(QStringLiteral("; "));
    });
    const auto spielStand = [this] {
        return SpielstandText({SpielLaeuft, ende_, gespieltesLimit_, Versuche, naechstesLimit()});
    };
    Image3->setDescriber(spielStand);
    StatusBar1->setDescriber(spielStand);
    BitBtn2->setChoice([] { return naechstesLimit() == 10; });
    BitBtn3->setChoice([] { return naechstesLimit() == 12; });
    BitBtn4->setChoice([] { return naechstesLimit() == 15; });
    ZielImage->setNoAnswerText(GesprochenSchonVersucht(ende_));
    // At start the focus is on "Neues Spiel": its description, read after its name, tells a blind player
    // where they are and what to do, until the first game begins.
    BitBtn1->setAccessibleDescription(
        BannerText + QLatin1Char(' ') +
        //: Read by a screen reader at start, after the banner, as the description of the New Game button
        tr("Das Spielfeld hat 10 mal 10 Felder. Eingabe beginnt ein Spiel, Umschalt+Tab führt zum Spielfeld, "
           "die Pfeiltasten wählen ein Feld, die Leertaste versucht es. F5 wiederholt die letzte Meldung, "
           "Alt+A öffnet die Anleitung."));
}

void TForm1::setzeEnde(Spielende ende) {
    ende_ = ende;
    ZielImage->setNoAnswerText(GesprochenSchonVersucht(ende));
}

int32_t TForm1::naechstesLimit() {
    // The first game is played with 10.
    return MaxVersuche == 0 ? 10 : MaxVersuche;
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
    BitBtn1->setAccessibleDescription(QString()); // the start's word of guidance is said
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
    for (size_t i = 0; i < 4; ++i)
        stelleAufFeld(bilder[i], MausFeld[i]);
    setzeEnde(Spielende::keins);
    gespieltesLimit_ = MaxVersuche;
    setzeStatus(BannerText, GesprochenNeuesSpiel(MaxVersuche));
    SpielLaeuft = true;
}

void TForm1::BitBtn8Click() {
    SpieleSound(QStringLiteral("exit"), 1500);
    close();
}

void TForm1::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (!SpielLaeuft) {
        SpieleSound(QStringLiteral("error"), 0);
        ShowInformation(this, KeinSpielText, GesprochenKeinSpiel(ende_));
        return;
    }
    // The answer to this press comes in full before the player's next input is looked at: nested, a press
    // during the celebration would win again with a higher count, and a New Game during the loss sequence
    // would be switched off by its last steps.
    const InputHold hold(this);
    const Feld feld = FeldAusPunkt(X, Y);
    const int32_t gefundenVorher = Gefunden;
    const auto bilder = mausBilder();
    for (size_t i = 0; i < 4; ++i) {
        if (bilder[i]->isHidden() && feld == MausFeld[i]) {
            SpieleSound(QStringLiteral("maus"), 0);
            setzeStatus(GefundenText(int(i) + 1), GesprochenGefunden(int(i) + 1, 3 - Gefunden));
            bilder[i]->setVisible(true);
            ++Gefunden;
            ZielImage->setVisible(false);
            Warten(2000);
        }
    }
    if (Gefunden == gefundenVorher && Versuche <= MaxVersuche) {
        SpieleSound(QStringLiteral("laser"), 0);
        stelleAufFeld(ZielImage, feld);
        ZielImage->setVisible(true);
    }
    ++Versuche;
    if (Versuche == MaxVersuche + 1 && Gefunden != 4)
        Verloren();
    else if (Gefunden == 4)
        Gewonnen();
    else if (Versuche <= MaxVersuche)
        setzeStatus(EntfernungsBericht(Versuche, feld, MausFeld, versteckte()),
                    GesprochenerBericht(Versuche, feld, MausFeld, versteckte()));
}

void TForm1::Verloren() {
    setzeEnde(Spielende::verloren);
    Warten(1500);
    SpieleSound(QStringLiteral("boo"), 0);
    ShowInformation(this, VerlorenText(MaxVersuche), GesprochenVerloren(MaxVersuche));
    setzeStatus(VersteckText);
    for (int blinken = 0; blinken < 3; ++blinken) {
        zeigeMaeuse(true);
        SpieleSound(QStringLiteral("Maus"), 1000);
        zeigeMaeuse(false);
        Warten(300);
    }
    SpieleSound(QStringLiteral("Maus"), 0);
    zeigeMaeuse(true);
    setzeStatus(NeuesGlueckText);
    gibLimitsFrei();
    SpielLaeuft = false;
}

void TForm1::Gewonnen() {
    setzeEnde(Spielende::gewonnen);
    setzeStatus(GewonnenText(Versuche), GesprochenGewonnen(Versuche));
    SpieleSound(QStringLiteral("hiscore"), 5000);
    gibLimitsFrei();
    SpielLaeuft = false;
}

void TForm1::stelleAufFeld(TImage* bild, Feld feld) {
    // Top first, then left, as the pictures were always moved.
    const BildOrt ort = BildPosition(feld);
    bild->move(bild->x(), ort.Top);
    bild->move(ort.Left, ort.Top);
}

void TForm1::zeigeMaeuse(bool sichtbar) {
    for (TImage* bild : mausBilder())
        bild->setVisible(sichtbar);
}

void TForm1::gibLimitsFrei() {
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    BitBtn4->setEnabled(true);
}

std::array<bool, 4> TForm1::versteckte() const {
    const auto bilder = mausBilder();
    return {bilder[0]->isHidden(), bilder[1]->isHidden(), bilder[2]->isHidden(), bilder[3]->isHidden()};
}

void TForm1::BitBtn2Click() {
    setzeLimit(10, StandartModusText);
}
void TForm1::BitBtn3Click() {
    setzeLimit(12, ExpandModusText);
}
void TForm1::BitBtn4Click() {
    setzeLimit(15, EasyModusText);
}

void TForm1::setzeLimit(int32_t limit, const QString& text) {
    // A New Game pressed during the cue waits for the limit it is to play with.
    const InputHold hold(this);
    SpieleSound(QStringLiteral("next"), 300);
    MaxVersuche = limit;
    setzeStatus(text + QString::number(MaxVersuche));
}

void TForm1::Maus1Click() {
    erinnereAnFund(1);
}
void TForm1::Maus2Click() {
    erinnereAnFund(2);
}
void TForm1::Maus3Click() {
    erinnereAnFund(3);
}
void TForm1::Maus4Click() {
    erinnereAnFund(4);
}

void TForm1::erinnereAnFund(int nummer) {
    SpieleSound(QStringLiteral("error"), 0);
    setzeStatus(BereitsGefundenText(nummer), GesprochenBereitsGefunden(nummer, ende_));
}

void TForm1::BitBtn6Click() {
    oeffneHilfe(QStringLiteral("hotclik"), 300, QStringLiteral("game.HLP"), 1);
}
void TForm1::BitBtn5Click() {
    oeffneHilfe(QStringLiteral("hotclik"), 0, QStringLiteral("game.HLP"), 100);
}
void TForm1::BitBtn9Click() {
    oeffneHilfe(QStringLiteral("camera1"), 780, QStringLiteral("GAME.HLP"), 2);
}

void TForm1::oeffneHilfe(const QString& cue, int32_t ms, const QString& hilfeDatei, int kontext) {
    SpieleSound(cue, ms);
    Application->HelpFile = hilfeDatei;
    Application->HelpContext(kontext);
}

void TForm1::BitBtn7Click() {
    SpieleSound(QStringLiteral("info"), 0);
    AboutBox->move(AboutBox->x(), y() + 45);
    AboutBox->move(x() + 55, AboutBox->y());
    AboutBox->ShowModal();
}
