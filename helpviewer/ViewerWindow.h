#pragma once
// The help viewer's window: one page of the help file at a time, with a way back to the pages seen before.
#include "HilfeDatei.h"
#include "system/HelpChannel.h"

#include <QWidget>
#include <vector>

class QPushButton;
class HilfeBrowser;

class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit ViewerWindow(QWidget* parent = nullptr);

    // Shows the requested page, or what keeps it from being shown, and comes to the front.
    void showRequest(const HelpRequest& request);
    // Shows a message in place of a page.
    void showProblem(const QString& message);
    void goBack();

    QString pageTitle() const { return pageTitle_; }
    QString pageText() const;
    bool canGoBack() const { return history_.size() > 1; }

private:
    void display(const HelpRequest& request);
    void followLink(const QUrl& url);
    void setPage(const QString& title, const QString& markdown);
    void bringToFront();

    QPushButton* back_;     // child
    HilfeBrowser* browser_; // child
    QString pageTitle_;
    std::vector<HelpRequest> history_;
};
