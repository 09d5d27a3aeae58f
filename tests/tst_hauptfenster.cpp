// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at start and New Game: layout, state transitions, button states, the hiding of the mice,
// held-back input, "&Ende" and closing. Driven through the window's own pixel positions.
#include "GameFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Each slot below builds its own GameFixture first and drives the main window through it: clicks,
// the fixture's clock, its recorded sounds and the status text.
class HauptfensterTest : public QObject {
    Q_OBJECT
private slots:
    void startWindowMatchesItsLayout();
    void axisLabelsStandBesideTheirCells_data();
    void axisLabelsStandBesideTheirCells();
    void hitTestingFollowsTheStacking();
    void firstNewGameHidesTheMiceAndChoosesTen();
    void newGameKeepsAChosenLimit();
    void newGameDuringAGameStartsAFreshOne();
    void miceSharingACellShareAPicturePosition();
    void hidingIsUniformAndIndependent();
    void hidingIsSeededAfreshFromTheClock();
    void inputDuringNewGameWaitsUntilItHasFinished();
    void windowKeepsRepaintingDuringNewGame();
    void endePlaysItsCueThenCloses();
    void closeDuringNewGameEndsAfterTheHandler();
};

// Checks the window as it first appears: its title, a fixed size, the caption buttons, the status
// text, the focus, then every control's geometry in window pixels, each button's caption and look,
// and the game's start state.
void HauptfensterTest::startWindowMatchesItsLayout() {
    GameFixture f;
    TForm1& w = *f.form;
    QCOMPARE(w.windowTitle(), QStringLiteral(" Pirkolo - Version 1.0"));
    QCOMPARE(w.size(), QSize(553, 404));
    // Equal minimum and maximum sizes keep the window from being resized; together with the
    // missing maximize hint this holds it at 553 x 404.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // At start the banner is preceded by a space; after New Game the status is the banner alone
    // (see firstNewGameHidesTheMiceAndChoosesTen).
    QCOMPARE(f.status(), QLatin1Char(' ') + BannerText);
    QCOMPARE(QApplication::focusWidget(), w.BitBtn1);

    // Rectangles are in the form's coordinates. Image2 (y 120, 105 high) ends at row 224, where
    // Bevel1 and Image4 begin, so the pictures meet without a gap; BitBtn9 has the board's left
    // edge 152 and its width 249.
    const std::pair<QWidget*, QRect> controls[] = {
        {w.Image4, {0, 224, 553, 161}},     {w.Image1, {0, 0, 553, 121}},
        {w.Image2, {0, 120, 553, 105}},     {w.Bevel1, {0, 224, 553, 17}},
        {w.Image3, {152, 80, 249, 230}},    {w.Maus1Image, {227, 149, 25, 25}},
        {w.Maus2Image, {227, 195, 25, 25}}, {w.Maus3Image, {302, 149, 25, 25}},
        {w.Maus4Image, {302, 195, 25, 25}}, {w.ZielImage, {128, 312, 25, 25}},
        {w.StatusBar1, {0, 385, 553, 19}},  {w.BitBtn1, {16, 240, 105, 25}},
        {w.BitBtn2, {16, 272, 105, 25}},    {w.BitBtn3, {16, 304, 105, 25}},
        {w.BitBtn4, {16, 336, 105, 25}},    {w.BitBtn5, {432, 240, 103, 25}},
        {w.BitBtn6, {432, 272, 103, 25}},   {w.BitBtn7, {432, 304, 103, 25}},
        {w.BitBtn8, {432, 336, 103, 25}},   {w.BitBtn9, {152, 336, 249, 25}},
    };
    for (const auto& [control, rect] : controls)
        QCOMPARE(control->geometry(), rect);
    // Before any game all four mouse pictures are shown and the target marker is hidden.
    QCOMPARE(f.shownMice(), (std::array<bool, 4>{true, true, true, true}));
    QVERIFY(!w.ZielImage->isVisible());

    const std::pair<TBitBtn*, QString> captions[] = {
        {w.BitBtn1, "&Neues Spiel"},
        {w.BitBtn2, "1&0 Versuche"},
        {w.BitBtn3, "1&2 Versuche"},
        {w.BitBtn4, "1&5 Versuche"},
        {w.BitBtn5, "&Basic Code"},
        {w.BitBtn6, "&Anleitung"},
        {w.BitBtn7, "&Info Software"},
        {w.BitBtn8, "&Ende"},
        {w.BitBtn9, "&Hier geht es zu den gigantischen CD-ROM's"},
    };
    for (const auto& [button, caption] : captions) {
        QCOMPARE(button->text(), caption);
        QVERIFY(button->isEnabled());
        // A margin of 5 places each glyph 5 pixels from the button's left edge.
        QCOMPARE(button->margin(), 5);
        // 32 x 16 is a strip of two 16 x 16 halves.
        QCOMPARE(button->glyph().size(), QSize(32, 16));
    }
    // The spacing between glyph and caption is 9 on BitBtn2 and 10 on BitBtn1.
    QCOMPARE(w.BitBtn2->spacing(), 9);
    QCOMPARE(w.BitBtn1->spacing(), 10);
    // No try limit is chosen and no game runs until New Game is pressed.
    QCOMPARE(MaxVersuche, 0);
    QVERIFY(!SpielLaeuft);
}

// The bottom row of labels stands at y 314 and the left column at x 134; each pair of rows is one
// of the board's even-numbered cells on that axis.
void HauptfensterTest::axisLabelsStandBesideTheirCells_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label5") << "Label5" << QPoint(182, 314) << "02";
    QTest::newRow("Label7") << "Label7" << QPoint(232, 314) << "04";
    QTest::newRow("Label3") << "Label3" << QPoint(282, 314) << "06";
    QTest::newRow("Label2") << "Label2" << QPoint(332, 314) << "08";
    QTest::newRow("Label6") << "Label6" << QPoint(381, 314) << "10";
    QTest::newRow("Label1") << "Label1" << QPoint(134, 266) << "02";
    QTest::newRow("Label4") << "Label4" << QPoint(134, 221) << "04";
    QTest::newRow("Label8") << "Label8" << QPoint(134, 175) << "06";
    QTest::newRow("Label9") << "Label9" << QPoint(134, 128) << "08";
    QTest::newRow("Label10") << "Label10" << QPoint(134, 84) << "10";
}

void HauptfensterTest::axisLabelsStandBesideTheirCells() {
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    GameFixture f;
    auto* label = f.form->findChild<QLabel*>(name);
    QVERIFY(label);
    // Every label is 14 x 16 at its point and must not touch the board (152..400 by 80..309).
    // Label5 spans rows 314..329, below the board's last row 309; Label1 spans x 134..147, left of
    // x 152.
    QCOMPARE(label->geometry(), QRect(at, QSize(14, 16)));
    QCOMPARE(label->text(), text);
    QVERIFY(!label->geometry().intersects(f.form->Image3->geometry()));
}

// Asks the form which child is at a point, so the stacking order and visibility decide the answer,
// not the geometry alone.
void HauptfensterTest::hitTestingFollowsTheStacking() {
    GameFixture f;
    TForm1& w = *f.form;
    // A shown mouse takes its whole 25 x 25 square, the gap and the two rows over the tile below included.
    QCOMPARE(w.childAt(227, 149), w.Maus1Image);
    QCOMPARE(w.childAt(251, 160), w.Maus1Image); // the 1-pixel gap at its right
    QCOMPARE(w.childAt(240, 173), w.Maus1Image); // the top rows of the tile below
    // Row 174 is the first below Maus1Image (149 + 25 = 174), so the board takes the point.
    QCOMPARE(w.childAt(240, 174), w.Image3);
    QCOMPARE(w.childAt(160, 90), w.Image3);
    // The board shows a cross cursor, a mouse picture lying over it the arrow.
    QCOMPARE(w.Image3->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(w.Maus1Image->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w.childAt(300, 348), w.BitBtn9); // buttons lie above the pictures
    // Point (20, 395) lies inside StatusBar1 (rows 385..403); childAt returns the bar's inner
    // widget, hence the parent check.
    QCOMPARE(w.childAt(20, 395)->parentWidget(), w.StatusBar1);
    w.Maus1Image->hide(); // a hidden picture takes nothing
    QCOMPARE(w.childAt(240, 160), w.Image3);
}

// The first New Game, with no limit chosen before it.
void HauptfensterTest::firstNewGameHidesTheMiceAndChoosesTen() {
    GameFixture f;
    TForm1& w = *f.form;
    f.click(w.BitBtn1);
    // A single sound, the click cue, started at time 0 on the fixture's clock.
    QCOMPARE(f.sound.files(), QStringList{"hotclik.wav"});
    QCOMPARE(f.sound.played[0].at, 0);
    QVERIFY(f.clock.elapsed() >= 302); // the cue's 300 ms and the two 1 ms pauses of the hiding
    QVERIFY(SpielLaeuft);
    // With MaxVersuche at 0, New Game picks 10; only the button of the chosen limit stays enabled.
    QCOMPARE(MaxVersuche, 10);
    QVERIFY(w.BitBtn2->isEnabled());
    QVERIFY(!w.BitBtn3->isEnabled());
    QVERIFY(!w.BitBtn4->isEnabled());
    QCOMPARE(Versuche, 0);
    QCOMPARE(Gefunden, 0);
    QCOMPARE(f.status(), BannerText);
    // All four mice are hidden again, and so is the marker.
    QCOMPARE(f.shownMice(), (std::array<bool, 4>{}));
    QVERIFY(!w.ZielImage->isVisible());
    const std::array<TImage*, 4> pictures{w.Maus1Image, w.Maus2Image, w.Maus3Image, w.Maus4Image};
    // Each mouse lies on a cell from 1 to 10 on both axes, and its picture sits where BildPosition
    // places that cell.
    for (size_t i = 0; i < 4; ++i) {
        QVERIFY(MausFeld[i].X >= 1 && MausFeld[i].X <= 10);
        QVERIFY(MausFeld[i].Y >= 1 && MausFeld[i].Y <= 10);
        const BildOrt ort = BildPosition(MausFeld[i]);
        QCOMPARE(pictures[i]->pos(), QPoint(ort.Left, ort.Top));
    }
}

// A limit set before New Game is kept, and only its button (BitBtn4, 15 tries) stays enabled.
void HauptfensterTest::newGameKeepsAChosenLimit() {
    GameFixture f;
    MaxVersuche = 15;
    f.click(f.form->BitBtn1);
    QCOMPARE(MaxVersuche, 15);
    QVERIFY(!f.form->BitBtn2->isEnabled());
    QVERIFY(!f.form->BitBtn3->isEnabled());
    QVERIFY(f.form->BitBtn4->isEnabled());
}

// A second New Game, pressed in the middle of a game, must reset everything the first game
// changed.
void HauptfensterTest::newGameDuringAGameStartsAFreshOne() {
    GameFixture f;
    TForm1& w = *f.form;
    f.click(w.BitBtn1);
    const auto first = MausFeld;
    // The game as it stands after a few presses: a found mouse, the marker, counts.
    w.Maus2Image->show();
    w.ZielImage->show();
    Versuche = 3;
    Gefunden = 1;
    // Advancing the clock gives the second hiding another seed, so it differs from the first.
    f.clock.advance(1234);
    f.click(w.BitBtn1);
    QVERIFY(MausFeld != first);
    QCOMPARE(Versuche, 0);
    QCOMPARE(Gefunden, 0);
    QCOMPARE(f.shownMice(), (std::array<bool, 4>{}));
    QVERIFY(!w.ZielImage->isVisible());
    // The limit 10, chosen by the first New Game, stays and its button stays enabled.
    QCOMPARE(MaxVersuche, 10);
    QVERIFY(w.BitBtn2->isEnabled());
    QVERIFY(!w.BitBtn3->isEnabled());
}

// Two mice on one cell must be drawn at the same spot.
void HauptfensterTest::miceSharingACellShareAPicturePosition() {
    GameFixture f;
    TForm1& w = *f.form;
    const std::array<TImage*, 4> pictures{w.Maus1Image, w.Maus2Image, w.Maus3Image, w.Maus4Image};
    // About one hiding in sixteen puts two mice on one cell; play new games until one does.
    for (int game = 0; game < 400; ++game) {
        // With 100 cells and four mice, one hiding shares a cell with chance 1 − 0.99 · 0.98 ·
        // 0.97 ≈ 0.059, so 400 games all without a shared cell come about once in e^24.
        f.click(w.BitBtn1);
        for (size_t a = 0; a < 4; ++a) {
            for (size_t b = a + 1; b < 4; ++b) {
                if (MausFeld[a] == MausFeld[b]) {
                    QCOMPARE(pictures[a]->pos(), pictures[b]->pos());
                    // The first shared cell found ends the test.
                    return;
                }
            }
        }
    }
    QFAIL("no two mice shared a cell in 400 games");
}

// Counts where 4000 hidings put each mouse, by axis, and the cells of mouse 1 as pairs.
void HauptfensterTest::hidingIsUniformAndIndependent() {
    GameFixture f;
    constexpr int hidings = 4000;
    // Eight rows of ten: X then Y for each of the four mice.
    std::array<std::array<int, 10>, 8> counts{};
    std::array<int, 100> pairs{}; // X of mouse 1 against Y of mouse 1
    for (int i = 0; i < hidings; ++i) {
        f.clock.advance(37); // every hiding at another time of day
        f.form->VersteckMaus();
        for (size_t m = 0; m < 4; ++m) {
            // Cells run from 1 to 10, so subtracting 1 gives a bin from 0 to 9; row 2m holds mouse
            // m's X, row 2m + 1 its Y.
            ++counts[2 * m][size_t(MausFeld[m].X - 1)];
            ++counts[2 * m + 1][size_t(MausFeld[m].Y - 1)];
        }
        // One bin per cell, e.g. X 3, Y 7 gives (3 − 1) · 10 + 6 = 26.
        ++pairs[size_t((MausFeld[0].X - 1) * 10 + MausFeld[0].Y - 1)];
    }
    // Chi-square against the uniform distribution; the bounds are the 0.1 % quantiles (9 and 99 degrees).
    for (const auto& draw : counts) {
        // Each bin expects 400 hidings; a bin of 430 adds 30² / 400 = 2.25.
        double chi = 0;
        for (int c : draw)
            chi += (c - hidings / 10.0) * (c - hidings / 10.0) / (hidings / 10.0);
        QVERIFY2(chi < 27.9, qPrintable(QString::number(chi)));
    }
    // The 100 cell bins expect 40 each.
    double chi = 0;
    for (int c : pairs)
        chi += (c - hidings / 100.0) * (c - hidings / 100.0) / (hidings / 100.0);
    QVERIFY2(chi < 149.0, qPrintable(QString::number(chi)));
}

// Two fixtures that start at the same time of day must hide alike; a later hiding in the same
// fixture must not.
void HauptfensterTest::hidingIsSeededAfreshFromTheClock() {
    std::array<Feld, 4> first, second, third;
    {
        GameFixture f; // the same time of day twice gives the same hiding: the seed is the clock
        f.form->VersteckMaus();
        first = MausFeld;
    }
    {
        GameFixture f;
        f.form->VersteckMaus();
        second = MausFeld;
        f.form->VersteckMaus(); // two milliseconds later: a new seed, a new hiding
        third = MausFeld;
    }
    // Equal hidings in fresh fixtures show that the seed comes from the clock, not from state kept
    // between hidings.
    QCOMPARE(first, second);
    QVERIFY(third != second);
}

// A click made while New Game waits for its cue must be held back until the handler has returned.
void HauptfensterTest::inputDuringNewGameWaitsUntilItHasFinished() {
    GameFixture f;
    TForm1& w = *f.form;
    bool runningWhenEndeWasPressed = true;
    // The fixture's clock runs the callback 100 ms in, inside New Game's 300 ms cue.
    f.clock.after(100, [&] { f.click(w.BitBtn8); }); // "&Ende" pressed during the cue's pause
    f.clock.after(150, [&] { runningWhenEndeWasPressed = SpielLaeuft; });
    f.click(w.BitBtn1);
    f.settle();
    QVERIFY(!runningWhenEndeWasPressed); // New Game was still under way at 150 ms
    // The held click reached "&Ende" only once New Game had returned, with its game standing.
    QCOMPARE(f.sound.files(), (QStringList{"hotclik.wav", "exit.wav"}));
    // The exit cue starts only after New Game's full wait of 302 ms.
    QVERIFY(f.sound.played[1].at >= 302);
    QVERIFY(SpielLaeuft);
}

// Paint events must still be handled while New Game waits.
void HauptfensterTest::windowKeepsRepaintingDuringNewGame() {
    GameFixture f;
    TForm1& w = *f.form;
    // Counts paint events reaching the status bar; returning false lets each event through to the
    // widget.
    struct PaintSpy : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } spy;
    w.StatusBar1->installEventFilter(&spy);
    int paintsDuringWait = 0;
    // A repaint is asked for at 10 ms and the count is read at 200 ms, both inside the cue's wait.
    f.clock.after(10, [&] { w.StatusBar1->update(); });
    f.clock.after(200, [&] { paintsDuringWait = spy.paints; });
    f.click(w.BitBtn1);
    QVERIFY(paintsDuringWait > 0);
}

// "&Ende" plays its exit cue with the window still open and closes it after 1500 ms.
void HauptfensterTest::endePlaysItsCueThenCloses() {
    GameFixture f;
    f.click(f.form->BitBtn1);
    const int64_t start = f.clock.elapsed();
    bool openDuringCue = false;
    // At 1400 ms the cue is still playing, so the window must still be shown.
    f.clock.after(1400, [&] { openDuringCue = f.form->isVisible(); });
    f.click(f.form->BitBtn8);
    QCOMPARE(f.sound.files().last(), QStringLiteral("exit.wav"));
    QVERIFY(openDuringCue);
    QCOMPARE(f.clock.elapsed() - start, 1500);
    QVERIFY(!f.form->isVisible());
}

// A close request during New Game may end the program only after the New Game handler has run to
// its end.
void HauptfensterTest::closeDuringNewGameEndsAfterTheHandler() {
    GameFixture f;
    bool runningWhenClosed = true;
    // Posting the click with a zero timer makes it run inside QApplication::exec, so the close at
    // 100 ms reaches a running event loop.
    QTimer::singleShot(0, [&] {
        f.clock.after(100, [&] {
            runningWhenClosed = SpielLaeuft;
            f.form->close();
        });
        f.click(f.form->BitBtn1);
    });
    // exec returns 0 once the window has closed; the checks after it see the state at the
    // program's end.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!runningWhenClosed);
    QVERIFY(SpielLaeuft); // New Game ran to its end before the program ended
    QVERIFY(f.clock.elapsed() >= 302);
}

QTEST_MAIN(HauptfensterTest)
#include "tst_hauptfenster.moc"
