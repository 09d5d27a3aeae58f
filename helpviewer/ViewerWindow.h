// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help viewer's window: one page of the help file at a time, with a way back to the pages seen before.
#include "HelpRequest.h"
#include "HilfeDatei.h"

#include <QWidget>
#include <vector>

class QPushButton;
class HilfeBrowser;

// Where a window of the wanted size goes beside the game's window within the screen's free area: the first
// side, right, left, below or above, that holds it whole, or else the roomiest side that holds a readable
// page, the window narrowed or lowered to it. Where no side holds a readable page, the window goes over the
// game, narrowed to a readable width, where it covers the least of the game. Never larger than the area;
// empty where the game's window is not known.
QRect placeBesideGame(const QRect& area, const QRect& game, QSize wanted, QSize readable = {420, 300});

class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit ViewerWindow(QWidget* parent = nullptr);

    // Shows the requested page, or what keeps it from being shown, and comes to the front.
    void showRequest(const HelpRequest& request);
    // Shows a message in place of a page.
    void showProblem(const QString& message);
    void goBack();
    // The pages come from the help file's translation into this language where there is one.
    void setHelpLanguage(const QString& language) { helpLanguage_ = language; }
    // Speaks the language a game asks in, where the viewer has it, with the pages of that language.
    void speak(const QString& language);

    // Stands beside the game's window where the screen has room for a readable page, and otherwise over it
    // where it covers the least; never larger than the screen. A viewer the player has moved away from the
    // game stays where it is. Where windows cannot tell their places, only its size is kept to the screen.
    void placeBeside(const QRect& gameFrame);

    QString pageTitle() const { return pageTitle_; }
    QString pageText() const;
    QString readablePageText() const; // what a screen reader reads
    bool canGoBack() const { return history_.size() > 1; }

private:
    void setUpKeyboardReading();
    void translateControls();
    void display(const HelpRequest& request);
    void followLink(const QUrl& url);
    void tellLink(const QString& text);
    void setPage(const QString& title, const QString& markdown);
    void bringToFront();

    QPushButton* back_;     // child
    HilfeBrowser* browser_; // child
    QString pageTitle_;
    std::vector<HelpRequest> history_;
    QString helpLanguage_;
};
