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
#include <cstdio>

namespace {

bool handOver(const std::optional<HelpRequest>& request, const QString& channel) {
    return request && sendHelpRequest(channel, *request);
}

} // namespace

int main(int argc, char** argv) {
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
    if (handOver(request, channel))
        return 0;
    HelpServer server;
    if (!server.listen(channel)) {
        // Another viewer may have started at the same moment; otherwise the socket is left from a viewer
        // that is gone.
        if (handOver(request, channel))
            return 0;
        if (!HelpServer::removeStale(channel) || !server.listen(channel))
            std::fprintf(stderr,
                         "pirkolo-hilfe: cannot listen for the game's requests at %s; this window "
                         "shows only the page it was started with.\n",
                         channel.isEmpty() ? "any private place" : qPrintable(channel));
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
