// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spielregeln.h"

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
