// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the game's geometry rests on, pixel by pixel: the board's tile grid, and the mouse and target
// tiles, as they are compiled into the program.
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

// qRgb gives full alpha, so these equal pixel() of an RGB32 image.
constexpr QRgb White = qRgb(255, 255, 255), Silver = qRgb(192, 192, 192), Grey = qRgb(128, 128, 128);

// The colour of pixel (col, row) of a raised tile, from the tile table.
QRgb tilePixel(int col, int row) {
    // A raised 24 by 22 tile: white top and left edges, grey right and bottom edges two pixels
    // deep, and a silver face at columns 2..21, rows 2..19.
    if (row == 0)
        return White;
    if (row == 1)
        return col < 23 ? White : Grey;
    if (row <= 19)
        return col < 2 ? White : col < 22 ? Silver : Grey;
    if (row == 20)
        return col < 2 ? White : Grey;
    return col < 1 ? White : Grey;
}

bool onFrame(int col, int row) {
    // The frame is exactly the pixels outside that 20 by 18 face.
    return row < 2 || row > 19 || col < 2 || col > 21;
}

QImage picture(const char* name) {
    // The conversion makes pixel() return opaque 0xffRRGGBB values that compare directly with the
    // constants above.
    return QImage(QStringLiteral(":/pictures/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class BilderTest : public QObject {
    Q_OBJECT
private slots:
    void boardIsTenByTenRaisedTilesWithSilverGaps();
    void mouseTileKeepsTheTileFrameAndItsPalette();
    void targetTileHasAWholeRedFace();
};

void BilderTest::boardIsTenByTenRaisedTilesWithSilverGaps() {
    const QImage board = picture("board.png");
    QCOMPARE(board.size(), QSize(249, 229));
    // Ten 24-pixel tiles with a one-pixel gap after each but the last: 10*24+9 = 249 wide, and
    // 10*22+9 = 229 high, so gaps fall at 24, 49, ... and 22, 45, ....
    const QSet<int> gapColumns{24, 49, 74, 99, 124, 149, 174, 199, 224};
    const QSet<int> gapRows{22, 45, 68, 91, 114, 137, 160, 183, 206};
    for (int y = 0; y < 229; ++y) {
        for (int x = 0; x < 249; ++x) {
            const QRgb expected =
                gapColumns.contains(x) || gapRows.contains(y) ? Silver : tilePixel(x % 25, y % 23);
            if (board.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("board pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void BilderTest::mouseTileKeepsTheTileFrameAndItsPalette() {
    const QImage mouse = picture("maus.png");
    QCOMPARE(mouse.size(), QSize(24, 22));
    const QSet<QRgb> palette{White,
                             Silver,
                             Grey,
                             qRgb(82, 82, 66),
                             qRgb(115, 115, 90),
                             qRgb(140, 140, 115),
                             qRgb(173, 173, 140),
                             qRgb(206, 206, 173),
                             qRgb(148, 57, 24),
                             qRgb(189, 115, 74),
                             qRgb(0, 0, 0)};
    int drawn = 0;
    for (int row = 0; row < 22; ++row) {
        for (int col = 0; col < 24; ++col) {
            const QRgb c = mouse.pixel(col, row);
            // Frame pixels must match the tile exactly; face pixels need only come from the
            // palette.
            if (onFrame(col, row))
                QCOMPARE(c, tilePixel(col, row));
            QVERIFY2(palette.contains(c), qPrintable(QStringLiteral("colour at %1,%2").arg(col).arg(row)));
            drawn += c != Silver;
        }
    }
    // The frame has 528-360 = 168 pixels and no silver, so all of them count. The bound 228
    // therefore needs at least 61 non-silver face pixels.
    QVERIFY(drawn > 24 * 22 - 20 * 18 + 60); // a mouse stands on the face, not just the frame
}

void BilderTest::targetTileHasAWholeRedFace() {
    const QImage target = picture("ziel.png");
    QCOMPARE(target.size(), QSize(24, 22));
    for (int row = 0; row < 22; ++row)
        for (int col = 0; col < 24; ++col)
            QCOMPARE(target.pixel(col, row), onFrame(col, row) ? tilePixel(col, row) : qRgb(255, 0, 0));
}

// The pictures are only loaded and compared, so the test runs without an application object.
QTEST_APPLESS_MAIN(BilderTest)
#include "tst_bilder.moc"
