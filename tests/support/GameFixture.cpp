// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "Programmstart.h"

// The timer fires every real millisecond, so a message box is noticed soon after its own event
// loop starts, even while the game's code is blocked inside exec().
DialogAnswerer::DialogAnswerer() {
    // A modal dialog runs an event loop of its own in real time; this timer looks into it.
    QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
    poll_.start(1);
}

void DialogAnswerer::answer() {
    // Only message boxes are answered; any other modal widget is left open.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    // seen_ is a QPointer, so it goes null when a box is destroyed, and a later box counts as new
    // and restarts the delay even if it reuses the address.
    if (seen_ != box) {
        seen_ = box;
        seenFor_.start();
    }
    // With delayMs at 0 a box is answered on the first tick that sees it; with 300 it waits until
    // 300 real ms after that tick.
    if (seenFor_.elapsed() < delayMs)
        return;
    QStringList buttons;
    for (QAbstractButton* b : box->buttons())
        buttons << b->text();
    // What a screen reader reads of the message: the accessible name of its text's label.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QString spoken =
        label ? QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name)
              : QString();
    // The time is virtual ms since the clock was made, or 0 when no clock is set.
    shown.push_back({box->windowTitle(), box->text(), buttons, clock ? clock->elapsed() : 0, spoken});
    box->button(QMessageBox::Ok)->click();
}

void resetGameState() {
    MausFeld = {};
    Versuche = 0;
    MaxVersuche = 0;
    Gefunden = 0;
    SpielLaeuft = false;
}

GameFixture::GameFixture() {
    // The fakes are installed and the state reset before RichteProgrammEin, so program start
    // already sees the virtual clock, the recording sound and the recording help.
    installClock(clock);
    installSound(sound);
    installHelpViewer(help);
    dialogs.clock = &clock;
    resetGameState();
    app = std::make_unique<TApplication>(*qApp);
    RichteProgrammEin();
    form = Form1;
    form->move(100, 80);
    form->show();
    (void)QTest::qWaitForWindowExposed(form);
    form->activateWindow();
    settle();
}

GameFixture::~GameFixture() {
    // Form1 is cleared here, before app is destroyed after this body and takes the windows with
    // it, so the global does not point to a freed window.
    Form1 = nullptr;
}

void GameFixture::clickAt(QPoint window, Qt::MouseButton button) {
    QTest::mouseClick(form->windowHandle(), button, {}, window);
}

void GameFixture::pressBoard(int x, int y, Qt::MouseButton button) {
    clickAt(QPoint(BrettLinks + x, BrettOben + y), button);
}

void GameFixture::pressCell(Feld cell) {
    // The bands of FeldAusPunkt: column c takes x 25(c-1)+1 .. 25c, row r takes y 231-23r .. 253-23r.
    pressBoard(FeldBreite * (cell.X - 1) + 12, FeldHoehe * (Zeilen - cell.Y) + 12);
}

void GameFixture::click(QWidget* control) {
    // geometry() is in the parent's coordinates, so this hits the control only where the form is
    // its parent.
    clickAt(control->geometry().center());
}

void GameFixture::newGameWithMiceAt(const std::array<Feld, 4>& cells) {
    // The mice are placed after the click, so they replace whatever the new game drew. The sound
    // log is cleared, so it holds only cues that come after this setup.
    click(form->BitBtn1);
    MausFeld = cells;
    const std::array<TImage*, 4> pictures{form->Maus1Image, form->Maus2Image, form->Maus3Image,
                                          form->Maus4Image};
    for (size_t i = 0; i < 4; ++i)
        pictures[i]->move(BildPosition(cells[i]).Left, BildPosition(cells[i]).Top);
    sound.played.clear();
}

QString GameFixture::status() const {
    return form->StatusBar1->panelText();
}

std::array<bool, 4> GameFixture::shownMice() const {
    return {form->Maus1Image->isVisible(), form->Maus2Image->isVisible(), form->Maus3Image->isVisible(),
            form->Maus4Image->isVisible()};
}
