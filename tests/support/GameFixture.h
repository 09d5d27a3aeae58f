// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as a player meets it, on a virtual clock and a recording sound sink, with helpers that
// press at pixel positions of the window the way the window system delivers a real mouse.
#include "About.h"
#include "RecordingSound.h"
#include "VirtualClock.h"
#include "main.h"
#include "system/HelpViewer.h"
#include "toolkit/Application.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

// Answers every standard message dialog the game shows by pressing its "OK", and remembers what it said.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer();
    struct Shown {
        QString title;
        QString text;
        QStringList buttons;
        int64_t at;
        QString spoken; // what a screen reader reads of the text
    };
    std::vector<Shown> shown;
    VirtualClock* clock = nullptr;
    int delayMs = 0; // real milliseconds a dialog stays open before it is answered, as a player reads it

private:
    void answer();
    QTimer poll_;
    QPointer<QWidget> seen_;
    QElapsedTimer seenFor_;
};

// Records the help pages the game asks for, with the virtual time it asked.
class RecordingHelp final : public HelpViewer {
public:
    explicit RecordingHelp(VirtualClock& clock) : clock_(clock) {}
    void showContext(const QString& helpFile, int context, const QRect& gameFrame) override {
        requests.push_back({helpFile, context, clock_.elapsed(), gameFrame});
        if (cannotStart)
            tellViewerCannotStart();
    }
    bool cannotStart = false; // as where the viewer is missing, or fails at once
    struct Request {
        QString file;
        int context;
        int64_t at;
        QRect gameFrame;
    };
    std::vector<Request> requests;

private:
    VirtualClock& clock_;
};

struct GameFixture {
    GameFixture();
    ~GameFixture();

    VirtualClock clock;
    RecordingSound sound{clock};
    RecordingHelp help{clock};
    DialogAnswerer dialogs;
    std::unique_ptr<TApplication> app; // owns both windows, as at program start
    TForm1* form = nullptr;

    // A left click (or another button) at a point of the window's client area.
    void clickAt(QPoint window, Qt::MouseButton button = Qt::LeftButton);
    // A click at pixel (x, y) of the board picture.
    void pressBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // A click in the middle of a cell's band of board pixels.
    void pressCell(Feld cell);
    void click(QWidget* control);
    // "&Neues Spiel", then the mice moved to the given cells, as if the hiding had drawn them.
    void newGameWithMiceAt(const std::array<Feld, 4>& cells);
    // Lets input held back during a handler run, and whatever handlers it starts. Input that a handler
    // hands on as it returns is posted after the event loop's pass has begun, and comes in the next pass:
    // a few passes cover a key that starts a handler that holds back the next key.
    void settle() {
        for (int pass = 0; pass < 4; ++pass)
            clock.advance(0);
    }
    QString status() const;
    std::array<bool, 4> shownMice() const;
};

// Puts the game state back to its values at program start.
void resetGameState();
