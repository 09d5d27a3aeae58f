// SPDX-License-Identifier: GPL-3.0-or-later
// Playing by keys and by ear: the board in the Tab chain, its cell cursor, a key press that is the mouse's
// press at the cell's middle, Return on buttons, and what assistive technology is told.
#include "GameFixture.h"
#include "Translation.h"

#include <QAccessible>
#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const std::array<Feld, 4> Mice{Feld{6, 9}, Feld{4, 2}, Feld{1, 1}, Feld{10, 10}};

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w, k, m);
}

// The board's cursor moved to a cell by the arrow keys, the shortest way, never into an edge (which is told).
void walkTo(TImage* board, Feld feld) {
    const QPoint to(feld.X - 1, 10 - feld.Y);
    for (int i = board->cursorCell().x(); i > to.x(); --i)
        key(board, Qt::Key_Left);
    for (int i = board->cursorCell().x(); i < to.x(); ++i)
        key(board, Qt::Key_Right);
    for (int i = board->cursorCell().y(); i > to.y(); --i)
        key(board, Qt::Key_Up);
    for (int i = board->cursorCell().y(); i < to.y(); ++i)
        key(board, Qt::Key_Down);
}

void focusBoard() {
    for (int i = 0; i < 9; ++i)
        key(QApplication::focusWidget(), Qt::Key_Tab);
}

// What the game did: every cue with its time since the start, and every status text with its time.
struct Trace {
    std::vector<std::pair<QString, int64_t>> cues;
    std::vector<std::pair<QString, int64_t>> texts;
    std::vector<int> counts;
    friend bool operator==(const Trace&, const Trace&) = default;
};

QWidget* cursorMark(GameFixture& f) {
    // The one child of the window that is no control of the window description.
    for (QWidget* w : f.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->objectName().isEmpty())
            return w;
    return nullptr;
}

// The texts the status bar announced: each time its notification appeared, the name it had, with the time.
class Announcements : public QObject {
public:
    explicit Announcements(GameFixture& f)
        : clock_(f.clock),
          notifications_(f.form->StatusBar1->findChildren<QWidget*>(QStringLiteral("announcement"))) {
        for (QWidget* n : notifications_)
            n->installEventFilter(this);
    }
    std::vector<std::pair<QString, int64_t>> shown;
    std::vector<QObject*> objects; // which notification showed each text
    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const auto& [text, at] : shown)
            out.push_back(text);
        return out;
    }
    QList<QWidget*> notifications() const { return notifications_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            shown.emplace_back(static_cast<QWidget*>(o)->accessibleName(), clock_.elapsed());
            objects.push_back(o);
        }
        return false;
    }

private:
    VirtualClock& clock_;
    QList<QWidget*> notifications_;
};

} // namespace

class TastaturTest : public QObject {
    Q_OBJECT
private slots:
    void boardFollowsTheNineButtonsInTheTabChain();
    void arrowsMoveTheCursorWithoutWrap_data();
    void arrowsMoveTheCursorWithoutWrap();
    void keyCellCentresAreTheGamesCells();
    void gameByKeysIsTheGameByMouse();
    void keyOnAShownPictureActsAsTheMouseThere();
    void keyDuringAPauseWaitsForTheHandler();
    void returnAndSpacePressTheFocusedButton();
    void mnemonicIsInputThatPausesHoldBack();
    void cursorDrawsOverThePicturesAndOnlyWithFocus();
    void boardIsATableOfNamedCells();
    void startTellsWhereThePlayerIsAndWhatToDo();
    void everyStatusTextIsAnnounced();
    void informationDialogIsAModalDialog();
    void helpIsAskedBesideTheMainWindow();
    void mainWindowIsAFrameNamedByItsTitle();
    void keysThatDoNothingAreToldInSpeechOnly();
    void limitButtonsAreCheckedWhileTheirLimitIsChosen();
    void lossNamesTheHidingCells();
    void repeatKeySaysTheLastTextAgain();
    void gameStateIsToldAsItChanges_data();
    void gameStateIsToldAsItChanges();
};

void TastaturTest::boardFollowsTheNineButtonsInTheTabChain() {
    GameFixture f;
    TForm1& w = *f.form;
    QCOMPARE(QApplication::focusWidget(), w.BitBtn1);
    const QWidget* order[] = {w.BitBtn2, w.BitBtn3, w.BitBtn4, w.BitBtn5, w.BitBtn6,
                              w.BitBtn7, w.BitBtn8, w.BitBtn9, w.Image3,  w.BitBtn1};
    for (const QWidget* next : order) {
        key(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    key(w.BitBtn1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.Image3);
    // A click on the board is a guess, not a way into the board.
    f.click(w.BitBtn1);
    f.pressCell({5, 5});
    QCOMPARE(QApplication::focusWidget(), w.BitBtn1);
    QCOMPARE(Versuche, 1);
}

void TastaturTest::arrowsMoveTheCursorWithoutWrap_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("start top-left") << QList<int>{} << QPoint(0, 0);
    QTest::newRow("no wrap left or up") << QList<int>{Qt::Key_Left, Qt::Key_Up} << QPoint(0, 0);
    QTest::newRow("right, down") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down} << QPoint(1, 2);
    QTest::newRow("end, no wrap right")
        << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Right} << QPoint(9, 1);
    QTest::newRow("home keeps the row")
        << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << QPoint(0, 1);
    QTest::newRow("no wrap down") << QList<int>(12, Qt::Key_Down) << QPoint(0, 9);
    QTest::newRow("other keys do nothing")
        << QList<int>{Qt::Key_5, Qt::Key_A, Qt::Key_PageDown} << QPoint(0, 0);
}

void TastaturTest::arrowsMoveTheCursorWithoutWrap() {
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, cell);
    GameFixture f;
    focusBoard();
    for (int k : keys)
        key(f.form->Image3, Qt::Key(k));
    QCOMPARE(f.form->Image3->cursorCell(), cell);
    QVERIFY(f.sound.played.empty());
}

void TastaturTest::keyCellCentresAreTheGamesCells() {
    GameFixture f;
    TImage* board = f.form->Image3;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const QPoint centre = board->cellCentre({c, r});
            QCOMPARE(FeldAusPunkt(centre.x(), centre.y()), (Feld{c + 1, 10 - r}));
            // The middle of the tile, where the pictures of the cell cover it.
            const BildOrt ort = BildPosition({c + 1, 10 - r});
            QCOMPARE(board->mapToParent(centre), QPoint(ort.Left + 12, ort.Top + 11));
        }
    }
}

void TastaturTest::gameByKeysIsTheGameByMouse() {
    // The same moves, a miss, a find with its pause, two more misses and the win, once by mouse, once by
    // keys.
    const Feld moves[] = {{5, 5}, {4, 2}, {8, 3}, {6, 9}, {1, 1}, {10, 10}};
    auto play = [&](bool byKeys) {
        GameFixture f;
        Announcements told(f);
        Trace t;
        if (byKeys)
            focusBoard();
        f.newGameWithMiceAt(Mice);
        if (byKeys)
            f.form->Image3->setFocus();
        const int64_t start = f.clock.elapsed();
        told.shown.clear();
        for (Feld move : moves) {
            if (byKeys) {
                walkTo(f.form->Image3, move);
                key(f.form->Image3, Qt::Key_Space);
            } else {
                f.pressCell(move);
            }
            f.settle();
            t.counts.push_back(Versuche);
        }
        for (const auto& cue : f.sound.played)
            t.cues.emplace_back(cue.file, cue.at - start);
        for (const auto& [text, at] : told.shown)
            if (!text.startsWith(QStringLiteral("Spielfeld, "))) // the board named as it takes the focus
                t.texts.emplace_back(text, at - start);
        return t;
    };
    const Trace mouse = play(false);
    const Trace keys = play(true);
    QCOMPARE(mouse.cues.size(), size_t(7));   // laser, maus, laser, maus, maus, maus, hiscore
    QCOMPARE(mouse.texts.size(), size_t(10)); // 2 reports and 4 finds between them, the win
    QCOMPARE(mouse.texts.back().first,
             QStringLiteral(
                 "Gewonnen! Sie haben alle Mäuse nach 6 Versuchen gefunden. Neues Spiel, neues Glück?"));
    QCOMPARE(keys.counts, mouse.counts);
    QCOMPARE(keys.texts, mouse.texts);
    QCOMPARE(keys.cues, mouse.cues);
}

void TastaturTest::keyOnAShownPictureActsAsTheMouseThere() {
    GameFixture f;
    TImage* board = f.form->Image3;
    // Before any game the board refuses, as the mouse's press does.
    focusBoard();
    key(board, Qt::Key_Space);
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
    QCOMPARE(f.dialogs.shown[0].text, KeinSpielText);
    f.newGameWithMiceAt(Mice);
    board->setFocus();
    walkTo(board, {4, 2});
    key(board, Qt::Key_Return); // finds mouse 2
    walkTo(board, {5, 5});
    key(board, Qt::Key_Return); // a miss: the marker
    f.sound.played.clear();
    key(board, Qt::Key_Space); // on the marker: nothing
    QCOMPARE(Versuche, 2);
    QVERIFY(f.sound.played.empty());
    walkTo(board, {4, 2});
    key(board, Qt::Key_Space); // on the found mouse: its reminder, no try
    QCOMPARE(f.status(), BereitsGefundenText(2));
    QCOMPARE(f.sound.files(), QStringList{"error.wav"});
    QCOMPARE(Versuche, 2);
}

void TastaturTest::keyDuringAPauseWaitsForTheHandler() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    TImage* board = f.form->Image3;
    board->setFocus();
    walkTo(board, {4, 2});
    QPoint cellDuringPause;
    int triesDuringPause = -1;
    f.clock.after(1000, [&] {
        key(board, Qt::Key_Right);
        key(board, Qt::Key_Space);
        cellDuringPause = board->cursorCell();
        triesDuringPause = Versuche;
    });
    key(board, Qt::Key_Space);               // finds mouse 2, then pauses 2000 ms
    QCOMPARE(cellDuringPause, QPoint(3, 8)); // the keys waited
    QCOMPARE(triesDuringPause, 0);
    f.settle();
    QCOMPARE(board->cursorCell(), QPoint(4, 8));
    QCOMPARE(Versuche, 2);
    QVERIFY(f.status().startsWith(QStringLiteral("Versuch Nr.2 - selektiertes Feld = 5,2 ")));
}

void TastaturTest::returnAndSpacePressTheFocusedButton() {
    GameFixture f;
    TForm1& w = *f.form;
    w.BitBtn3->setFocus();
    key(w.BitBtn3, Qt::Key_Return);
    QCOMPARE(MaxVersuche, 12);
    QCOMPARE(f.sound.files(), QStringList{"next.wav"});
    w.BitBtn4->setFocus();
    key(w.BitBtn4, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(MaxVersuche, 15);
    w.BitBtn2->setFocus();
    key(w.BitBtn2, Qt::Key_Space);
    QCOMPARE(MaxVersuche, 10);
    // A held Return is one press; a disabled button takes none.
    f.sound.played.clear();
    w.BitBtn3->setFocus();
    QTest::keyPress(w.BitBtn3, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w.BitBtn3, &repeat);
    QTest::keyRelease(w.BitBtn3, Qt::Key_Return);
    QCOMPARE(f.sound.files(), QStringList{"next.wav"});
    w.BitBtn1->setFocus();
    key(w.BitBtn1, Qt::Key_Return); // New Game: the limit buttons but the chosen one are disabled
    f.settle();
    QVERIFY(!w.BitBtn2->isEnabled());
    QCOMPARE(MaxVersuche, 12);
}

void TastaturTest::mnemonicIsInputThatPausesHoldBack() {
    GameFixture f;
    TForm1& w = *f.form;
    // New Game's key within the limit's pause waits for the limit's handler, as a click would: the game
    // then plays with the new limit, and the new limit's button is the one left enabled.
    f.clock.after(100, [&] { key(&w, Qt::Key_N, Qt::AltModifier); });
    key(&w, Qt::Key_5, Qt::AltModifier);
    f.settle();
    QVERIFY(SpielLaeuft);
    QCOMPARE(MaxVersuche, 15);
    QVERIFY(w.BitBtn4->isEnabled() && !w.BitBtn3->isEnabled() && !w.BitBtn2->isEnabled());
    // A limit's key during New Game's pause finds its button disabled by then.
    f.sound.played.clear();
    f.clock.after(100, [&] { key(&w, Qt::Key_2, Qt::AltModifier); });
    key(&w, Qt::Key_N, Qt::AltModifier);
    f.settle();
    QCOMPARE(MaxVersuche, 15);
    QVERIFY(w.BitBtn4->isEnabled() && !w.BitBtn3->isEnabled());
    QVERIFY(!f.sound.files().contains(QStringLiteral("next.wav")));
    // A key typed right behind the information's key does not reach past the dialog that comes up.
    f.sound.played.clear();
    key(&w, Qt::Key_I, Qt::AltModifier);
    key(&w, Qt::Key_N, Qt::AltModifier);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(AboutBox->isVisible());
        shown = true;
        f.settle();
        AboutBox->windowHandle()->close();
    });
    f.settle();
    QVERIFY(shown);
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(f.sound.files(), QStringList{"info.wav"});
}

void TastaturTest::cursorDrawsOverThePicturesAndOnlyWithFocus() {
    GameFixture f;
    TImage* board = f.form->Image3;
    const QImage before = f.form->grab().toImage();
    focusBoard();
    QCOMPARE(QApplication::focusWidget(), board);
    walkTo(board, {4, 7}); // mouse 1's picture stands there at start
    const QImage focused = f.form->grab().toImage();
    const BildOrt ort = BildPosition({4, 7});
    QCOMPARE(focused.pixelColor(ort.Left, ort.Top), QColor(Qt::black));
    QCOMPARE(focused.pixelColor(ort.Left + 1, ort.Top + 10), QColor(255, 255, 0));
    QCOMPARE(focused.pixelColor(ort.Left + 23, ort.Top + 21), QColor(Qt::black));
    QCOMPARE(focused.pixelColor(ort.Left + 12, ort.Top + 11), before.pixelColor(ort.Left + 12, ort.Top + 11));
    QWidget* mark = cursorMark(f);
    QVERIFY(mark != nullptr);
    QCOMPARE(f.form->childAt(ort.Left + 1, ort.Top + 1), f.form->Maus1Image); // the mark takes no mouse
    // On the board and its pictures, changed pixels lie on the cursor's frame only.
    const QRect area = board->geometry();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (before.pixel(x, y) != focused.pixel(x, y) && !mark->geometry().contains(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed outside the cursor").arg(x).arg(y)));
    key(board, Qt::Key_Tab);
    QCOMPARE(f.form->grab().toImage(), before);
}

void TastaturTest::boardIsATableOfNamedCells() {
    GameFixture f;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.form->Image3);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Spielfeld"));
    QCOMPARE(board->childCount(), 100);
    QCOMPARE(board->child(0)->role(), QAccessible::Cell);
    QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("Spalte 1, Zeile 10"));
    QCOMPARE(board->child(99)->text(QAccessible::Name), QStringLiteral("Spalte 10, Zeile 1"));
    QCOMPARE(board->indexOfChild(board->child(42)), 42);
    QCOMPARE(board->child(3 * 10 + 3)->text(QAccessible::Name), QStringLiteral("Spalte 4, Zeile 7, Maus 1"));
    QCOMPARE(board->child(5 * 10 + 6)->text(QAccessible::Name), QStringLiteral("Spalte 7, Zeile 5, Maus 4"));
    QCOMPARE(board->focusChild(), nullptr);
    const QRect cell = board->child(3 * 10 + 3)->rect();
    QCOMPARE(board->childAt(cell.center().x(), cell.center().y()), board->child(33));
    QCOMPARE(cell.size(), QSize(24, 22));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form->Maus1Image)->role(), QAccessible::Graphic);

    f.newGameWithMiceAt(Mice);
    f.form->Image3->setFocus();
    walkTo(f.form->Image3, {5, 5});
    key(f.form->Image3, Qt::Key_Space);
    QAccessibleInterface* cursor = board->focusChild();
    QVERIFY(cursor != nullptr);
    QCOMPARE(cursor->text(QAccessible::Name), QStringLiteral("Spalte 5, Zeile 5, Ziel"));
    QVERIFY(cursor->state().focused);
    QVERIFY(!board->child(0)->state().focused);
    // The pictures on the cells are named by their cells only: flat review read the target twice.
    QVERIFY(f.form->ZielImage->isVisible());
    QVERIFY(QAccessible::queryAccessibleInterface(f.form->ZielImage)->state().invisible);
    QVERIFY(QAccessible::queryAccessibleInterface(f.form->Maus1Image)->state().invisible);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.form->Image3)->state().invisible);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.form->Image4)->state().invisible);
    // Two mice that hid in one cell are both named there, though one is drawn over the other.
    f.form->Maus3Image->move(f.form->Maus1Image->pos());
    f.form->Maus1Image->show();
    f.form->Maus3Image->show();
    const QPoint shared = f.form->Maus1Image->mapToGlobal(f.form->Maus1Image->rect().center());
    const QString both = board->childAt(shared.x(), shared.y())->text(QAccessible::Name);
    QVERIFY2(both.contains(QStringLiteral("Maus 1")) && both.contains(QStringLiteral("Maus 3")),
             qPrintable(both));
}

void TastaturTest::startTellsWhereThePlayerIsAndWhatToDo() {
    GameFixture f;
    QAccessibleInterface* newGame = QAccessible::queryAccessibleInterface(f.form->BitBtn1);
    // The button that has the focus at start describes the game and the keys; a screen reader reads it
    // after the window's title and the button's name.
    QCOMPARE(QApplication::focusWidget(), f.form->BitBtn1);
    const QString atStart = newGame->text(QAccessible::Description);
    QVERIFY2(atStart.startsWith(BannerText), qPrintable(atStart));
    for (const char* told : {"10 mal 10", "Umschalt+Tab", "F5", "Alt+A"})
        QVERIFY2(atStart.contains(QLatin1String(told)), told);
    QVERIFY(f.form->BitBtn1->toolTip().isEmpty()); // nothing shows it
    f.click(f.form->BitBtn1);
    QCOMPARE(newGame->text(QAccessible::Description), QString()); // said once is enough
}

void TastaturTest::everyStatusTextIsAnnounced() {
    GameFixture f;
    Announcements told(f);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.form->StatusBar1);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Statuszeile"));
    QVERIFY(!told.notifications().isEmpty());
    for (QWidget* n : told.notifications())
        QCOMPARE(QAccessible::queryAccessibleInterface(n)->role(), QAccessible::Notification);
    f.click(f.form->BitBtn4);
    f.click(f.form->BitBtn4); // the same text again is announced again
    f.click(f.form->Maus1Image);
    f.newGameWithMiceAt(Mice);
    f.form->Image3->setFocus();
    walkTo(f.form->Image3, {4, 2});
    key(f.form->Image3, Qt::Key_Space);
    f.settle();
    const QString limit = (EasyModusText + QStringLiteral("15")).trimmed();
    // The texts with figures in their spoken forms; the screen shows them as written.
    const std::vector<QString> expected{
        limit, limit, QStringLiteral("Du hast Maus 1 bereits gefunden!"),
        QStringLiteral("Neues Spiel mit 15 Versuchen: finde die vier versteckten Mäuse."),
        QStringLiteral("Du hast Maus 2 gefunden! Noch 3 versteckt."),
        // The board is named once the focus has come and its first cell is told: in the pause of the find.
        QStringLiteral("Spielfeld, Spiel mit 15 Versuchen, 0 davon gemacht"),
        QStringLiteral(
            "Versuch 1: Spalte 4, Zeile 2. Entfernung zu Maus 1: 7,3; Maus 3: 3,2; Maus 4: 10,0.")};
    QCOMPARE(told.texts(), expected);
    QCOMPARE(f.status(), EntfernungsBericht(1, {4, 2}, Mice, {true, false, true, true}));
    // Texts in a row come from different objects, and only the newest is shown; notifications are drawn as
    // nothing and take no input.
    for (size_t i = 1; i < told.objects.size(); ++i)
        QVERIFY(told.objects[i] != told.objects[i - 1]);
    int visible = 0;
    for (QWidget* n : told.notifications()) {
        QCOMPARE(n->size(), QSize(0, 0));
        QVERIFY(n->testAttribute(Qt::WA_TransparentForMouseEvents));
        visible += n->isVisible() ? 1 : 0;
    }
    QCOMPARE(visible, 1);
    QCOMPARE(static_cast<QWidget*>(told.objects.back())->accessibleName(), expected.back());
}

void TastaturTest::informationDialogIsAModalDialog() {
    GameFixture f;
    QAccessible::State whileShown;
    QAccessible::Role role = QAccessible::NoRole;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(AboutBox->isVisible());
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(AboutBox);
        role = dialog->role();
        whileShown = dialog->state();
        AboutBox->OKButton->click();
    });
    f.click(f.form->BitBtn7);
    QCOMPARE(role, QAccessible::Dialog);
    QVERIFY(whileShown.modal);
    // A screen reader reads a dialog's lines of three words and more: the product name goes with the next
    // line.
    // Each line is read as a sentence of its own, not in one run with the next.
    QCOMPARE(QAccessible::queryAccessibleInterface(AboutBox->Label2)->text(QAccessible::Name),
             QStringLiteral("Pirkolo für WIN95 und NT 4.0."));
    QCOMPARE(QAccessible::queryAccessibleInterface(AboutBox->Copyright)->text(QAccessible::Name),
             QStringLiteral("Ein Spiel der Mäusewerkstatt."));
    QCOMPARE(QAccessible::queryAccessibleInterface(AboutBox->Comments)->text(QAccessible::Name),
             QStringLiteral("Kellerweg 1 - 99999 Käsedorf."));
    QCOMPARE(AboutBox->Comments->text(), QStringLiteral("Kellerweg 1 - 99999 Käsedorf"));
    QCOMPARE(QAccessible::queryAccessibleInterface(AboutBox)->text(QAccessible::Name),
             QStringLiteral("Info"));
    QVERIFY(!QAccessible::queryAccessibleInterface(AboutBox)->state().modal);
}

void TastaturTest::helpIsAskedBesideTheMainWindow() {
    GameFixture f;
    f.click(f.form->BitBtn5);
    QCOMPARE(f.help.requests.size(), size_t(1));
    QCOMPARE(f.help.requests[0].gameFrame, f.form->frameGeometry());
    QVERIFY(f.help.requests[0].gameFrame.contains(f.form->geometry()));
}

void TastaturTest::mainWindowIsAFrameNamedByItsTitle() {
    GameFixture f;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), f.form->windowTitle());
}

void TastaturTest::keysThatDoNothingAreToldInSpeechOnly() {
    GameFixture f;
    f.click(f.form->BitBtn3); // 12: the others are disabled during the game
    f.newGameWithMiceAt(Mice);
    TImage* board = f.form->Image3;
    board->setFocus();
    walkTo(board, {5, 5});
    key(board, Qt::Key_Space); // a miss: the target marker stands on the cell
    f.settle();
    const QImage before = f.form->grab().toImage();
    const QString status = f.status();
    const auto cues = f.sound.played.size();
    Announcements told(f);
    key(board, Qt::Key_Space); // on the marker
    key(board, Qt::Key_Home);
    for (int i = 0; i < 6; ++i)
        key(board, Qt::Key_Up); // the sixth into the top edge
    key(board, Qt::Key_Left);
    key(board, Qt::Key_0, Qt::AltModifier); // the limit 10, disabled
    key(board, Qt::Key_2, Qt::AltModifier); // the running game's limit: enabled, and not told
    f.settle();
    const std::vector<QString> expected{
        QStringLiteral("Spalte 5, Zeile 5, Ziel: schon versucht"), QStringLiteral("Rand, Spalte 1, Zeile 10"),
        QStringLiteral("Rand, Spalte 1, Zeile 10"), QStringLiteral("10 Versuche: nicht verfügbar"),
        (ExpandModusText + QStringLiteral("12")).trimmed()};
    QCOMPARE(told.texts(), expected);
    // Nothing else: not a sound, not a pixel but those of the cursor and of the limit's text.
    QCOMPARE(f.sound.files().mid(int(cues)), QStringList{"next.wav"});
    QCOMPARE(Versuche, 1);
    f.form->StatusBar1->setPanelText(status);
    board->setCursorCell({4, 5});
    QCOMPARE(f.form->grab().toImage(), before);
}

void TastaturTest::limitButtonsAreCheckedWhileTheirLimitIsChosen() {
    GameFixture f;
    TBitBtn* const buttons[] = {f.form->BitBtn2, f.form->BitBtn3, f.form->BitBtn4};
    const auto checked = [&] {
        // Each button: checked, checkable.
        QList<bool> out;
        for (TBitBtn* b : buttons) {
            const QAccessible::State s = QAccessible::queryAccessibleInterface(b)->state();
            out << (s.checkable ? bool(s.checked) : false) << bool(s.checkable);
        }
        return out;
    };
    const QImage look = f.form->BitBtn2->grab().toImage();
    QCOMPARE(checked(), (QList<bool>{true, true, false, true, false, true})); // the first game: 10
    f.click(f.form->BitBtn4);
    QCOMPARE(checked(), (QList<bool>{false, true, false, true, true, true}));
    f.newGameWithMiceAt(Mice);
    QCOMPARE(checked(), (QList<bool>{false, true, false, true, true, true}));
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.form->Image3);
    QCOMPARE(board->text(QAccessible::Description),
             QStringLiteral("Spiel mit 15 Versuchen, 0 davon gemacht"));
    f.pressCell({5, 5});
    QCOMPARE(board->text(QAccessible::Description),
             QStringLiteral("Spiel mit 15 Versuchen, 1 davon gemacht"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form->StatusBar1)->text(QAccessible::Description),
             board->text(QAccessible::Description));
    // Unchosen, the button looks as it always did; buttons that show no choice have no such state.
    f.form->BitBtn4->setEnabled(true);
    f.form->BitBtn2->setEnabled(true);
    QCOMPARE(f.form->BitBtn2->grab().toImage(), look);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.form->BitBtn1)->state().checkable);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form->BitBtn4)->text(QAccessible::Description),
             QStringLiteral("gewählt"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form->BitBtn2)->text(QAccessible::Description),
             QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form->BitBtn2)->text(QAccessible::Name),
             QStringLiteral("10 Versuche"));
}

void TastaturTest::lossNamesTheHidingCells() {
    GameFixture f;
    f.newGameWithMiceAt(Mice);
    Announcements told(f);
    const Feld misses[] = {{2, 2}, {3, 3}, {5, 5}, {6, 6}, {7, 7}, {8, 8},
                           {9, 9}, {2, 9}, {3, 8}, {5, 7}, {8, 2}};
    for (Feld miss : misses)
        f.pressCell(miss);
    QCOMPARE(f.status(), NeuesGlueckText);
    const QString loss =
        VersteckText + QStringLiteral(" Maus 1: Spalte 6, Zeile 9; Maus 2: Spalte 4, Zeile 2; "
                                      "Maus 3: Spalte 1, Zeile 1; Maus 4: Spalte 10, Zeile 10");
    const auto texts = told.texts();
    QVERIFY(std::find(texts.begin(), texts.end(), loss) != texts.end());
    // The cells say so too.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.form->Image3);
    QCOMPARE(board->child(1 * 10 + 5)->text(QAccessible::Name), QStringLiteral("Spalte 6, Zeile 9, Maus 1"));
    QCOMPARE(board->child(9 * 10 + 0)->text(QAccessible::Name), QStringLiteral("Spalte 1, Zeile 1, Maus 3"));
}

void TastaturTest::repeatKeySaysTheLastTextAgain() {
    GameFixture f;
    f.click(f.form->BitBtn4);
    Announcements told(f);
    key(f.form->BitBtn1, Qt::Key_F5);
    key(f.form->BitBtn1, Qt::Key_F5);
    const QString again = (EasyModusText + QStringLiteral("15")).trimmed() +
                          QStringLiteral(" – Kein Spiel läuft; das nächste hat 15 Versuche");
    QCOMPARE(told.texts(), (std::vector<QString>{again, again}));
    QCOMPARE(told.objects.size(), size_t(2));
    QVERIFY(told.objects[0] != told.objects[1]);
    QCOMPARE(f.status(), EasyModusText + QStringLiteral("15"));
}

void TastaturTest::gameStateIsToldAsItChanges_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words"); // what a screen reader is told, step by step
    QTest::newRow("de")
        << "de"
        << QStringList{
               "Neues Spiel mit 10 Versuchen: finde die vier versteckten Mäuse.",
               "Gewonnen! Sie haben alle Mäuse nach 4 Versuchen gefunden. Neues Spiel, neues Glück?",
               "Spiel gewonnen nach 4 Versuchen; das nächste hat 10 Versuche",
               "Das Spiel ist aus: hier hast du Maus 2 gefunden. Alt+N beginnt ein neues Spiel.",
               "Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!",
               "Spiel mit 12 Versuchen verloren; das nächste hat 12 Versuche",
               "Verloren: über 12 Versuche. Was soll das!",
               "Spiel mit 12 Versuchen verloren; das nächste hat 15 Versuche",
               "Das Spiel ist aus: hier hatte sich Maus 1 versteckt. Alt+N beginnt ein neues Spiel.",
               "Spalte 5, Zeile 5, Ziel: schon versucht. Das Spiel ist aus, Alt+N beginnt ein neues Spiel.",
           };
    QTest::newRow("en")
        << "en"
        << QStringList{
               "New game of 10 tries: find the four hiding mice.",
               "You won! You found all the mice in 4 tries. Fancy another game?",
               "Game won in 4 tries; the next one has 10 tries",
               "The game is over: you found mouse 2 here. Alt+N starts a new game.",
               "The game is over. Please press the New Game button to start a new one!",
               "Game of 12 tries lost; the next one has 12 tries",
               "Lost: more than 12 tries. Oh, come on!",
               "Game of 12 tries lost; the next one has 15 tries",
               "The game is over: mouse 1 was hiding here. Alt+N starts a new game.",
               "Column 5, row 5, Target: already tried. The game is over, Alt+N starts a new game.",
           };
}

void TastaturTest::gameStateIsToldAsItChanges() {
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    QCOMPARE(installTranslation(*qApp, {language}, TranslationDirectory), language);
    const auto german =
        qScopeGuard([] { installTranslation(*qApp, {SourceLanguage}, TranslationDirectory); });
    GameFixture f;
    Announcements told(f);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.form->Image3);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.form->StatusBar1);
    const auto description = [&] {
        const QString d = board->text(QAccessible::Description);
        return d == bar->text(QAccessible::Description) ? d : QStringLiteral("board and status line differ");
    };
    const auto last = [&] { return told.texts().empty() ? QString() : told.texts().back(); };

    // A new game is told as one, with its limit; the screen shows the banner.
    f.newGameWithMiceAt(Mice);
    QCOMPARE(f.status(), BannerText.text());
    QCOMPARE(last(), words[0]);

    // Won in four: told as a game that ended.
    for (Feld maus : Mice)
        f.pressCell(maus);
    f.settle();
    QCOMPARE(f.status(), GewonnenText(4));
    QCOMPARE(last(), words[1]);
    QCOMPARE(description(), words[2]);

    // A press after the end: on a found mouse the screen and the sound answer as they always did, and speech
    // says the game is over; on an empty cell the message's text is spoken so.
    const QImage before = f.form->grab().toImage();
    f.sound.played.clear();
    f.pressCell(Mice[1]);
    QCOMPARE(f.status(), BereitsGefundenText(2));
    QCOMPARE(f.sound.files(), QStringList{"error.wav"});
    QCOMPARE(last(), words[3]);
    f.form->StatusBar1->setPanelText(GewonnenText(4));
    QCOMPARE(f.form->grab().toImage(), before);
    f.pressCell({5, 5});
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
    QCOMPARE(f.dialogs.shown[0].text, KeinSpielText.text());
    QCOMPARE(f.dialogs.shown[0].spoken, words[4]);

    // Lost with 12: during its end and after it, a lost game, never "13 of 12".
    f.click(f.form->BitBtn3);
    f.newGameWithMiceAt(Mice);
    QString duringTheEnd;
    for (int i = 0; i < 13; ++i) {
        if (i == 12)
            f.clock.after(1000, [&] { duringTheEnd = description(); });
        f.pressCell({5, 5 + i % 2});
    }
    f.settle();
    QCOMPARE(duringTheEnd, words[5]);
    QCOMPARE(f.dialogs.shown.back().text, VerlorenText(12));
    QCOMPARE(f.dialogs.shown.back().spoken, words[6]);
    QCOMPARE(f.status(), NeuesGlueckText.text());
    f.click(f.form->BitBtn4); // the next game's limit
    QCOMPARE(description(), words[7]);
    key(f.form, Qt::Key_F5);
    QVERIFY2(last().endsWith(words[7]), qPrintable(last()));
    // The target marker still shows the last miss: Space there says the game is over, and nothing else.
    TImage* brett = f.form->Image3;
    brett->setFocus();
    walkTo(brett, {5, 5}); // the last of the misses
    f.settle();            // the board named as it takes the focus
    f.sound.played.clear();
    const QString limitText = f.status();
    key(brett, Qt::Key_Space);
    QCOMPARE(last(), words[9]);
    QVERIFY(f.sound.played.empty());
    QCOMPARE(f.status(), limitText);
    // The pictures show where the mice hid: a press on one says so.
    f.pressCell(Mice[0]);
    QCOMPARE(f.status(), BereitsGefundenText(1));
    QCOMPARE(last(), words[8]);
}

QTEST_MAIN(TastaturTest)
#include "tst_tastatur.moc"
