// SPDX-License-Identifier: GPL-3.0-or-later
// pirkolo-hilfe --request '<request>': the game's help viewer. The first one started shows the requested page
// and listens for the game's further requests; one started while it runs hands its request over and ends.
#include "HelpServer.h"
#include "PageAccessible.h"
#include "ViewerWindow.h"

#include "HelpChannel.h"
#include "Translation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The viewer outlives the game, and starts in the game's folder: while it stayed there, the medium the game
// came from could not be unmounted. It needs no folder of its own: every request names the help file's
// folder by its full path.
void leaveTheGamesFolder() {
    if (::chdir("/") != 0)
        std::fprintf(stderr, "pirkolo-hilfe: cannot leave the game's folder: %s\n", std::strerror(errno));
}

bool handOver(const std::optional<HelpRequest>& request, const QString& channel) {
    return request && sendHelpRequest(channel, *request);
}

enum class Serving { HandedOver, Listening, Alone };

// Who serves the game's requests. Viewers started at the same moment, and the socket of one that is gone, are
// settled in a few rounds: hand the request over where a viewer listens, else listen, else take away a socket
// that is known dead. A viewer that began to listen between two of these steps is found by the next round's
// hand-over, so that one viewer serves.
Serving settleWhoServes(HelpServer& server, const std::optional<HelpRequest>& request,
                        const QString& channel) {
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        if (handOver(request, channel))
            return Serving::HandedOver;
        if (server.listen(channel))
            return Serving::Listening;
        if (round + 1 < Rounds)
            HelpServer::removeStale(channel);
    }
    return Serving::Alone;
}

} // namespace

int main(int argc, char** argv) {
    leaveTheGamesFolder();
    QApplication app(argc, argv);
    // Before the first widget: a screen reader that is listening already gets each widget's interface as
    // the widget is made, and keeps it.
    installPageAccessible();
    QApplication::setApplicationName(QStringLiteral("pirkolo-hilfe"));
    // The game started the viewer with its own environment, so both choose the same language.
    const QString language = installTranslation(app);
    QCommandLineParser parser;
    const QCommandLineOption requestOption(QStringLiteral("request"), QStringLiteral("The page to show."),
                                           QStringLiteral("request"));
    parser.addOption(requestOption);
    parser.addHelpOption();
    parser.process(app);
    const auto request = decodeHelpRequest(parser.value(requestOption).toUtf8());

    const QString channel = helpChannelPath(HelpChannelSide::Viewer);
    HelpServer server;
    switch (settleWhoServes(server, request, channel)) {
    case Serving::HandedOver:
        return 0;
    case Serving::Listening:
        break;
    case Serving::Alone:
        std::fprintf(stderr,
                     "pirkolo-hilfe: cannot listen for the game's requests at %s; this window shows only the "
                     "page it was started with.\n",
                     channel.isEmpty() ? "any private place" : qPrintable(channel));
        break;
    }

    ViewerWindow window;
    window.setHelpLanguage(language);
    QObject::connect(&server, &HelpServer::requested, &window, &ViewerWindow::showRequest);
    if (request)
        window.showRequest(*request);
    else
        window.showProblem(ViewerWindow::tr("Die Hilfe wird aus dem Spiel heraus geöffnet."));
    window.placeBeside({}); // no game to stand beside: within the screen
    window.show();
    return QApplication::exec();
}
