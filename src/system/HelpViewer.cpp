// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HelpViewer.h"

#include "HelpChannel.h"
#include "Translation.h"
#include "system/Installed.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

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
    const HelpRequest request{QDir::currentPath(), helpFile, context, gameFrame,
                              spokenLanguage(*QCoreApplication::instance())};
    if (sendHelpRequest(helpChannelPath(), request))
        return;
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
