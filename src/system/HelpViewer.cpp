// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HelpViewer.h"

#include "FileLookup.h"
#include "HelpChannel.h"
#include "Translation.h"
#include "system/Installed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

// The viewer is installed beside the game.
QString viewerProgram() {
    const QString overridden = qEnvironmentVariable("PIRKOLO_HELP_VIEWER");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pirkolo-hilfe");
}

// Collects the viewer's exit status when it ends, so that a viewer closed while the game runs leaves no
// zombie behind: the event loop hears of it through a descriptor of the process, else a thread waits.
void reapWhenEnded(pid_t pid) {
    const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0 || QCoreApplication::instance() == nullptr) {
        if (fd >= 0)
            ::close(fd);
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
        return;
    }
    auto* ended = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(ended, &QSocketNotifier::activated, ended, [ended, pid, fd] {
        ::waitpid(pid, nullptr, WNOHANG);
        ended->setEnabled(false);
        ::close(fd);
        ended->deleteLater();
    });
}

// Starts the viewer in a session of its own, so that it outlives the game. posix_spawn starts it without
// copying the game's address space first (as fork does, twice for a detached process): the viewer is on
// screen sooner after the click.
bool startViewer(const HelpRequest& request) {
    const QByteArray program = QFile::encodeName(viewerProgram());
    QByteArray option("--request");
    QByteArray encoded = encodeHelpRequest(request);
    char* const argv[] = {program.isEmpty() ? nullptr : const_cast<char*>(program.constData()), option.data(),
                          encoded.data(), nullptr};
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    // A fresh signal mask and SIGPIPE at its default, whatever the game's threads have set.
    sigset_t none, pipe;
    sigemptyset(&none);
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &pipe);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int failed =
        program.isEmpty() ? ENOENT : posix_spawn(&pid, argv[0], nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return false;
    reapWhenEnded(pid);
    return true;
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
    // No viewer runs: start one.
    startViewer(request);
}

HelpViewer& helpViewer() {
    return installedOr<HelpViewer, HelpViewerProcess>();
}

void installHelpViewer(HelpViewer& v) {
    installed<HelpViewer> = &v;
}
