// The board's geometry, the distance texts and the report: pure arithmetic, checked against its tables.
#include "Spielregeln.h"

#include <QTest>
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

QTEST_APPLESS_MAIN(SpielregelnTest)
#include "tst_spielregeln.moc"
