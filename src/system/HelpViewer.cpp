// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HelpViewer.h"

#include "HelpChannel.h"
#include "system/Installed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
    const HelpRequest request{QDir::currentPath(), helpFile, context, gameFrame};
    if (sendHelpRequest(helpChannelPath(), request))
        return;
    // No viewer runs: start one.
    startViewer(request);
}

HelpViewer& helpViewer() {
    return installedOr<HelpViewer, HelpViewerProcess>();
}

void installHelpViewer(HelpViewer& v) {
    installed<HelpViewer> = &v;
}
