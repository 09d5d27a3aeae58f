// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game asks for a help page. The real one hands the request to the help viewer, starting the viewer
// when none runs; tests put a recording one in its place.
#include <QRect>
#include <QString>

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Asks for the page with this context number of the help file; returns without waiting for the viewer.
    // gameFrame is where the game's window stands, for the viewer to open beside it.
    virtual void showContext(const QString& helpFile, int context, const QRect& gameFrame) = 0;
};

class HelpViewerProcess final : public HelpViewer {
public:
    void showContext(const QString& helpFile, int context, const QRect& gameFrame) override;

private:
    bool startedWithoutChannel_ = false;
    bool saidBusy_ = false;
};

HelpViewer& helpViewer();
// Makes v the help viewer of the game until another is installed; v must outlive its use.
void installHelpViewer(HelpViewer& v);
