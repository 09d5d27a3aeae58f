// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game asks for a help page. The real one hands the request to the help viewer, starting the viewer
// when none runs; tests put a recording one in its place.
#include "HelpChannel.h"
#include "HelpRequest.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Asks for the page with this context number of the help file; returns without waiting for the viewer.
    // gameFrame is where the game's window stands, for the viewer to open beside it.
    virtual void showContext(const QString& helpFile, int context, const QRect& gameFrame) = 0;

    // What the game does when a viewer cannot be started for a request (there is none, or it ended at once
    // with a failure): called on the window thread, at the request or once the viewer has ended.
    using CannotStart = std::function<void()>;
    void whenViewerCannotStart(CannotStart tell) { cannotStart_ = std::move(tell); }

protected:
    void tellViewerCannotStart() const {
        if (cannotStart_)
            cannotStart_();
    }

private:
    CannotStart cannotStart_;
};

class HelpViewerProcess final : public HelpViewer {
public:
    void showContext(const QString& helpFile, int context, const QRect& gameFrame) override;

    // A viewer that ends with a failure within this time of its start could not start; one that runs longer
    // and is still not reached at the channel cannot listen there.
    static constexpr int StartsWithinMs = 5000;

    struct Started; // the viewer this game started, while it runs

    HelpViewerProcess();
    ~HelpViewerProcess() override;
    HelpViewerProcess(const HelpViewerProcess&) = delete;
    HelpViewerProcess& operator=(const HelpViewerProcess&) = delete;

private:
    static constexpr int RetryEveryMs = 100;

    void handOver(const QString& channel, const HelpRequest& request, HelpDelivery delivery);
    void start(const HelpRequest& request);
    void deliverOnceListening(const QString& channel, const HelpRequest& request);
    void retryPending();
    void replaceUnreachable(const QString& channel, const HelpRequest& request);
    void cannotStart(const QByteArray& why);

    std::shared_ptr<Started> started_;
    std::optional<HelpRequest> pending_; // waits for the viewer that is coming up
    QString pendingChannel_;
    std::unique_ptr<QTimer> retry_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // for what is told after the request
    bool startedWithoutChannel_ = false;
    bool saidBusy_ = false;
    bool saidUnreachable_ = false;
    bool saidCannotStart_ = false;
};

HelpViewer& helpViewer();
// Makes v the help viewer of the game until another is installed; v must outlive its use.
void installHelpViewer(HelpViewer& v);
