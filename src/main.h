// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the game and the state of the game it plays.
#include "Spielregeln.h"
#include "ui_Form1.h"

#include <QWidget>
#include <array>
#include <cstdint>

// The game state. Which mice are found is no variable: a mouse counts as found while its picture is shown.
extern std::array<Feld, 4> MausFeld; // the hiding cells of mouse 1 to 4
extern int32_t Versuche;             // tries made in the current game
extern int32_t MaxVersuche;          // the try limit 10, 12 or 15; 0 until one is chosen
extern int32_t Gefunden;             // mice found in the current game
extern bool SpielLaeuft;             // board presses are evaluated only while a game runs

class TForm1 : public QWidget, public Ui::Form1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void VersteckMaus();
    // A cell as a screen reader names it.
    static QString feldName(Feld feld);

public slots:
    void BitBtn1Click();
    void BitBtn5Click();
    void Maus1Click();
    void Maus2Click();
    void Maus3Click();
    void Maus4Click();
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn8Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn9Click();

private:
    // What a screen reader is told beyond the screen: where the mice hid, the running game's limit, which
    // limit is chosen, a press that does nothing.
    void sprichMitScreenReader();
    void sagWennHilfeFehlt();
    static int32_t naechstesLimit();
    void setzeEnde(Spielende ende);
    void Verloren();
    void Gewonnen();
    void setzeLimit(int32_t limit, const QString& text);
    void erinnereAnFund(int nummer);
    void oeffneHilfe(const QString& cue, int32_t ms, const QString& hilfeDatei, int kontext);
    void stelleAufFeld(TImage* bild, Feld feld);
    void zeigeMaeuse(bool sichtbar);
    void gibLimitsFrei();
    std::array<bool, 4> versteckte() const; // true for each mouse whose picture is hidden
    std::array<TImage*, 4> mausBilder() const { return {Maus1Image, Maus2Image, Maus3Image, Maus4Image}; }
    void setzeStatus(const QString& text) { StatusBar1->setPanelText(text); }
    // The text shown, and what a screen reader says for it.
    void setzeStatus(const QString& text, const QString& gesprochen) {
        StatusBar1->setPanelText(text, gesprochen);
    }

    // How the last game ended and the limit it was played with, told to a screen reader after it: a limit
    // chosen after the end is the next game's.
    Spielende ende_ = Spielende::keins;
    int32_t gespieltesLimit_ = 0;
};

extern TForm1* Form1;
