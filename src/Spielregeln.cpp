// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spielregeln.h"

#include "Translation.h"

#include <cmath>

namespace {

// How many of the thresholds step, 2 step, ... 9 step the value lies strictly beyond.
int32_t thresholdsExceeded(int32_t value, int32_t step) {
    int32_t count = 0;
    for (int32_t t = step; t <= 9 * step; t += step)
        if (value > t)
            ++count;
    return count;
}

QString zahl(int32_t n) {
    return QString::number(n);
}

} // namespace

BildOrt BildPosition(Feld feld) {
    // 25 * X + 127 and 310 - 23 * Y: column 1 starts at the board's left edge, row 10 at its top edge.
    return {BrettLinks + FeldBreite * (feld.X - 1), BrettOben + FeldHoehe * (Zeilen - feld.Y)};
}

Feld FeldAusPunkt(int32_t x, int32_t y) {
    return {1 + thresholdsExceeded(x, FeldBreite), Zeilen - thresholdsExceeded(y, FeldHoehe)};
}

QString EntfernungsText(int32_t s) {
    const double d = std::sqrt(double(s));
    const auto ganz = int32_t(d);
    const auto zehntel = int32_t(std::lround((d - ganz) * 10.0));
    return zahl(ganz) + QLatin1Char('.') + zahl(zehntel);
}

QString EntfernungsBericht(int32_t versuch, Feld gedrueckt, const std::array<Feld, 4>& mause,
                           const std::array<bool, 4>& hidden) {
    QString text = QCoreApplication::translate("Spielregeln",
                                               "Versuch Nr.%1 - selektiertes Feld = %2,%3 - Enfernung zu ")
                       .arg(zahl(versuch), zahl(gedrueckt.X), zahl(gedrueckt.Y));
    for (int i = 0; i < 4; ++i) {
        if (!hidden[size_t(i)])
            continue;
        const int32_t dx = mause[size_t(i)].X - gedrueckt.X;
        const int32_t dy = mause[size_t(i)].Y - gedrueckt.Y;
        text += QCoreApplication::translate("Spielregeln", " Maus%1=%2")
                    .arg(zahl(i + 1), EntfernungsText(dx * dx + dy * dy));
        if (i < 3)
            text += QStringLiteral("  ");
    }
    return text;
}

QString GefundenText(int nummer) {
    return QCoreApplication::translate("Spielregeln", "Du hast Maus Nr.%1 gefunden !").arg(zahl(nummer));
}

QString BereitsGefundenText(int nummer) {
    return QCoreApplication::translate("Spielregeln", "Du hast Maus Nr.%1 bereits gefunden !")
        .arg(zahl(nummer));
}

QString VerlorenText(int32_t maxVersuche) {
    // The carriage return at the end belongs to the message, in every language. By the count, as
    // GewonnenText.
    return QCoreApplication::translate("Spielregeln", "Über %n Versuche - was soll das !", nullptr,
                                       maxVersuche) +
           QChar(13);
}

QString GewonnenText(int32_t versuche) {
    // By the count, as a language may say "1 try" but "7 tries".
    return QCoreApplication::translate(
        "Spielregeln",
        "Gratulation - Sie haben alle Mäuse nach %n Versuchen gefunden - neues Spiel, neues Glück ?", nullptr,
        versuche);
}

QString StatusText::text() const {
    return QCoreApplication::translate("Spielregeln", source);
}

QString FeldName(Feld feld) {
    //: A cell of the board as a screen reader names it: %1 is its column (1 to 10 from the left), %2 its
    //: row (1 to 10 from the bottom). Spoken, never shown; the spoken reports name their cell the same way
    return QCoreApplication::translate("Spielregeln", "Spalte %1, Zeile %2").arg(zahl(feld.X), zahl(feld.Y));
}

QLocale SprachLocale() {
    const QCoreApplication* app = QCoreApplication::instance();
    return QLocale(app != nullptr ? spokenLanguage(*app) : SourceLanguage);
}

QString GesprocheneEntfernung(int32_t s, const QLocale& sprache) {
    // The figures of the report, with the language's decimal separator: a voice reads "2,8" in German as
    // "zwei Komma acht", "2.8" in English as "two point eight".
    const QString text = EntfernungsText(s);
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    return text.left(punkt) + sprache.decimalPoint() + text.mid(punkt + 1);
}

QString GesprochenerBericht(int32_t versuch, Feld gedrueckt, const std::array<Feld, 4>& mause,
                            const std::array<bool, 4>& hidden, const QLocale& sprache) {
    QStringList entfernungen;
    for (size_t i = 0; i < mause.size(); ++i) {
        if (!hidden[i])
            continue;
        const int32_t dx = mause[i].X - gedrueckt.X;
        const int32_t dy = mause[i].Y - gedrueckt.Y;
        //: One hidden mouse in the spoken report: %1 is the mouse's number (1 to 4), %2 its distance from the
        //: pressed cell with one decimal, written with this language's decimal separator ("2,8"). Spoken,
        //: never shown; the mice are joined by "; "
        entfernungen << QCoreApplication::translate("Spielregeln", "Maus %1: %2")
                            .arg(zahl(int32_t(i) + 1), GesprocheneEntfernung(dx * dx + dy * dy, sprache));
    }
    //: The report after a press as a screen reader says it: %1 is the try's number, %2 the pressed cell as
    //: the board names it ("Spalte 4, Zeile 7"), %3 the hidden mice with their distances ("Maus 1: 2,8; Maus
    //: 3: 5,0"). Spoken, never shown: the screen shows the report as it always did
    return QCoreApplication::translate("Spielregeln", "Versuch %1: %2. Entfernung zu %3.")
        .arg(zahl(versuch), FeldName(gedrueckt), entfernungen.join(QStringLiteral("; ")));
}

QString GesprochenGefunden(int nummer, int nochVersteckt) {
    if (nochVersteckt == 0)
        //: A screen reader's words for the find of the last hidden mouse: %1 is its number (1 to 4). Spoken,
        //: never shown; the congratulation follows
        return QCoreApplication::translate("Spielregeln", "Du hast Maus %1 gefunden!").arg(zahl(nummer));
    //: A screen reader's words for a mouse found by this press: %1 is its number (1 to 4), %n the count of
    //: mice still hidden (1 to 3). Spoken, never shown
    return QCoreApplication::translate("Spielregeln", "Du hast Maus %1 gefunden! Noch %n versteckt.", nullptr,
                                       nochVersteckt)
        .arg(zahl(nummer));
}

QString GesprochenBereitsGefunden(int nummer, Spielende ende) {
    switch (ende) {
    case Spielende::gewonnen:
        //: A press on a found mouse's picture after the game was won: %1 is the mouse's number (1 to 4);
        //: Alt+N is the key of the New Game button. Spoken, never shown: the screen says the mouse was found
        return QCoreApplication::translate("Spielregeln",
                                           "Das Spiel ist aus: hier hast du Maus %1 gefunden. Alt+N beginnt "
                                           "ein neues Spiel.")
            .arg(zahl(nummer));
    case Spielende::verloren:
        //: A press on a mouse's picture after the game was lost, where the pictures show the hiding places:
        //: %1 is the mouse's number (1 to 4); Alt+N is the key of the New Game button. Spoken, never shown
        return QCoreApplication::translate("Spielregeln",
                                           "Das Spiel ist aus: hier hatte sich Maus %1 versteckt. Alt+N "
                                           "beginnt ein neues Spiel.")
            .arg(zahl(nummer));
    case Spielende::keins:
        break;
    }
    //: A press on a mouse found before in the running game: %1 is its number (1 to 4). Spoken, never shown
    return QCoreApplication::translate("Spielregeln", "Du hast Maus %1 bereits gefunden!").arg(zahl(nummer));
}

QString GesprochenVerloren(int32_t maxVersuche) {
    //: The message of a lost game as a screen reader reads it: %n is the game's try limit (10, 12 or 15).
    //: Spoken, never shown: the message shows "Über ... Versuche - was soll das !"
    return QCoreApplication::translate("Spielregeln", "Verloren: über %n Versuche. Was soll das!", nullptr,
                                       maxVersuche);
}

QString GesprochenGewonnen(int32_t versuche) {
    //: The congratulation as a screen reader says it: %n is the count of tries the won game took. Spoken,
    //: never shown: the status line shows the congratulation as it always did
    return QCoreApplication::translate(
        "Spielregeln", "Gewonnen! Sie haben alle Mäuse nach %n Versuchen gefunden. Neues Spiel, neues Glück?",
        nullptr, versuche);
}

QString GesprochenNeuesSpiel(int32_t maxVersuche) {
    //: Said to a screen reader as a new game begins: %n is its try limit (10, 12 or 15). Spoken, never
    //: shown: the status line shows the banner
    return QCoreApplication::translate("Spielregeln",
                                       "Neues Spiel mit %n Versuchen: finde die vier versteckten Mäuse.",
                                       nullptr, maxVersuche);
}

QString GesprochenSchonVersucht(Spielende ende) {
    if (ende == Spielende::keins)
        //: Said to a screen reader when Space or Return presses the cell of the target marker, which does
        //: nothing; it follows the cell's name ("Spalte 5, Zeile 5, Ziel: schon versucht"). Spoken, never
        //: shown
        return QCoreApplication::translate("Spielregeln", "schon versucht");
    //: The same after the game ended, where the target marker still shows the last miss; Alt+N is the key of
    //: the New Game button. Spoken, never shown
    return QCoreApplication::translate("Spielregeln",
                                       "schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.");
}

QString GesprochenKeinSpiel(Spielende ende) {
    if (ende == Spielende::keins)
        return KeinSpielText;
    //: The message after a press on the board when a game has ended, as a screen reader reads it. Spoken,
    //: never shown: the message shows "Drücken Sie bitte die Taste "Neues Spiel" ..."
    return QCoreApplication::translate("Spielregeln",
                                       "Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein "
                                       "neues zu starten!");
}

QString SpielstandText(const Spielstand& stand) {
    //: The limit of the next game, after what a screen reader says of the last one: %n is the limit (10, 12
    //: or 15). Spoken, never shown
    const QString naechstes = QCoreApplication::translate("Spielregeln", "das nächste hat %n Versuche",
                                                          nullptr, stand.naechstesLimit);
    switch (stand.ende) {
    case Spielende::gewonnen:
        //: The board and status line after a won game, as a screen reader describes them: %n is the count of
        //: tries it took, %1 the limit of the next game ("das nächste hat 10 Versuche"). Spoken, never shown
        return QCoreApplication::translate("Spielregeln", "Spiel gewonnen nach %n Versuchen; %1", nullptr,
                                           stand.versuche)
            .arg(naechstes);
    case Spielende::verloren:
        //: The board and status line after a lost game, as a screen reader describes them: %n is the lost
        //: game's limit, %1 the limit of the next game ("das nächste hat 10 Versuche"). Spoken, never shown
        return QCoreApplication::translate("Spielregeln", "Spiel mit %n Versuchen verloren; %1", nullptr,
                                           stand.maxVersuche)
            .arg(naechstes);
    case Spielende::keins:
        break;
    }
    if (!stand.laeuft)
        //: No game has been played yet, as a screen reader describes the board and status line: %1 the limit
        //: of the next game ("das nächste hat 10 Versuche"). Spoken, never shown
        return QCoreApplication::translate("Spielregeln", "Kein Spiel läuft; %1").arg(naechstes);
    //: The tries made in the running game, within its description for a screen reader ("Spiel mit 12
    //: Versuchen, 3 davon gemacht"): %n is their count. Spoken, never shown
    const QString gemacht =
        QCoreApplication::translate("Spielregeln", "%n davon gemacht", nullptr, stand.versuche);
    //: The running game as a screen reader describes the board and status line: %n is its limit (10, 12 or
    //: 15), %1 the tries made ("3 davon gemacht"). Spoken, never shown
    return QCoreApplication::translate("Spielregeln", "Spiel mit %n Versuchen, %1", nullptr,
                                       stand.maxVersuche)
        .arg(gemacht);
}
