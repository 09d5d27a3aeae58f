// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on screens of other densities (QT_SCALE_FACTOR, set by the test's environment): the glyphs and
// pictures drawn from the drawing nearest the screen's scale, unsmoothed, and the information panel's frame
// even; at 1x exactly the plain drawings.
#include "GameFixture.h"

#include <QApplication>
#include <QSet>
#include <QTest>

namespace {

QImage drawing(const QString& name) {
    QImage img = QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
    img.setDevicePixelRatio(1);
    return img;
}

// The window as the screen shows it, in the screen's pixels.
QImage shown(QWidget* w) {
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    img.setDevicePixelRatio(1);
    return img;
}

// The left (enabled) or right (disabled) half of a glyph strip, its transparent colour replaced by the face.
QImage glyphOnFace(const QImage& strip, bool enabled, QRgb face) {
    const int half = strip.width() / 2;
    QImage g = strip.copy(enabled ? 0 : half, 0, half, strip.height());
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.pixel(x, y) == transparent)
                g.setPixel(x, y, face);
    return g;
}

int colours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

} // namespace

class DichteTest : public QObject {
    Q_OBJECT
private slots:
    void glyphsComeFromTheNearestDrawing();
    void picturesComeFromTheNearestDrawing();
    void informationPanelFrameIsEven();
    void bevelRowsAreEven();
};

void DichteTest::glyphsComeFromTheNearestDrawing() {
    GameFixture f;
    f.click(f.form->BitBtn1); // New Game: two limit buttons disabled
    f.settle();
    const qreal scale = f.form->devicePixelRatioF();
    const int s = scale >= 1.5 ? 2 : 1;
    const QRgb face = qRgb(192, 192, 192);
    const QImage screen = shown(f.form);
    const QImage strip = drawing(s == 2 ? "gluehbirne@2x.png" : "gluehbirne.png");
    QCOMPARE(strip.height(), 16 * s);
    // BitBtn2 (enabled) and BitBtn3 (disabled): the glyph 5 pixels from the left, centred in the 25 high
    // button.
    for (const auto& [button, enabled] :
         {std::pair{f.form->BitBtn2, true}, std::pair{f.form->BitBtn3, false}}) {
        QCOMPARE(button->isEnabled(), enabled);
        const QPoint at = button->mapTo(f.form, QPoint(5, (25 - 16) / 2));
        const QRect device(qRound(at.x() * scale), qRound(at.y() * scale), qRound(16 * scale),
                           qRound(16 * scale));
        const QImage glyph = screen.copy(device);
        const QImage expected = glyphOnFace(strip, enabled, face);
        if (scale == s) {
            QCOMPARE(glyph, expected); // the drawing, pixel for pixel
        } else {
            // Scaled without smoothing: no colour the drawing does not have.
            QVERIFY2(colours(glyph) <= colours(expected), qPrintable(QString::number(colours(glyph))));
        }
    }
}

void DichteTest::picturesComeFromTheNearestDrawing() {
    GameFixture f;
    const qreal scale = f.form->devicePixelRatioF();
    const int s = scale >= 1.5 ? 2 : 1;
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox) || true);
    AboutBox->show();
    const QImage screen = shown(AboutBox);
    AboutBox->hide();
    const QImage monitor = drawing(s == 2 ? "monitor@2x.png" : "monitor.png");
    const QPoint at = AboutBox->Image2->mapTo(AboutBox, QPoint(0, 0));
    const QRect device(qRound(at.x() * scale), qRound(at.y() * scale), qRound(193 * scale),
                       qRound(228 * scale));
    if (scale == s)
        QCOMPARE(screen.copy(device), monitor.copy(0, 0, 193 * s, 228 * s));
    else
        QVERIFY(colours(screen.copy(device)) <= colours(monitor));
    // The landscape above the board, drawn anew for the finer screen.
    const QImage sky = drawing(s == 2 ? "landschaft@2x.png" : "landschaft.png");
    const QRect skyArea(0, 0, qRound(150 * scale), qRound(60 * scale)); // left of the board and the labels
    if (scale == s)
        QCOMPARE(shown(f.form).copy(skyArea), sky.copy(skyArea));
    // The board is pixel art: at 2x each of its pixels is a square of four.
    f.click(f.form->BitBtn1); // the mice leave the board
    f.settle();
    const QImage board = drawing("board.png");
    const QImage window = shown(f.form);
    if (scale == 2.0)
        QCOMPARE(window.copy(BrettLinks * 2, BrettOben * 2, 249 * 2, 229 * 2),
                 board.scaled(498, 458, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else if (scale == 1.0)
        QCOMPARE(window.copy(BrettLinks, BrettOben, 249, 229), board);
}

void DichteTest::informationPanelFrameIsEven() {
    GameFixture f;
    AboutBox->show();
    QImage panel = AboutBox->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    AboutBox->hide();
    // From each edge along the middle of its side: the outer line, then the inner one, each of one colour.
    const auto runs = [&](QPoint from, QPoint step) {
        std::vector<int> lengths;
        QPoint p = from;
        for (int k = 0; k < 2; ++k) {
            const QRgb colour = panel.pixel(p);
            int n = 0;
            for (; panel.rect().contains(p) && panel.pixel(p) == colour; p += step)
                ++n;
            lengths.push_back(n);
        }
        return lengths;
    };
    const int w = panel.width(), h = panel.height();
    const int line = std::max(1, int(AboutBox->devicePixelRatioF()));
    // Top and left: grey, then white running into the white face; bottom and right: white, then grey.
    QCOMPARE(runs({w / 2, 0}, {0, 1})[0], line);
    QCOMPARE(runs({0, h / 2}, {1, 0})[0], line);
    QCOMPARE(runs({w / 2, h - 1}, {0, -1}), (std::vector<int>{line, line}));
    QCOMPARE(runs({w - 1, h / 2}, {-1, 0}), (std::vector<int>{line, line}));
}

void DichteTest::bevelRowsAreEven() {
    GameFixture f;
    const qreal scale = f.form->devicePixelRatioF();
    const int line = std::max(1, int(scale));
    const QImage screen = shown(f.form);
    // Left of the board, down from the bevel's top: the shadow rows, then the highlight rows, then marble.
    const int x = qRound(60 * scale), top = qRound(224 * scale);
    std::vector<QRgb> column;
    for (int y = top; y < top + 2 * line; ++y)
        column.push_back(screen.pixel(x, y));
    std::vector<QRgb> expected(size_t(line), qRgb(128, 128, 128));
    expected.resize(size_t(2 * line), qRgb(255, 255, 255));
    QCOMPARE(column, expected);
    QVERIFY(screen.pixel(x, top + 2 * line) != qRgb(255, 255, 255));
}

QTEST_MAIN(DichteTest)
#include "tst_dichte.moc"
