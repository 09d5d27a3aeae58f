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
// side, right, left, below or above, that holds it whole, or else the roomiest side, the window narrowed or
// lowered to it. Empty where no side has room for a readable page (narrower than minimum).
QRect placeBesideGame(const QRect& area, const QRect& game, QSize wanted, QSize minimum = {200, 200});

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

    // Stands beside the game's window where the screen has room for it, and otherwise in the roomiest space
    // beside it, narrower; never over the game where there is room for a readable page. A viewer the player
    // has moved away from the game stays where it is.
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
    void setPage(const QString& title, const QString& markdown);
    void bringToFront();

    QPushButton* back_;     // child
    HilfeBrowser* browser_; // child
    QString pageTitle_;
    std::vector<HelpRequest> history_;
    QString helpLanguage_;
};
