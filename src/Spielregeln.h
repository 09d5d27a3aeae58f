// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic and the texts of the game, free of any window: the board's geometry, the distance texts,
// every text the status line and the dialogs show, and what a screen reader is told for them.
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>

// A board cell: X is the column 1..10 from the left, Y the row 1..10 from the bottom.
struct Feld {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const Feld&, const Feld&) = default;
};

// The board picture Image3 in the main window, in client pixels, and the grid of cells drawn on it: each
// column and row one pitch wide, the last pixel of each a grid line. The end-to-end tests read these lines
// too.
inline constexpr int32_t BrettLinks = 152;
inline constexpr int32_t BrettOben = 80;
inline constexpr int32_t FeldBreite = 25;
inline constexpr int32_t FeldHoehe = 23;
inline constexpr int32_t Spalten = 10;
inline constexpr int32_t Zeilen = 10;
// The mouse pictures and the target marker are square, one column wide.
inline constexpr int32_t BildGroesse = 25;

// Where a 25 x 25 picture stands on a cell, in client pixels of the main window.
struct BildOrt {
    int32_t Left;
    int32_t Top;
    friend bool operator==(const BildOrt&, const BildOrt&) = default;
};

BildOrt BildPosition(Feld feld);
// The cell under pixel (x, y) of the board picture, origin at its top-left corner.
Feld FeldAusPunkt(int32_t x, int32_t y);

// The straight-line distance of a squared distance s, with one decimal: "2.8" for s = 8.
QString EntfernungsText(int32_t s);

// The status line after a press that does not end the game. hidden[i] is true while mouse i + 1 is hidden;
// only hidden mice are listed.
QString EntfernungsBericht(int32_t versuch, Feld gedrueckt, const std::array<Feld, 4>& mause,
                           const std::array<bool, 4>& hidden);

QString GefundenText(int nummer);        // a mouse found by this press
QString BereitsGefundenText(int nummer); // a click on a mouse found before
QString VerlorenText(int32_t maxVersuche);
QString GewonnenText(int32_t versuche);

// A cell as a screen reader names it, in words: a voice reads "3,10" as a figure.
QString FeldName(Feld feld);

// How the last game ended, for what a screen reader is told after it.
enum class Spielende { keins, gewonnen, verloren };

// The texts above as a screen reader says them, worded for a voice: numbers as numbers ("Versuch 3", not
// "Nr.3"), the cell as the board names it, each mouse with its distance, the decimal in the language's own
// way. The screen keeps the texts above.

// The language the texts speak (that of the translation installed), for its decimal separator.
QLocale SprachLocale();
QString GesprocheneEntfernung(int32_t s, const QLocale& sprache = SprachLocale());
QString GesprochenerBericht(int32_t versuch, Feld gedrueckt, const std::array<Feld, 4>& mause,
                            const std::array<bool, 4>& hidden, const QLocale& sprache = SprachLocale());
// nochVersteckt: the mice still hidden after this find.
QString GesprochenGefunden(int nummer, int nochVersteckt);
// A press on a mouse's picture; after the end of a game the picture shows where it was found or hid.
QString GesprochenBereitsGefunden(int nummer, Spielende ende);
QString GesprochenVerloren(int32_t maxVersuche);
QString GesprochenGewonnen(int32_t versuche);
QString GesprochenNeuesSpiel(int32_t maxVersuche);
// A press on the target marker's cell, which does nothing; after the end of a game that it is over.
QString GesprochenSchonVersucht(Spielende ende);
// A press on the board while no game runs: the message's text, or after a game that it is over.
QString GesprochenKeinSpiel(Spielende ende);
// The game behind the board and the status line: the running one, the one that ended, or the next one.
struct Spielstand {
    bool laeuft;
    Spielende ende;
    int32_t maxVersuche; // the limit of the running game or of the one that ended
    int32_t versuche;
    int32_t naechstesLimit;
};
QString SpielstandText(const Spielstand& stand);

// A status text, kept as written and translated where it is used, so that it speaks the language the program
// start chose (common/Translation.h).
struct StatusText {
    const char* source;
    QString text() const;
    operator QString() const { return text(); }
    friend QString operator+(const StatusText& a, const QString& b) { return a.text() + b; }
    friend QString operator+(const StatusText& a, const char* b) { return a.text() + QString::fromUtf8(b); }
    friend QString operator+(QChar a, const StatusText& b) { return a + b.text(); }
};

inline constexpr StatusText BannerText{QT_TRANSLATE_NOOP(
    "Spielregeln",
    "Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !")};
inline constexpr StatusText KeinSpielText{QT_TRANSLATE_NOOP(
    "Spielregeln", "Drücken Sie bitte die Taste \"Neues Spiel\" um das Spiel zu starten !")};
inline constexpr StatusText VersteckText{
    QT_TRANSLATE_NOOP("Spielregeln", "Hier hatten sich die Mäuse versteckt !")};
inline constexpr StatusText NeuesGlueckText{QT_TRANSLATE_NOOP("Spielregeln", "Neues Spiel - neues Glück ?")};
// The limit texts end in a blank; the limit follows them.
inline constexpr StatusText StandartModusText{
    QT_TRANSLATE_NOOP("Spielregeln", "StandartModus - die Anzahl der maximalen Versuche beträgt nun ")};
inline constexpr StatusText ExpandModusText{
    QT_TRANSLATE_NOOP("Spielregeln", "ExpandModus - die Anzahl der maximalen Versuche beträgt nun ")};
inline constexpr StatusText EasyModusText{
    QT_TRANSLATE_NOOP("Spielregeln", "EasyModus - die Anzahl der maximalen Versuche beträgt nun ")};
