// SPDX-License-Identifier: GPL-3.0-or-later
// The board's geometry, the distance texts and the report: pure arithmetic, checked against its tables.
#include "Spielregeln.h"

#include <QTest>

Q_DECLARE_METATYPE(Feld)
#include <cmath>

class SpielregelnTest : public QObject {
    Q_OBJECT
private slots:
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
};

void SpielregelnTest::bildPositionOfNamedCells_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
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
    QTest::newRow("0,0") << 0 << 0 << 1 << 10;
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

void SpielregelnTest::feldAusPunktBandsAcrossTheWholeBoard() {
    // Every pixel of the board against the band table: column c holds x 25(c-1)+1 .. 25c (column 1 from 0,
    // column 10 to 248); row r holds y 231-23r .. 253-23r (row 10 from 0, row 1 to 229).
    auto columnOf = [](int x) {
        for (int c = 1; c <= 10; ++c)
            if ((c == 1 ? 0 : 25 * (c - 1) + 1) <= x && x <= (c == 10 ? 248 : 25 * c))
                return c;
        return 0;
    };
    auto rowOf = [](int y) {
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
    for (int dx = 0; dx <= 9; ++dx) {
        for (int dy = 0; dy <= 9; ++dy) {
            const int s = dx * dx + dy * dy;
            const double d = std::sqrt(double(s));
            // The tenths digit never rounds up to 10, so whole part and tenths agree with rounding d itself.
            const long tenths = std::lround(d * 10);
            const QString expected = QString::number(tenths / 10) + '.' + QString::number(tenths % 10);
            QCOMPARE(EntfernungsText(s), expected);
            QCOMPARE(EntfernungsText(s), QString::number(d, 'f', 1));
        }
    }
}

void SpielregelnTest::reportComposition_data() {
    QTest::addColumn<int>("versuch");
    QTest::addColumn<Feld>("pressed");
    QTest::addColumn<QList<bool>>("hidden");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QList<Feld>>("mice");
    const QList<Feld> mice{Feld{6, 9}, Feld{4, 2}, Feld{1, 1}, Feld{10, 10}};
    QTest::newRow("the worked example: mouse 2 found")
        << 3 << Feld{4, 7} << QList<bool>{true, false, true, true}
        << "Versuch Nr.3 - selektiertes Feld = 4,7 - Enfernung zu  Maus1=2.8   Maus3=5.0   Maus4=6.7"
        << QList<Feld>{Feld{6, 9}, Feld{5, 5}, Feld{4, 2}, Feld{1, 1}};
    QTest::newRow("all hidden") << 1 << Feld{1, 1} << QList<bool>{true, true, true, true}
                                << "Versuch Nr.1 - selektiertes Feld = 1,1 - Enfernung zu  Maus1=9.4   "
                                   "Maus2=3.2   Maus3=0.0   Maus4=12.7"
                                << mice;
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
    QCOMPARE(EntfernungsBericht(versuch, pressed, {mice[0], mice[1], mice[2], mice[3]},
                                {hidden[0], hidden[1], hidden[2], hidden[3]}),
             report);
}

void SpielregelnTest::gameTextsAsTheyStand() {
    QCOMPARE(GefundenText(3), QStringLiteral("Du hast Maus Nr.3 gefunden !"));
    QCOMPARE(BereitsGefundenText(4), QStringLiteral("Du hast Maus Nr.4 bereits gefunden !"));
    QCOMPARE(VerlorenText(10), QStringLiteral("Über 10 Versuche - was soll das !\r"));
    QCOMPARE(
        GewonnenText(7),
        QStringLiteral(
            "Gratulation - Sie haben alle Mäuse nach 7 Versuchen gefunden - neues Spiel, neues Glück ?"));
    QCOMPARE(KeinSpielText,
             QStringLiteral("Drücken Sie bitte die Taste \"Neues Spiel\" um das Spiel zu starten !"));
}

QTEST_APPLESS_MAIN(SpielregelnTest)
#include "tst_spielregeln.moc"
