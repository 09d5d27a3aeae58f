// SPDX-License-Identifier: GPL-3.0-or-later
// The help buttons and the information dialog, driven as a player does.
#include "GameFixture.h"
#include "Translation.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const QString Changed = QStringLiteral("Pirkolo - letzte Änderung am 13.11.1998.");

// Runs steps inside the dialog's modal showing, once the dialog is up.
void whileShown(std::function<void()> steps) {
    // The steps are queued before the click that opens the dialog, and they run from the event
    // loop once the dialog is visible; QTRY_VERIFY polls until it is. Each caller's steps end by
    // closing the dialog, so that the opening click can come back.
    QTimer::singleShot(0, [steps = std::move(steps)] {
        QTRY_VERIFY(AboutBox->isVisible());
        steps();
    });
}

// The click goes to the top-level window's handle at the control's centre, mapped into window
// coordinates. It therefore travels the same route as a pointer click, rather than being sent to
// the widget directly.
void clickIn(QWidget* control) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(control->window(), control->rect().center()));
}

} // namespace

class InfoTest : public QObject {
    Q_OBJECT
private slots:
    void helpButtonsPlayTheirCueWaitAndAskForTheirPage_data();
    void helpButtonsPlayTheirCueWaitAndAskForTheirPage();
    void secondHelpButtonDuringThePauseAsksFirst();
    void aHelpWindowThatCannotStartIsToldInTheStatusLine();
    void f1OpensNoPage();
    void dialogIsFilledAndLaidOut();
    void dialogOpensOverTheMainWindowWhereverItStands();
    void dialogStaysWhollyOnTheMainWindowsScreen();
    void iconClickChangesTheCaptionAfterItsPause();
    void iconIsReachedAndPressedByKeys();
    void enterClosesWithTheCueEscapeDoesNothing();
    void titleBarCloseButtonClosesWithoutACue();
    void allesKlarDuringTheIconPauseClosesAfterIt();
    void iconsAnswerAndTheLinesAreSpoken_data();
    void iconsAnswerAndTheLinesAreSpoken();
};

// Each row gives a button, the cue it plays, the virtual time in ms at which help is asked for,
// the help file named and the context number. The file's case differs between rows and is compared
// exactly as written.
void InfoTest::helpButtonsPlayTheirCueWaitAndAskForTheirPage_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<int>("wait");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("context");
    QTest::newRow("Anleitung") << "BitBtn6"
                               << "hotclik.wav" << 300 << "game.HLP" << 1;
    QTest::newRow("Basic Code") << "BitBtn5"
                                << "hotclik.wav" << 0 << "game.HLP" << 100;
    QTest::newRow("CD-ROM's") << "BitBtn9"
                              << "camera1.wav" << 780 << "GAME.HLP" << 2;
}

void InfoTest::helpButtonsPlayTheirCueWaitAndAskForTheirPage() {
    QFETCH(QString, button);
    QFETCH(QString, cue);
    QFETCH(int, wait);
    QFETCH(QString, file);
    QFETCH(int, context);
    // The fixture's clock is virtual, so a request's "at" is its virtual time. The Anleitung row
    // asks at 300 after its cue, and the Basic Code row asks at 0, without waiting.
    GameFixture f;
    // HelpFile starts as the lower-case name and afterwards equals the row's file, so the button
    // sets it before asking.
    QCOMPARE(Application->HelpFile, QStringLiteral("game.hlp"));
    f.click(f.form->findChild<QWidget*>(button));
    QCOMPARE(f.sound.files(), QStringList{cue});
    QCOMPARE(f.help.requests.size(), size_t(1));
    QCOMPARE(f.help.requests[0].at, wait);
    QCOMPARE(f.help.requests[0].file, file);
    QCOMPARE(f.help.requests[0].context, context);
    QCOMPARE(Application->HelpFile, file);
    QVERIFY(!SpielLaeuft); // the game is left as it was
}

// BitBtn9 waits 780 ms. At 100 the clock callback clicks BitBtn5, which asks at once, so its
// request comes first. BitBtn9's request still follows at 780, so the earlier pause is not
// cancelled by the second button.
void InfoTest::secondHelpButtonDuringThePauseAsksFirst() {
    GameFixture f;
    f.clock.after(100, [&] { f.click(f.form->BitBtn5); });
    f.click(f.form->BitBtn9);
    QCOMPARE(f.help.requests.size(), size_t(2));
    QCOMPARE(f.help.requests[0].context, 100);
    QCOMPARE(f.help.requests[0].at, 100);
    QCOMPARE(f.help.requests[1].context, 2);
    QCOMPARE(f.help.requests[1].file, QStringLiteral("GAME.HLP"));
    QCOMPARE(f.help.requests[1].at, 780);
}

void InfoTest::aHelpWindowThatCannotStartIsToldInTheStatusLine() {
    GameFixture f;
    // The status text before any click; both a viewer that starts and the waiting time must leave
    // it unchanged.
    const QString banner = f.form->StatusBar1->panelText();
    f.click(f.form->BitBtn6);
    QCOMPARE(f.form->StatusBar1->panelText(), banner); // a viewer that starts: the status line as it was
    f.help.cannotStart = true;
    // This stays -1 unless the status line differs from the banner when the second click returns.
    int64_t toldAt = -1;
    f.clock.after(299, [&] { QCOMPARE(f.form->StatusBar1->panelText(), banner); }); // not before the pause
    f.click(f.form->BitBtn6);
    if (f.form->StatusBar1->panelText() != banner)
        toldAt = f.clock.elapsed();
    QCOMPARE(f.form->StatusBar1->panelText(),
             QStringLiteral("Die Hilfe kann nicht angezeigt werden: das Hilfefenster startet nicht."));
    // The clock's elapsed time counts from the fixture's start. The first click's 300 ms pause
    // plus the second click's 300 ms puts the message at 600 or later.
    QVERIFY(toldAt >= 300 * 2);
    QVERIFY(!SpielLaeuft); // the game is left as it was
}

void InfoTest::f1OpensNoPage() {
    GameFixture f;
    // F1 on the main window opens nothing modal, otherwise the steps below would never be queued.
    // Then F1 is pressed inside the dialog, and neither press may add a help request.
    QTest::keyClick(f.form->windowHandle(), Qt::Key_F1);
    whileShown([&] {
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_F1);
        AboutBox->Close();
    });
    f.click(f.form->BitBtn7);
    f.settle();
    QVERIFY(f.help.requests.empty());
}

void InfoTest::dialogIsFilledAndLaidOut() {
    GameFixture f;
    // The same AboutBox object lives for the whole fixture and is only shown and hidden, which is
    // why state read after closing is still meaningful.
    TAboutBox& d = *AboutBox;
    QVERIFY(!d.isVisible()); // created hidden at start
    // A fixed size: minimum equals maximum, and without minimise or maximise buttons the player
    // cannot resize it.
    QCOMPARE(d.size(), QSize(441, 311));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(d.ProductName->text(), QStringLiteral("Pirkolo"));
    QCOMPARE(d.Label2->text(), QStringLiteral("für WIN95 und NT 4.0"));
    QVERIFY(!d.Copyright->text().isEmpty() && !d.Comments->text().isEmpty());
    // The labels' rectangles take their own width and height, so only their positions are fixed
    // here. Their sizes are checked once the dialog is shown.
    const std::pair<QWidget*, QRect> controls[] = {
        {d.Panel1, {8, 8, 425, 265}},
        {d.ProgramIcon, {16, 24, 25, 41}},
        {d.Image2, {224, 20, 193, 237}},
        {d.OKButton, {10, 280, 111, 25}},
        {d.ProductName, {48, 19, d.ProductName->width(), d.ProductName->height()}},
        {d.Label2, {48, 48, d.Label2->width(), d.Label2->height()}},
        {d.Copyright, {16, 94, d.Copyright->width(), d.Copyright->height()}},
        {d.Comments, {16, 109, d.Comments->width(), d.Comments->height()}},
    };
    for (const auto& [control, rect] : controls)
        QCOMPARE(control->geometry(), rect);
    // Shown, the labels are sized to their text, and the credit lines end before the picture.
    std::vector<std::pair<QLabel*, QSize>> sized;
    int copyrightRight = 0;
    whileShown([&] {
        for (QLabel* label : {d.ProductName, d.Copyright, d.Comments})
            sized.emplace_back(label, label->size());
        copyrightRight = d.Copyright->geometry().right();
        clickIn(d.OKButton);
    });
    f.click(f.form->BitBtn7);
    // Three entries prove that the steps ran while the dialog was up, not after it was closed.
    QCOMPARE(sized.size(), 3u);
    for (const auto& [label, size] : sized)
        QCOMPARE(size, label->sizeHint());
    QVERIFY(copyrightRight > d.Copyright->x() && copyrightRight < d.Image2->x());
    QCOMPARE(d.ProgramIcon->picture().size(), QSize(32, 32));
    QCOMPARE(d.Image2->picture().size(), QSize(200, 228));
    QCOMPARE(d.OKButton->text(), QStringLiteral("Alles klar"));
}

void InfoTest::dialogOpensOverTheMainWindowWhereverItStands() {
    GameFixture f;
    // For each main-window position the dialog appears 55 right and 45 down of it; for example
    // (100, 80) gives (155, 125).
    for (const QPoint mainAt : {QPoint(100, 80), QPoint(300, 210)}) {
        f.form->move(mainAt);
        QPoint shownAt;
        bool focusOnOk = false;
        whileShown([&] {
            shownAt = AboutBox->pos();
            focusOnOk = AboutBox->focusWidget() == AboutBox->OKButton;
            clickIn(AboutBox->OKButton);
        });
        // The recorded cues are cleared each round, so each round sees only its own info.wav on
        // opening and hotclik.wav from Alles klar.
        f.sound.played.clear();
        f.click(f.form->BitBtn7);
        QCOMPARE(shownAt, mainAt + QPoint(55, 45));
        QVERIFY(focusOnOk);
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(f.sound.files(), (QStringList{"info.wav", "hotclik.wav"}));
    }
}

void InfoTest::dialogStaysWhollyOnTheMainWindowsScreen() {
    GameFixture f;
    // The available geometry excludes panels. frameGeometry includes the title bar, so the whole
    // decorated window must fit inside it, including for a main window placed above the screen's
    // top.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Partly off the screen to the left, and low on it: the dialog would stand off the screen or below it.
    for (const QPoint mainAt :
         {QPoint(area.left() - 500, area.top() + 100), QPoint(area.left() + 50, area.bottom() - 100),
          QPoint(area.right() - 100, -300)}) {
        f.form->move(mainAt);
        QRect shownAt;
        whileShown([&] {
            shownAt = AboutBox->frameGeometry();
            clickIn(AboutBox->OKButton);
        });
        f.click(f.form->BitBtn7);
        QVERIFY2(area.contains(shownAt), qPrintable(QString("main window at %1,%2: dialog at %3,%4 %5x%6")
                                                        .arg(mainAt.x())
                                                        .arg(mainAt.y())
                                                        .arg(shownAt.x())
                                                        .arg(shownAt.y())
                                                        .arg(shownAt.width())
                                                        .arg(shownAt.height())));
    }
}

void InfoTest::iconClickChangesTheCaptionAfterItsPause() {
    GameFixture f;
    QString before, justBefore, right;
    whileShown([&] {
        before = AboutBox->windowTitle();
        // The read at 779 is one ms before the icon's 780 ms pause ends, so the caption must still
        // be Info then. It must have changed by the time the click returns.
        f.clock.after(779, [&] { justBefore = AboutBox->windowTitle(); });
        clickIn(AboutBox->ProgramIcon);
        right = AboutBox->windowTitle();
        // The second press must give the same text, not append again, and it plays a second
        // camera1.wav.
        clickIn(AboutBox->ProgramIcon); // again: the same text, not a doubled ending
        AboutBox->Close();
    });
    f.click(f.form->BitBtn7);
    QCOMPARE(before, QStringLiteral("Info"));
    QCOMPARE(justBefore, before);
    QCOMPARE(right, Changed);
    QCOMPARE(AboutBox->windowTitle(), Changed);
    QCOMPARE(f.sound.files(), (QStringList{"info.wav", "camera1.wav", "camera1.wav"}));
    QString later;
    whileShown([&] {
        later = AboutBox->windowTitle();
        AboutBox->Close();
    });
    // The caption survives hiding, because the dialog object is kept and not rebuilt.
    f.click(f.form->BitBtn7); // shown again: the caption stays
    QCOMPARE(later, Changed);
}

void InfoTest::iconIsReachedAndPressedByKeys() {
    GameFixture f;
    bool mouseLeftFocus = false, tabReached = false, stillOpen = false;
    QString afterSpace, name, description;
    QStringList actions;
    Qt::FocusPolicy policy = Qt::NoFocus;
    whileShown([&] {
        clickIn(AboutBox->ProgramIcon); // the mouse gives the icon no focus: the dialog looks as it did
        mouseLeftFocus = AboutBox->focusWidget() == AboutBox->OKButton;
        // The caption is reset to Info before each way of pressing, so that each press has to set
        // it anew.
        AboutBox->setWindowTitle(QStringLiteral("Info"));
        policy = AboutBox->ProgramIcon->focusPolicy();
        // The icon's TabFocus policy lets Tab reach it, while a mouse click leaves focus on the OK
        // button.
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Tab);
        tabReached = AboutBox->focusWidget() == AboutBox->ProgramIcon;
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Space);
        afterSpace = AboutBox->windowTitle();
        AboutBox->setWindowTitle(QStringLiteral("Info"));
        // With focus on the icon, Return presses the icon. stillOpen shows that the default button
        // did not close the dialog.
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Return); // the icon's, not the default button's
        stillOpen = AboutBox->isVisible();
        QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(AboutBox->ProgramIcon);
        name = icon->text(QAccessible::Name);
        description = icon->text(QAccessible::Description);
        actions = icon->actionInterface()->actionNames();
        AboutBox->setWindowTitle(QStringLiteral("Info"));
        // The accessible press action must act like a click. It is the fourth press, hence four
        // camera1.wav after info.wav.
        icon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        AboutBox->Close();
    });
    f.click(f.form->BitBtn7);
    QVERIFY(mouseLeftFocus);
    QCOMPARE(policy, Qt::TabFocus);
    QVERIFY(tabReached);
    QCOMPARE(afterSpace, Changed);
    QVERIFY(stillOpen);
    QCOMPARE(name, QStringLiteral("Programmsymbol"));
    QVERIFY(description.contains(QStringLiteral("Datum")));
    QVERIFY(actions.contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(AboutBox->windowTitle(), Changed);
    QCOMPARE(f.sound.files(),
             (QStringList{"info.wav", "camera1.wav", "camera1.wav", "camera1.wav", "camera1.wav"}));
}

void InfoTest::enterClosesWithTheCueEscapeDoesNothing() {
    GameFixture f;
    bool openAfterEscape = false;
    whileShown([&] {
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Escape);
        // This lets any queued close run before visibility is read, so a late close from Escape
        // would not be missed.
        QCoreApplication::processEvents();
        openAfterEscape = AboutBox->isVisible();
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Return);
    });
    f.click(f.form->BitBtn7);
    QVERIFY(openAfterEscape);
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(f.sound.files(), (QStringList{"info.wav", "hotclik.wav"}));
}

void InfoTest::titleBarCloseButtonClosesWithoutACue() {
    GameFixture f;
    // Closing through the window handle stands for the title bar's close button, and it plays no
    // hotclik.wav.
    whileShown([&] { AboutBox->windowHandle()->close(); });
    f.click(f.form->BitBtn7);
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(f.sound.files(), QStringList{"info.wav"});
}

void InfoTest::allesKlarDuringTheIconPauseClosesAfterIt() {
    GameFixture f;
    bool openAfterAllesKlar = false;
    QString captionWhenClosed;
    whileShown([&] {
        // Alles klar is clicked 200 ms into the icon's 780 ms pause. Its cue sounds at 200, yet
        // the dialog is still open at 300 and closes only after the pause ends.
        f.clock.after(200, [&] { clickIn(AboutBox->OKButton); });
        f.clock.after(300, [&] { openAfterAllesKlar = AboutBox->isVisible(); });
        clickIn(AboutBox->ProgramIcon);
        captionWhenClosed = AboutBox->windowTitle();
    });
    f.click(f.form->BitBtn7);
    QVERIFY(openAfterAllesKlar);
    QCOMPARE(captionWhenClosed, Changed);
    QVERIFY(!AboutBox->isVisible());
    // The third recorded cue is hotclik.wav at virtual time 200, matching the mid-pause click.
    QCOMPARE(f.sound.files(), (QStringList{"info.wav", "camera1.wav", "hotclik.wav"}));
    QCOMPARE(f.sound.played[2].at, 200);
}

// Each row gives a language, the caption as shown, the notification's spoken name with the date in
// words, and the accessible names of the three labels.
void InfoTest::iconsAnswerAndTheLinesAreSpoken_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("de") << "de" << Changed
                        << "Pirkolo: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig."
                        << QStringList{"Pirkolo für WIN95 und NT 4.0.", "Ein Spiel der Mäusewerkstatt.",
                                       "Kellerweg 1 - 99999 Käsedorf."};
    QTest::newRow("en") << "en"
                        << "Pirkolo - last changed on November 13, 1998."
                        << "Pirkolo: last changed on November the thirteenth, nineteen ninety-eight."
                        << QStringList{"Pirkolo for WIN95 and NT 4.0.", "A game from the Mouse Workshop.",
                                       "1 Cellar Lane - Cheeseville 99999."};
}

void InfoTest::iconsAnswerAndTheLinesAreSpoken() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, spoken);
    QFETCH(QStringList, lines);
    // installTranslation returns the language it installed. The guard puts the source language
    // back even when a QCOMPARE returns early.
    QCOMPARE(installTranslation(*qApp, {language}, TranslationDirectory), language);
    const auto german =
        qScopeGuard([] { installTranslation(*qApp, {SourceLanguage}, TranslationDirectory); });
    GameFixture f;
    // The notifications in the dialog, each with the name it had when it appeared and the virtual time.
    std::vector<std::pair<QString, int64_t>> told;
    // The listener only observes: it returns false so the Show event still reaches the widget. For
    // each show it records the accessible name at that moment and the virtual time.
    struct Listener : QObject {
        std::function<void(QObject*)> shown;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show)
                shown(o);
            return false;
        }
    } listener;
    listener.shown = [&](QObject* o) {
        told.emplace_back(static_cast<QWidget*>(o)->accessibleName(), f.clock.elapsed());
    };
    // Notifications are found by object name. Each must report the Notification role so that a
    // screen reader announces it.
    const QList<QWidget*> notifications = AboutBox->findChildren<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(!notifications.isEmpty());
    for (QWidget* n : notifications) {
        n->installEventFilter(&listener);
        QCOMPARE(QAccessible::queryAccessibleInterface(n)->role(), QAccessible::Notification);
    }
    QStringList names;
    int64_t pressed = 0;
    QString titleShown;
    whileShown([&] {
        for (QLabel* label : {AboutBox->Label2, AboutBox->Copyright, AboutBox->Comments})
            names << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Tab);
        // The time just before Space presses the icon. The single notification must appear exactly
        // 780 ms later, when the caption changes.
        pressed = f.clock.elapsed();
        QTest::keyClick(AboutBox->windowHandle(), Qt::Key_Space);
        titleShown = AboutBox->windowTitle();
        AboutBox->Close();
    });
    f.click(f.form->BitBtn7);
    QCOMPARE(names, lines);
    // The title shows the date as written; a screen reader hears it in words, once the title has it.
    QCOMPARE(titleShown, title);
    // One press gives one announcement; a notification shown twice would be spoken twice.
    QCOMPARE(told.size(), size_t(1));
    QCOMPARE(told[0].first, spoken);
    QCOMPARE(told[0].second - pressed, int64_t(780));
}

QTEST_MAIN(InfoTest)
#include "tst_info.moc"
