// SPDX-License-Identifier: GPL-3.0-or-later
// Playing games as a player does: presses at pixel positions of the board, clicks on buttons and pictures,
// with the texts, cues, pictures, marker, counts and button states each one leaves.
#include "GameFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

const std::array<Feld, 4> Mice{Feld{6, 9}, Feld{4, 2}, Feld{1, 1}, Feld{10, 10}};
constexpr std::array<bool, 4> AllShown{true, true, true, true};
constexpr std::array<bool, 4> NoneShown{};

// Cells that hold none of Mice.
const Feld Misses[] = {{2, 2}, {3, 3}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {2, 9},
                       {3, 8}, {4, 7}, {5, 6}, {7, 4}, {8, 3}, {9, 2}, {2, 5}, {5, 2}};

QPoint positionOf(QWidget* w) {
    return w->pos();
}

} // namespace

class SpielTest : public QObject {
    Q_OBJECT
private slots:
    void pressWithoutAGameIsRefused();
    void missPlacesTheMarkerAndReportsTheDistances();
    void foundMouseIsShownAndLeftOutOfTheReport();
    void twoMiceOnOneCellAreFoundByOnePress();
    void pressOnTheMarkerDoesNothing();
    void pressOnTheGapOfAShownMouseGoesToThatMouse();
    void everyButtonAndTheDoubleClickCount();
    void winOnTheSeventhPress();
    void lossAfterAMissPastTheLimit();
    void lossAfterAFindPastTheLimit();
    void limitButtonsSetTheLimitAndFollowTheEnablingRule();
    void limitChosenLastBeforeNewGameHolds();
    void disabledLimitButtonIgnoresItsAccelerator();
    void enabledAcceleratorPressesItsButton();
    void foundMouseClicksRemindWithoutCounting();
    void pressDuringTheCelebrationKeepsTheWinCount();
    void newGameDuringTheFlashesGivesARunningGame();
    void closeDuringTheCelebrationEndsAfterTheHandler();
    void pressesDuringTheCelebrationOpenOneDialogAtATime();
    void heldPressAfterAQuitDoesNotKeepTheProgramAlive();
    void newGameDuringALimitsPauseGetsThatLimit();
};

void SpielTest::pressWithoutAGameIsRefused() {
    GameFixture f;
    const QString before = f.status();
    f.pressCell({5, 5});
    QCOMPARE(f.sound.files(), QStringList{"error.wav"});
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
    QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Information"));
    QCOMPARE(f.dialogs.shown[0].text, KeinSpielText);
    QCOMPARE(f.dialogs.shown[0].buttons, QStringList{"OK"});
    QCOMPARE(f.status(), before);
    QCOMPARE(Versuche, 0);
    QVERIFY(!f.form->ZielImage->isVisible());
    QCOMPARE(f.shownMice(), AllShown);
}

void SpielTest::missPlacesTheMarkerAndReportsTheDistances() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    f.pressCell({5, 5});
    QCOMPARE(f.sound.files(), QStringList{"laser.wav"});
    QVERIFY(f.form->ZielImage->isVisible());
    QCOMPARE(positionOf(f.form->ZielImage), QPoint(252, 195));
    QCOMPARE(Versuche, 1);
    QCOMPARE(f.status(), EntfernungsBericht(1, {5, 5}, Mice, {true, true, true, true}));
    f.pressCell({8, 3}); // the marker moves on
    QCOMPARE(positionOf(f.form->ZielImage), QPoint(327, 241));
    QCOMPARE(f.status(), QStringLiteral("Versuch Nr.2 - selektiertes Feld = 8,3 - Enfernung zu  Maus1=6.3   "
                                        "Maus2=4.1   Maus3=7.3   Maus4=7.3"));
}

void SpielTest::foundMouseIsShownAndLeftOutOfTheReport() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    f.pressCell({5, 5}); // a marker that the find will hide
    f.sound.played.clear();
    QString statusDuringPause;
    f.clock.after(1999, [&] { statusDuringPause = f.status(); });
    const int64_t start = f.clock.elapsed();
    f.pressCell({4, 2});
    QCOMPARE(statusDuringPause, QStringLiteral("Du hast Maus Nr.2 gefunden !"));
    QCOMPARE(f.clock.elapsed() - start, 2000);
    QCOMPARE(f.sound.files(), QStringList{"maus.wav"}); // no "laser"
    QCOMPARE(f.shownMice(), (std::array<bool, 4>{false, true, false, false}));
    QVERIFY(!f.form->ZielImage->isVisible());
    QCOMPARE(Versuche, 2);
    QCOMPARE(Gefunden, 1);
    QCOMPARE(f.status(), QStringLiteral("Versuch Nr.2 - selektiertes Feld = 4,2 - Enfernung zu  Maus1=7.3   "
                                        "Maus3=3.2   Maus4=10.0"));
}

void SpielTest::twoMiceOnOneCellAreFoundByOnePress() {
    GameFixture f;
    f.newGameWithMiceAt({Feld{3, 4}, Feld{8, 8}, Feld{3, 4}, Feld{1, 9}});
    std::array<bool, 4> shownAfterFirst{};
    f.clock.after(1000, [&] { shownAfterFirst = f.shownMice(); });
    const int64_t start = f.clock.elapsed();
    f.pressCell({3, 4});
    QCOMPARE(shownAfterFirst, (std::array<bool, 4>{true, false, false, false})); // the lower number first
    QCOMPARE(f.sound.files(), (QStringList{"maus.wav", "maus.wav"}));
    QCOMPARE(f.sound.played[1].at - f.sound.played[0].at, 2000);
    QCOMPARE(f.clock.elapsed() - start, 4000);
    QCOMPARE(Gefunden, 2);
    QCOMPARE(Versuche, 1);
    QVERIFY(!f.form->ZielImage->isVisible());
    QCOMPARE(f.shownMice(), (std::array<bool, 4>{true, false, true, false}));
}

void SpielTest::pressOnTheMarkerDoesNothing() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    f.pressCell({5, 5});
    const QString report = f.status();
    f.sound.played.clear();
    f.pressCell({5, 5});
    f.pressBoard(25 * 4 + 1, 230 - 23 * 5 + 1); // the marker's top-left pixel
    QCOMPARE(Versuche, 1);
    QCOMPARE(f.status(), report);
    QVERIFY(f.sound.played.empty());
}

void SpielTest::pressOnTheGapOfAShownMouseGoesToThatMouse() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    f.pressCell({4, 2}); // mouse 2 found; its picture stands at 227, 264
    f.sound.played.clear();
    f.clickAt({227 + 24, 264 + 10}); // the 1-pixel gap right of the tile
    QCOMPARE(f.status(), BereitsGefundenText(2));
    f.clickAt({227 + 10, 264 + 23}); // the top rows of the tile below, cell (4,1)
    QCOMPARE(f.status(), BereitsGefundenText(2));
    QCOMPARE(f.sound.files(), (QStringList{"error.wav", "error.wav"}));
    QCOMPARE(Versuche, 1);
    f.clickAt({227 + 10, 264 + 25}); // below the picture: the board, cell (4,1)
    QCOMPARE(Versuche, 2);
}

void SpielTest::everyButtonAndTheDoubleClickCount() {
    GameFixture f;
    // The second press of a double click is a press of its own: without a game, both are refused.
    QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, {}, QPoint(BrettLinks + 60, BrettOben + 200));
    f.settle();
    QCOMPARE(f.sound.files(), (QStringList{"error.wav", "error.wav"}));
    QCOMPARE(f.dialogs.shown.size(), size_t(2));
    f.newGameWithMiceAt(Mice);
    f.pressBoard(130, 130, Qt::RightButton);
    f.pressBoard(160, 60, Qt::MiddleButton);
    QCOMPARE(Versuche, 2);
    QCOMPARE(positionOf(f.form->ZielImage),
             QPoint(BildPosition(FeldAusPunkt(160, 60)).Left, BildPosition(FeldAusPunkt(160, 60)).Top));
}

void SpielTest::winOnTheSeventhPress() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    f.pressCell({4, 2});
    f.pressCell(Misses[0]);
    f.pressCell({10, 10});
    f.pressCell(Misses[1]);
    f.pressCell(Misses[2]);
    f.pressCell({1, 1});
    f.sound.played.clear();
    QString textDuringCelebration;
    bool runningDuringCelebration = false;
    f.clock.after(2000 + 4999, [&] {
        textDuringCelebration = f.status();
        runningDuringCelebration = SpielLaeuft;
    });
    const int64_t start = f.clock.elapsed();
    f.pressCell({6, 9});
    QCOMPARE(textDuringCelebration, GewonnenText(7));
    QVERIFY(runningDuringCelebration);
    QCOMPARE(f.sound.files(), (QStringList{"maus.wav", "hiscore.wav"}));
    QCOMPARE(f.sound.played[1].at - start, 2000);
    QCOMPARE(f.clock.elapsed() - start, 7000);
    QCOMPARE(f.status(), GewonnenText(7));
    QVERIFY(!SpielLaeuft);
    QCOMPARE(f.shownMice(), AllShown);
    QVERIFY(!f.form->ZielImage->isVisible());
    QVERIFY(f.form->BitBtn2->isEnabled() && f.form->BitBtn3->isEnabled() && f.form->BitBtn4->isEnabled());
    f.sound.played.clear();
    f.pressCell({5, 5}); // the game is over
    QCOMPARE(f.sound.files(), QStringList{"error.wav"});
    QCOMPARE(Versuche, 7);
}

void SpielTest::lossAfterAMissPastTheLimit() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    f.pressCell({4, 2}); // one mouse found on the way
    for (int i = 0; i < 9; ++i)
        f.pressCell(Misses[i]);
    QCOMPARE(Versuche, 10);
    QCOMPARE(f.status(), EntfernungsBericht(10, Misses[8], Mice, {true, false, true, true}));
    f.sound.played.clear();
    std::array<bool, 4> shownInFlash{}, shownBetweenFlashes = AllShown;
    QString statusInFlash;
    const int64_t start = f.clock.elapsed();
    f.clock.after(1500 + 500, [&] {
        shownInFlash = f.shownMice();
        statusInFlash = f.status();
    });
    f.clock.after(1500 + 1000 + 150, [&] { shownBetweenFlashes = f.shownMice(); });
    f.pressCell(Misses[9]);
    // The eleventh press still places the marker with its cue before the game is lost.
    QCOMPARE(f.sound.files(),
             (QStringList{"laser.wav", "boo.wav", "Maus.wav", "Maus.wav", "Maus.wav", "Maus.wav"}));
    const int64_t at[] = {0, 1500, 1500, 2800, 4100, 5400};
    for (size_t i = 0; i < 6; ++i)
        QCOMPARE(f.sound.played[i].at - start, at[i]);
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
    QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Über 10 Versuche - was soll das !\r"));
    QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Information"));
    QCOMPARE(shownInFlash, AllShown);
    QCOMPARE(statusInFlash, VersteckText);
    QCOMPARE(shownBetweenFlashes, NoneShown);
    QCOMPARE(f.shownMice(), AllShown);
    QCOMPARE(f.status(), NeuesGlueckText);
    QVERIFY(f.form->ZielImage->isVisible());
    QCOMPARE(positionOf(f.form->ZielImage),
             QPoint(BildPosition(Misses[9]).Left, BildPosition(Misses[9]).Top));
    QCOMPARE(Versuche, 11);
    QVERIFY(!SpielLaeuft);
    QVERIFY(f.form->BitBtn2->isEnabled() && f.form->BitBtn3->isEnabled() && f.form->BitBtn4->isEnabled());
    // After a lost game every picture answers, also those of the mice the player did not find.
    f.click(f.form->Maus4Image);
    QCOMPARE(f.status(), BereitsGefundenText(4));
}

void SpielTest::lossAfterAFindPastTheLimit() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    for (int i = 0; i < 10; ++i)
        f.pressCell(Misses[i]);
    f.sound.played.clear();
    f.pressCell({1, 1});
    QCOMPARE(f.sound.files().mid(0, 2), (QStringList{"maus.wav", "boo.wav"}));
    QCOMPARE(f.dialogs.shown.back().text, VerlorenText(10));
    QCOMPARE(Gefunden, 1);
    QCOMPARE(f.status(), NeuesGlueckText);
    QVERIFY(!SpielLaeuft);
}

void SpielTest::limitButtonsSetTheLimitAndFollowTheEnablingRule() {
    GameFixture f;
    TForm1& w = *f.form;
    const int64_t start = f.clock.elapsed();
    f.click(w.BitBtn3);
    QCOMPARE(f.sound.files(), QStringList{"next.wav"});
    QCOMPARE(f.clock.elapsed() - start, 300);
    QCOMPARE(MaxVersuche, 12);
    QCOMPARE(f.status(), QStringLiteral("ExpandModus - die Anzahl der maximalen Versuche beträgt nun 12"));
    QVERIFY(w.BitBtn2->isEnabled() && w.BitBtn3->isEnabled() && w.BitBtn4->isEnabled());
    f.click(w.BitBtn1);
    QVERIFY(!w.BitBtn2->isEnabled() && w.BitBtn3->isEnabled() && !w.BitBtn4->isEnabled());
    QCOMPARE(MaxVersuche, 12);
    // During a game the one enabled button sets the same limit again and leaves the game as it is.
    MausFeld = Mice;
    f.pressCell({4, 2});
    f.pressCell({5, 5});
    f.click(w.BitBtn3);
    QCOMPARE(f.status(), ExpandModusText + "12");
    QCOMPARE(Versuche, 2);
    QCOMPARE(Gefunden, 1);
    QVERIFY(w.ZielImage->isVisible());
    QCOMPARE(f.shownMice(), (std::array<bool, 4>{false, true, false, false}));
    f.sound.played.clear();
    f.click(w.BitBtn2); // disabled during the game: nothing happens
    f.click(w.BitBtn4);
    QCOMPARE(MaxVersuche, 12);
    QCOMPARE(f.status(), ExpandModusText + "12");
    QVERIFY(f.sound.played.empty());
}

void SpielTest::limitChosenLastBeforeNewGameHolds() {
    GameFixture f;
    f.click(f.form->BitBtn4);
    QCOMPARE(f.status(), EasyModusText + "15");
    f.click(f.form->BitBtn2);
    QCOMPARE(f.status(), QStringLiteral("StandartModus - die Anzahl der maximalen Versuche beträgt nun 10"));
    f.newGameWithMiceAt(Mice);
    QCOMPARE(MaxVersuche, 10);
    for (int i = 0; i < 11; ++i)
        f.pressCell(Misses[i]);
    QCOMPARE(f.dialogs.shown.back().text, VerlorenText(10));
}

void SpielTest::disabledLimitButtonIgnoresItsAccelerator() {
    GameFixture f;
    f.click(f.form->BitBtn1); // limit 10: "1&2" and "1&5" are disabled
    f.sound.played.clear();
    QTest::keyClick(f.form->windowHandle(), Qt::Key_2, Qt::AltModifier);
    QTest::keyClick(f.form->windowHandle(), Qt::Key_5, Qt::AltModifier);
    f.settle();
    QCOMPARE(MaxVersuche, 10);
    QVERIFY(f.sound.played.empty());
}

void SpielTest::enabledAcceleratorPressesItsButton() {
    GameFixture f;
    QTest::keyClick(f.form->windowHandle(), Qt::Key_5, Qt::AltModifier);
    QTRY_COMPARE(MaxVersuche, 15); // a shortcut shows the button pressed for a moment before it clicks
    QTest::keyClick(f.form->windowHandle(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(SpielLaeuft);
}

void SpielTest::foundMouseClicksRemindWithoutCounting() {
    GameFixture f;
    f.click(f.form->Maus3Image); // at program start all four are shown
    QCOMPARE(f.status(), QStringLiteral("Du hast Maus Nr.3 bereits gefunden !"));
    QCOMPARE(f.sound.files(), QStringList{"error.wav"});
    f.newGameWithMiceAt(Mice);
    f.pressCell({10, 10});
    f.click(f.form->Maus4Image);
    QCOMPARE(f.status(), BereitsGefundenText(4));
    QCOMPARE(Versuche, 1);
    QCOMPARE(Gefunden, 1);
}

void SpielTest::pressDuringTheCelebrationKeepsTheWinCount() {
    GameFixture f;
    f.newGameWithMiceAt({Feld{2, 2}, Feld{2, 2}, Feld{2, 2}, Feld{3, 3}});
    f.pressCell({2, 2});
    f.clock.after(2000 + 1000, [&] { f.pressCell({7, 7}); }); // during "hiscore"
    f.pressCell({3, 3});
    f.settle();
    QCOMPARE(f.status(), GewonnenText(2));
    QCOMPARE(Versuche, 2);
    QVERIFY(!SpielLaeuft);
    // The held press came after the game had ended: it is answered as a press without a game.
    QCOMPARE(f.sound.files().last(), QStringLiteral("error.wav"));
    QCOMPARE(f.dialogs.shown.back().text, KeinSpielText);
}

void SpielTest::newGameDuringTheFlashesGivesARunningGame() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    for (int i = 0; i < 10; ++i)
        f.pressCell(Misses[i]);
    f.clock.after(1500 + 1200, [&] { f.click(f.form->BitBtn1); });
    f.pressCell(Misses[10]);
    f.settle();
    QVERIFY(SpielLaeuft);
    QCOMPARE(Versuche, 0);
    QCOMPARE(f.shownMice(), NoneShown);
    QVERIFY(!f.form->ZielImage->isVisible());
    QCOMPARE(f.status(), BannerText);
    QVERIFY(f.form->BitBtn2->isEnabled() && !f.form->BitBtn3->isEnabled());
}

void SpielTest::closeDuringTheCelebrationEndsAfterTheHandler() {
    GameFixture f;
    f.newGameWithMiceAt({Feld{2, 2}, Feld{2, 2}, Feld{2, 2}, Feld{2, 2}});
    int64_t closedAt = -1;
    QTimer::singleShot(0, [&] {
        f.clock.after(8000 + 1000, [&] {
            closedAt = f.clock.elapsed();
            f.form->close();
        });
        f.pressCell({2, 2}); // four finds of 2000 ms each, then 5000 ms of celebration
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(closedAt > 0);
    QCOMPARE(f.clock.elapsed() - closedAt, 4000); // the rest of the celebration, then the end
    QVERIFY(!SpielLaeuft);                        // the win sequence ran to its last step
}

void SpielTest::pressesDuringTheCelebrationOpenOneDialogAtATime() {
    GameFixture f;
    f.newGameWithMiceAt({Feld{2, 2}, Feld{2, 2}, Feld{2, 2}, Feld{3, 3}});
    f.pressCell({2, 2});
    // Eight impatient clicks on empty cells while "hiscore" plays.
    for (int i = 0; i < 8; ++i)
        f.clock.after(2000 + 500 + 100 * i, [&] { f.pressCell({7, 7}); });
    int mostOpenAtOnce = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += w->inherits("QMessageBox") && w->isVisible();
        mostOpenAtOnce = std::max(mostOpenAtOnce, open);
    });
    watch.start(0);
    f.pressCell({3, 3});
    f.settle();
    QTest::qWait(50);
    // The game had ended when the clicks were looked at: they are answered as presses without a game, but
    // never past the dialog that the first of them opened.
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
    QCOMPARE(f.dialogs.shown[0].text, KeinSpielText);
    QCOMPARE(mostOpenAtOnce, 1);
    QCOMPARE(f.status(), GewonnenText(2));
    QCOMPARE(Versuche, 2);
}

void SpielTest::heldPressAfterAQuitDoesNotKeepTheProgramAlive() {
    GameFixture f;
    f.newGameWithMiceAt({Feld{2, 2}, Feld{3, 3}, Feld{4, 4}, Feld{5, 5}});
    f.pressCell({2, 2});
    f.pressCell({3, 3});
    f.pressCell({4, 4});
    f.dialogs.delayMs = 300;
    bool timedOut = false;
    QTimer::singleShot(5000, [&] { // real time: the program would otherwise idle with no window
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QTimer::singleShot(0, [&] {
        // The fourth mouse found; an empty cell pressed during that find's pause waits for the handler, and
        // the window is closed during the celebration.
        f.clock.after(1000, [&] { f.pressCell({8, 8}); });
        f.clock.after(2000 + 2000, [&] { f.form->close(); });
        f.pressCell({5, 5});
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
    QCOMPARE(f.status(), GewonnenText(4));
    // Nothing answers the held press once the player has left: no cue, no dialog.
    QCOMPARE(f.sound.files().last(), QStringLiteral("hiscore.wav"));
    QVERIFY(f.dialogs.shown.empty());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
}

void SpielTest::newGameDuringALimitsPauseGetsThatLimit() {
    GameFixture f;
    f.clock.after(200, [&] { f.click(f.form->BitBtn1); }); // "&Neues Spiel" during the cue of "1&5 Versuche"
    f.click(f.form->BitBtn4);
    f.settle();
    QVERIFY(SpielLaeuft);
    QCOMPARE(MaxVersuche, 15);
    QVERIFY(!f.form->BitBtn2->isEnabled() && !f.form->BitBtn3->isEnabled() && f.form->BitBtn4->isEnabled());
    QCOMPARE(f.status(), BannerText);
}

QTEST_MAIN(SpielTest)
#include "tst_spiel.moc"
