// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HelpViewer.h"

#include "FileLookup.h"
#include "HelpChannel.h"
#include "Translation.h"
#include "system/Installed.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>
#include <utility>

namespace {

// The viewer is installed beside the game.
QString viewerProgram() {
    const QString overridden = qEnvironmentVariable("PIRKOLO_HELP_VIEWER");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pirkolo-hilfe");
}

} // namespace

void HelpViewerProcess::showContext(const QString& helpFile, int context, const QRect& gameFrame) {
    HelpRequest request = helpRequestIn(currentDirectoryBytes(), helpFile, context, gameFrame);
    request.language = spokenLanguage(*QCoreApplication::instance());
    const QString channel = helpChannelPath();
    if (channel.isEmpty()) {
        // No channel to reach a viewer by: one viewer for the first request, never one a press.
        if (std::exchange(startedWithoutChannel_, true))
            return;
    } else {
        // Never waits: a viewer with a full queue is there, and the request would only wait behind the
        // others.
        switch (deliverHelpRequest(channel, request, 0)) {
        case HelpDelivery::Delivered:
            return;
        case HelpDelivery::Busy:
            if (!std::exchange(saidBusy_, true))
                std::fprintf(stderr,
                             "pirkolo: the help window at %s does not answer; help requests are "
                             "dropped while it does not.\n",
                             qPrintable(channel));
            return;
        case HelpDelivery::NoViewer:
            break;
        }
    }
    // No viewer runs: start one, on its own, so that it outlives the game.
    QProcess::startDetached(viewerProgram(),
                            {QStringLiteral("--request"), QString::fromUtf8(encodeHelpRequest(request))});
}

HelpViewer& helpViewer() {
    return installedOr<HelpViewer, HelpViewerProcess>();
}

void installHelpViewer(HelpViewer& v) {
    installed<HelpViewer> = &v;
}
