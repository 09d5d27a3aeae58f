// SPDX-License-Identifier: GPL-3.0-or-later
// The board's geometry, the distance texts and the report: pure arithmetic, checked against its tables; and
// the spoken forms of the texts, in German and in English.
#include "Spielregeln.h"
#include "Translation.h"

#include <QTranslator>

#include <QTest>

Q_DECLARE_METATYPE(Feld)
#include <QRegularExpression>
#include <cmath>
#include <functional>

class SpielregelnTest : public QObject {
    Q_OBJECT
private slots:
    // Each _data function fills a table whose rows QTest runs through the slot of the same name
    // without the suffix, one run per row, with the row's name in the output.
    void bildPositionOfNamedCells_data();
    void bildPositionOfNamedCells();
    void bildPositionCoversEveryTileOfTheBoard();
    void feldAusPunktNamedPoints_data();
    void feldAusPunktNamedPoints();
    void feldAusPunktBandsAcrossTheWholeBoard();
    void distanceTextsOfNamedDistances_data();
    void distanceTextsOfNamedDistances();
    void distanceTextIsTheDistanceRoundedToOneDecimalForEveryReachableSquare();
    void reportComposition_data();
    void reportComposition();
    void gameTextsAsTheyStand();
    void spokenTexts_data();
    void spokenTexts();
    void spokenDistanceUsesTheLanguagesDecimalSeparator();
    void spokenTextsCarryNoFigureOfTheScreensFormat();
};

namespace {

// The language of a row for the length of a test: "de" the texts as written, "en" the English translation.
struct Sprache {
    // Installs the requested translation on the running application; the QCOMPARE fails the
    // current test if the language actually installed differs, so a row cannot pass silently in
    // the wrong language.
    explicit Sprache(const QString& language) {
        QCOMPARE(installTranslation(*QCoreApplication::instance(), {language}, TranslationDirectory),
                 language);
    }
    // Putting back the source language on destruction ties a language to a scope: the next row or
    // test starts in German again, whatever the previous one installed.
    ~Sprache() { installTranslation(*QCoreApplication::instance(), {SourceLanguage}, TranslationDirectory); }
};

// The same four mouse cells the report rows below use, so distances can be checked by hand: from
// (4,7) mouse 1 at (6,9) is sqrt(4+4)=2.8 away.
const std::array<Feld, 4> Mice{Feld{6, 9}, Feld{4, 2}, Feld{1, 1}, Feld{10, 10}};

// The rows' texts, made once the row's language is installed. (Written as functions, without braces in a
// lambda: clang-format 14 and 19 lay such a table out alike.)
QString berichtDreierMaeuse() {
    // Mouse 2 is passed as not hidden and left out; from (4,7) mouse 3 at (1,1) is sqrt(9+36)=6.7
    // and mouse 4 at (10,10) sqrt(36+9)=6.7.
    return GesprochenerBericht(3, {4, 7}, Mice, {true, false, true, true});
}
QString berichtEinerMaus() {
    // The pressed cell is mouse 4's own cell, so the only distance named is 0.
    return GesprochenerBericht(12, {10, 10}, Mice, {false, false, false, true});
}
QString feldFuenfFuenf() {
    return FeldName({5, 5});
}
// The five arguments fill the aggregate in declaration order, so a row reads as running, end,
// limit, tries made, next limit.
QString stand(bool laeuft, Spielende ende, int32_t maxVersuche, int32_t versuche, int32_t naechstesLimit) {
    return SpielstandText({laeuft, ende, maxVersuche, versuche, naechstesLimit});
}

} // namespace

void SpielregelnTest::bildPositionOfNamedCells_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Left is 152 + 25 (x - 1) and top 80 + 23 (10 - y): for (4,7) that gives 152 + 75 = 227 and
    // 80 + 69 = 149.
    QTest::newRow("1,1") << 1 << 1 << 152 << 287;
    QTest::newRow("10,10") << 10 << 10 << 377 << 80;
    QTest::newRow("1,10") << 1 << 10 << 152 << 80;
    QTest::newRow("4,7") << 4 << 7 << 227 << 149;
    // The design positions of the four mouse pictures.
    QTest::newRow("4,5") << 4 << 5 << 227 << 195;
    QTest::newRow("7,7") << 7 << 7 << 302 << 149;
    QTest::newRow("7,5") << 7 << 5 << 302 << 195;
}

void SpielregelnTest::bildPositionOfNamedCells() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(BildPosition({x, y}), (BildOrt{left, top}));
}

// Checks all 100 cells, so a single wrong tile shows up, not only the corners named above.
void SpielregelnTest::bildPositionCoversEveryTileOfTheBoard() {
    // The board stands at 152, 80; the tile of cell (X, Y) starts at 25 (X - 1), 23 (10 - Y) inside it.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            QCOMPARE(BildPosition({x, y}), (BildOrt{152 + 25 * (x - 1), 80 + 23 * (10 - y)}));
}

void SpielregelnTest::feldAusPunktNamedPoints_data() {
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // Points are relative to the board's top-left pixel; rows count upward, so y 0 lies in row 10.
    QTest::newRow("0,0") << 0 << 0 << 1 << 10;
    // The first column and row are one pixel wider than the others: they start at 0 and end at 25
    // and 23.
    QTest::newRow("25,23 is still the first band") << 25 << 23 << 1 << 10;
    QTest::newRow("26,24") << 26 << 24 << 2 << 9;
    QTest::newRow("225,207") << 225 << 207 << 9 << 2;
    QTest::newRow("226,208") << 226 << 208 << 10 << 1;
    QTest::newRow("0,229") << 0 << 229 << 1 << 1;
    QTest::newRow("248,0") << 248 << 0 << 10 << 10;
    QTest::newRow("248,229") << 248 << 229 << 10 << 1;
}

void SpielregelnTest::feldAusPunktNamedPoints() {
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, column);
    QFETCH(int, row);
    QCOMPARE(FeldAusPunkt(px, py), (Feld{column, row}));
}

// Every pixel from 0,0 to 248,229 is checked, over 57,000 comparisons, so the band edges are
// tested from both sides.
void SpielregelnTest::feldAusPunktBandsAcrossTheWholeBoard() {
    // Every pixel of the board against the band table: column c holds x 25(c-1)+1 .. 25c (column 1 from 0,
    // column 10 to 248); row r holds y 231-23r .. 253-23r (row 10 from 0, row 1 to 229).
    auto columnOf = [](int x) {
        for (int c = 1; c <= 10; ++c)
            if ((c == 1 ? 0 : 25 * (c - 1) + 1) <= x && x <= (c == 10 ? 248 : 25 * c))
                return c;
        // Zero marks an x outside every column; the loop below stays within 0..248, where each x
        // lies in some band.
        return 0;
    };
    auto rowOf = [](int y) {
        // Worked band: row 9 runs from 231 - 207 = 24 to 253 - 207 = 46, just after row 10's
        // 0..23.
        for (int r = 1; r <= 10; ++r)
            if ((r == 10 ? 0 : 231 - 23 * r) <= y && y <= (r == 1 ? 229 : 253 - 23 * r))
                return r;
        return 0;
    };
    for (int x = 0; x <= 248; ++x)
        for (int y = 0; y <= 229; ++y)
            QCOMPARE(FeldAusPunkt(x, y), (Feld{columnOf(x), rowOf(y)}));
}

void SpielregelnTest::distanceTextsOfNamedDistances_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("text");
    // s is a squared distance dx² + dy²; 162 = 81 + 81 is the largest on a 10×10 board, read as
    // sqrt(162) = 12.73 → 12.7.
    const std::pair<int, const char*> rows[] = {{0, "0.0"},  {8, "2.8"},    {9, "3.0"},    {13, "3.6"},
                                                {20, "4.5"}, {73, "8.5"},   {80, "8.9"},   {97, "9.8"},
                                                {98, "9.9"}, {113, "10.6"}, {145, "12.0"}, {162, "12.7"}};
    for (const auto& [s, text] : rows)
        QTest::newRow(text) << s << QString::fromLatin1(text);
}

void SpielregelnTest::distanceTextsOfNamedDistances() {
    QFETCH(int, s);
    QFETCH(QString, text);
    QCOMPARE(EntfernungsText(s), text);
}

void SpielregelnTest::distanceTextIsTheDistanceRoundedToOneDecimalForEveryReachableSquare() {
    // Differences of 0..9 per axis cover every pair of cells, so every squared distance the game
    // can produce is tried.
    for (int dx = 0; dx <= 9; ++dx) {
        for (int dy = 0; dy <= 9; ++dy) {
            const int s = dx * dx + dy * dy;
            const double d = std::sqrt(double(s));
            // The tenths digit never rounds up to 10, so whole part and tenths agree with rounding d itself.
            const long tenths = std::lround(d * 10);
            // Builds the text from whole tenths: s = 8 gives d = 2.828, tenths 28, and "2" + "." +
            // "8".
            const QString expected = QString::number(tenths / 10) + '.' + QString::number(tenths % 10);
            QCOMPARE(EntfernungsText(s), expected);
            // The same value also has to match Qt's fixed one-decimal form, tying both ways of
            // writing it together.
            QCOMPARE(EntfernungsText(s), QString::number(d, 'f', 1));
        }
    }
}

void SpielregelnTest::reportComposition_data() {
    QTest::addColumn<int>("versuch");
    QTest::addColumn<Feld>("pressed");
    // Flags are true for mice still hidden; only those get a distance entry in the report.
    QTest::addColumn<QList<bool>>("hidden");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QList<Feld>>("mice");
    const QList<Feld> mice{Feld{6, 9}, Feld{4, 2}, Feld{1, 1}, Feld{10, 10}};
    // This row uses its own mouse list: from (4,7), (6,9) is 2.8, (4,2) is 5.0, (1,1) is 6.7; the
    // second mouse, flagged found, is skipped.
    QTest::newRow("the worked example: mouse 2 found")
        << 3 << Feld{4, 7} << QList<bool>{true, false, true, true}
        << "Versuch Nr.3 - selektiertes Feld = 4,7 - Enfernung zu  Maus1=2.8   Maus3=5.0   Maus4=6.7"
        << QList<Feld>{Feld{6, 9}, Feld{5, 5}, Feld{4, 2}, Feld{1, 1}};
    QTest::newRow("all hidden") << 1 << Feld{1, 1} << QList<bool>{true, true, true, true}
                                << "Versuch Nr.1 - selektiertes Feld = 1,1 - Enfernung zu  Maus1=9.4   "
                                   "Maus2=3.2   Maus3=0.0   Maus4=12.7"
                                << mice;
    // From (10,1), mouse 1 is sqrt(16+64)=8.9 and mouse 2 sqrt(36+1)=6.1; with mice 3 and 4 found,
    // the expected text keeps two trailing spaces after the last entry.
    QTest::newRow("mouse 4 found ends with two spaces")
        << 12 << Feld{10, 1} << QList<bool>{true, true, false, false}
        << "Versuch Nr.12 - selektiertes Feld = 10,1 - Enfernung zu  Maus1=8.9   Maus2=6.1  " << mice;
    QTest::newRow("only mouse 4 hidden")
        << 7 << Feld{10, 7} << QList<bool>{false, false, false, true}
        << "Versuch Nr.7 - selektiertes Feld = 10,7 - Enfernung zu  Maus4=3.0" << mice;
}

void SpielregelnTest::reportComposition() {
    QFETCH(int, versuch);
    QFETCH(Feld, pressed);
    QFETCH(QList<bool>, hidden);
    QFETCH(QString, report);
    QFETCH(QList<Feld>, mice);
    // The row's lists are read at indices 0..3, so every row must carry exactly four mice and four
    // flags.
    QCOMPARE(EntfernungsBericht(versuch, pressed, {mice[0], mice[1], mice[2], mice[3]},
                                {hidden[0], hidden[1], hidden[2], hidden[3]}),
             report);
}

void SpielregelnTest::gameTextsAsTheyStand() {
    QCOMPARE(GefundenText(3), QStringLiteral("Du hast Maus Nr.3 gefunden !"));
    QCOMPARE(BereitsGefundenText(4), QStringLiteral("Du hast Maus Nr.4 bereits gefunden !"));
    // The loss text ends in a carriage return, and the comparison keeps it.
    QCOMPARE(VerlorenText(10), QStringLiteral("Über 10 Versuche - was soll das !\r"));
    QCOMPARE(
        GewonnenText(7),
        QStringLiteral(
            "Gratulation - Sie haben alle Mäuse nach 7 Versuchen gefunden - neues Spiel, neues Glück ?"));
    QCOMPARE(KeinSpielText,
             QStringLiteral("Drücken Sie bitte die Taste \"Neues Spiel\" um das Spiel zu starten !"));
}

void SpielregelnTest::spokenTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("expected");
    // spoken is kept as a function, not a string, so its text is made only after the row's
    // language has been installed.
    struct Row {
        const char* name;
        std::function<QString()> spoken;
        const char* de;
        const char* en;
    };
    const Row rows[] = {
        {"report", berichtDreierMaeuse,
         "Versuch 3: Spalte 4, Zeile 7. Entfernung zu Maus 1: 2,8; Maus 3: 6,7; Maus 4: 6,7.",
         "Try 3: Column 4, row 7. Distance to mouse 1: 2.8; mouse 3: 6.7; mouse 4: 6.7."},
        {"report of one mouse at distance 0", berichtEinerMaus,
         "Versuch 12: Spalte 10, Zeile 10. Entfernung zu Maus 4: 0,0.",
         "Try 12: Column 10, row 10. Distance to mouse 4: 0.0."},
        {"cell", feldFuenfFuenf, "Spalte 5, Zeile 5", "Column 5, row 5"},
        {"found, 3 left", [] { return GesprochenGefunden(2, 3); },
         "Du hast Maus 2 gefunden! Noch 3 versteckt.", "You found mouse 2! 3 more are hiding."},
        {"found, 1 left", [] { return GesprochenGefunden(4, 1); },
         "Du hast Maus 4 gefunden! Noch 1 versteckt.", "You found mouse 4! 1 more is hiding."},
        {"found the last", [] { return GesprochenGefunden(1, 0); }, "Du hast Maus 1 gefunden!",
         "You found mouse 1!"},
        {"found before", [] { return GesprochenBereitsGefunden(4, Spielende::keins); },
         "Du hast Maus 4 bereits gefunden!", "You already found mouse 4!"},
        {"found before, after a win", [] { return GesprochenBereitsGefunden(4, Spielende::gewonnen); },
         "Das Spiel ist aus: hier hast du Maus 4 gefunden. Alt+N beginnt ein neues Spiel.",
         "The game is over: you found mouse 4 here. Alt+N starts a new game."},
        {"a mouse's picture after a loss", [] { return GesprochenBereitsGefunden(3, Spielende::verloren); },
         "Das Spiel ist aus: hier hatte sich Maus 3 versteckt. Alt+N beginnt ein neues Spiel.",
         "The game is over: mouse 3 was hiding here. Alt+N starts a new game."},
        {"won in 7", [] { return GesprochenGewonnen(7); },
         "Gewonnen! Sie haben alle Mäuse nach 7 Versuchen gefunden. Neues Spiel, neues Glück?",
         "You won! You found all the mice in 7 tries. Fancy another game?"},
        {"won in 1", [] { return GesprochenGewonnen(1); },
         "Gewonnen! Sie haben alle Mäuse nach 1 Versuchen gefunden. Neues Spiel, neues Glück?",
         "You won! You found all the mice in 1 try. Fancy another game?"},
        {"lost", [] { return GesprochenVerloren(12); }, "Verloren: über 12 Versuche. Was soll das!",
         "Lost: more than 12 tries. Oh, come on!"},
        {"new game", [] { return GesprochenNeuesSpiel(15); },
         "Neues Spiel mit 15 Versuchen: finde die vier versteckten Mäuse.",
         "New game of 15 tries: find the four hiding mice."},
        {"target marker", [] { return GesprochenSchonVersucht(Spielende::keins); }, "schon versucht",
         "already tried"},
        {"target marker after a loss", [] { return GesprochenSchonVersucht(Spielende::verloren); },
         "schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.",
         "already tried. The game is over, Alt+N starts a new game."},
        {"no game yet", [] { return GesprochenKeinSpiel(Spielende::keins); },
         "Drücken Sie bitte die Taste \"Neues Spiel\" um das Spiel zu starten !",
         "Please press the \"New Game\" button to start the game!"},
        {"no game, after one", [] { return GesprochenKeinSpiel(Spielende::verloren); },
         "Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!",
         "The game is over. Please press the New Game button to start a new one!"},
        {"state: before the first game", [] { return stand(false, Spielende::keins, 0, 0, 10); },
         "Kein Spiel läuft; das nächste hat 10 Versuche", "No game running; the next one has 10 tries"},
        {"state: running", [] { return stand(true, Spielende::keins, 12, 3, 12); },
         "Spiel mit 12 Versuchen, 3 davon gemacht", "Game of 12 tries, 3 of them used"},
        {"state: running, one made", [] { return stand(true, Spielende::keins, 10, 1, 10); },
         "Spiel mit 10 Versuchen, 1 davon gemacht", "Game of 10 tries, 1 of them used"},
        // During the loss the try past the limit is counted: the game is told as lost, not as 11 of 10.
        {"state: lost, during its end", [] { return stand(true, Spielende::verloren, 10, 11, 10); },
         "Spiel mit 10 Versuchen verloren; das nächste hat 10 Versuche",
         "Game of 10 tries lost; the next one has 10 tries"},
        {"state: won, another limit chosen", [] { return stand(false, Spielende::gewonnen, 10, 7, 15); },
         "Spiel gewonnen nach 7 Versuchen; das nächste hat 15 Versuche",
         "Game won in 7 tries; the next one has 15 tries"},
        {"state: won in 1", [] { return stand(false, Spielende::gewonnen, 12, 1, 12); },
         "Spiel gewonnen nach 1 Versuchen; das nächste hat 12 Versuche",
         "Game won in 1 try; the next one has 12 tries"},
    };
    for (const Row& row : rows) {
        for (const char* language : {"de", "en"}) {
            // The translation is installed for the body of this iteration; row.spoken() below runs
            // while it holds, and the destructor restores German before the next language.
            const Sprache sprache{QString::fromLatin1(language)};
            QTest::addRow("%s, %s", row.name, language)
                << QString::fromLatin1(language) << row.spoken()
                << QString::fromUtf8(language == QLatin1String("de") ? row.de : row.en);
        }
    }
}

void SpielregelnTest::spokenTexts() {
    // The language column is not fetched here; it only keeps the row's language in the table.
    QFETCH(QString, spoken);
    QFETCH(QString, expected);
    QCOMPARE(spoken, expected);
}

void SpielregelnTest::spokenDistanceUsesTheLanguagesDecimalSeparator() {
    // Every reachable distance: the written figures, with the language's separator in place of the point.
    for (int s = 0; s <= 162; ++s) {
        const QString shown = EntfernungsText(s);
        QCOMPARE(GesprocheneEntfernung(s, QLocale(QLocale::German)), QString(shown).replace('.', ','));
        QCOMPARE(GesprocheneEntfernung(s, QLocale(QLocale::English)), shown);
    }
    // The language is that of the translation installed.
    QCOMPARE(SprachLocale().decimalPoint(), QStringLiteral(","));
    // Stays installed until the function returns; the decimal point must follow it to ".".
    const Sprache english{QStringLiteral("en")};
    QCOMPARE(SprachLocale().decimalPoint(), QStringLiteral("."));
    // The one-argument form takes its locale from the installed translation, so it now gives the
    // English point.
    QCOMPARE(GesprocheneEntfernung(2), QStringLiteral("1.4"));
}

void SpielregelnTest::spokenTextsCarryNoFigureOfTheScreensFormat() {
    // What a voice reads badly: "Nr.1", "no.1", "Maus1=2.8", and a decimal written the other language's way.
    // Every cell pressed, in both languages.
    for (const char* language : {"de", "en"}) {
        const Sprache sprache{QString::fromLatin1(language)};
        // German bans the screen's "Nr." and a point between digits; English bans "no." and a
        // comma between digits; "=" is banned in both.
        const QRegularExpression screenFormat(language == QLatin1String("de")
                                                  ? QStringLiteral(R"(Nr\.|=|\d\.\d)")
                                                  : QStringLiteral(R"(no\.|=|\d,\d)"));
        for (int x = 1; x <= 10; ++x) {
            for (int y = 1; y <= 10; ++y) {
                // The try number x + y only varies the count; all four mice are hidden, so every
                // report names four distances.
                const QString spoken = GesprochenerBericht(x + y, {x, y}, Mice, {true, true, true, true});
                QVERIFY2(!spoken.contains(screenFormat), qPrintable(spoken));
                // The cell has to stand as its own clause after "Versuch n: " or "Try n: " and
                // before the distances.
                QVERIFY2(spoken.contains(QStringLiteral(": ") + FeldName({x, y}) + QStringLiteral(". ")),
                         qPrintable(spoken));
            }
        }
    }
}

// Runs without a GUI; the translations are installed on the plain core application instance.
QTEST_GUILESS_MAIN(SpielregelnTest)
#include "tst_spielregeln.moc"
