// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HelpViewer.h"

#include "FileLookup.h"
#include "HelpChannel.h"
#include "Translation.h"
#include "system/Installed.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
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
// zombie behind, and hands it to ended: the event loop hears of it through a descriptor of the process, else
// a thread waits (and the status is not told).
void reapWhenEnded(pid_t pid, std::function<void(int status)> ended) {
    const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0 || QCoreApplication::instance() == nullptr) {
        if (fd >= 0)
            ::close(fd);
        std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
        return;
    }
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, pid, fd, ended = std::move(ended)] {
                         int status = 0;
                         const bool reaped = ::waitpid(pid, &status, WNOHANG) == pid;
                         notifier->setEnabled(false);
                         ::close(fd);
                         notifier->deleteLater();
                         if (reaped)
                             ended(status);
                     });
}

// Starts the viewer in a session of its own, so that it outlives the game. posix_spawn starts it without
// copying the game's address space first (as fork does, twice for a detached process): the viewer is on
// screen sooner after the click. Returns its pid, or 0 with the error.
pid_t spawnViewer(const QByteArray& program, const HelpRequest& request, int* error) {
    QByteArray option("--request");
    QByteArray encoded = encodeHelpRequest(request);
    char* const argv[] = {program.isEmpty() ? nullptr : const_cast<char*>(program.constData()), option.data(),
                          encoded.data(), nullptr};
    posix_spawnattr_t attributes;
    if ((*error = posix_spawnattr_init(&attributes)) != 0)
        return 0;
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
    *error = program.isEmpty() ? ENOENT : posix_spawn(&pid, argv[0], nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return *error == 0 ? pid : 0;
}

QByteArray describeEnd(int status) {
    if (WIFSIGNALED(status))
        return "ended at once by signal " + QByteArray::number(WTERMSIG(status));
    return "ended at once with status " + QByteArray::number(WEXITSTATUS(status));
}

} // namespace

struct HelpViewerProcess::Started {
    pid_t pid = -1;
    QElapsedTimer since;
    bool replaced = false; // ended by this game: no failure of its own
};

HelpViewerProcess::HelpViewerProcess() = default;
HelpViewerProcess::~HelpViewerProcess() = default; // here, where QTimer is known

void HelpViewerProcess::showContext(const QString& helpFile, int context, const QRect& gameFrame) {
    HelpRequest request = helpRequestIn(currentDirectoryBytes(), helpFile, context, gameFrame);
    request.language = spokenLanguage(*QCoreApplication::instance());
    const QString channel = helpChannelPath();
    if (channel.isEmpty()) {
        // No channel to reach a viewer by: one viewer for the first request, never one a press.
        if (std::exchange(startedWithoutChannel_, true))
            return;
        start(request);
        return;
    }
    pending_.reset(); // the page asked for now is the one to show
    // Never waits: a viewer with a full queue is there, and the request would only wait behind the others.
    handOver(channel, request, deliverHelpRequest(channel, request, 0));
}

void HelpViewerProcess::handOver(const QString& channel, const HelpRequest& request, HelpDelivery delivery) {
    switch (delivery) {
    case HelpDelivery::Delivered:
        return;
    case HelpDelivery::Busy:
        if (!std::exchange(saidBusy_, true))
            std::fprintf(stderr,
                         "pirkolo: the help window at %s does not answer; help requests are dropped while it "
                         "does not.\n",
                         qPrintable(channel));
        return;
    case HelpDelivery::NoViewer:
        if (!started_)
            start(request); // no viewer runs: start one
        else if (started_->since.elapsed() < StartsWithinMs)
            deliverOnceListening(channel, request);
        else
            replaceUnreachable(channel, request);
        return;
    }
}

void HelpViewerProcess::deliverOnceListening(const QString& channel, const HelpRequest& request) {
    // The viewer this game started is still coming up: the request waits for it to listen (the last one
    // asked for, if more come meanwhile) rather than start a second viewer beside it.
    pending_ = request;
    pendingChannel_ = channel;
    if (!retry_) {
        retry_ = std::make_unique<QTimer>();
        retry_->setInterval(RetryEveryMs);
        QObject::connect(retry_.get(), &QTimer::timeout, [this] { retryPending(); });
    }
    retry_->start();
}

void HelpViewerProcess::retryPending() {
    if (!pending_) {
        retry_->stop();
        return;
    }
    const HelpDelivery delivery = deliverHelpRequest(pendingChannel_, *pending_, 0);
    if (delivery == HelpDelivery::NoViewer && started_ && started_->since.elapsed() < StartsWithinMs)
        return; // not listening yet
    retry_->stop();
    const HelpRequest request = std::move(*pending_);
    pending_.reset();
    handOver(pendingChannel_, request, delivery);
}

void HelpViewerProcess::start(const HelpRequest& request) {
    int error = 0;
    const pid_t pid = spawnViewer(QFile::encodeName(viewerProgram()), request, &error);
    if (pid <= 0) {
        cannotStart(std::strerror(error));
        return;
    }
    auto run = std::make_shared<Started>();
    run->pid = pid;
    run->since.start();
    started_ = run;
    reapWhenEnded(pid, [this, run, alive = std::weak_ptr<bool>(alive_)](int status) {
        if (alive.expired())
            return; // the game has let go of its help
        if (started_ == run)
            started_.reset();
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && !run->replaced && run->since.elapsed() < StartsWithinMs)
            cannotStart(describeEnd(status));
    });
}

void HelpViewerProcess::replaceUnreachable(const QString& channel, const HelpRequest& request) {
    // The viewer this game started runs, and nobody listens at the channel: it has not begun to yet, or it
    // cannot (its directory is full). A second window beside it would be one a press: it gives way to a
    // viewer of this page instead, so that there is one window, showing the page asked for last.
    if (started_->since.elapsed() >= StartsWithinMs && !std::exchange(saidUnreachable_, true))
        std::fprintf(
            stderr,
            "pirkolo: the help window does not listen at %s; each help request takes its place with a "
            "window of its own page.\n",
            qPrintable(channel));
    started_->replaced = true;
    ::kill(started_->pid, SIGTERM); // not yet reaped: the pid is still the viewer's
    started_.reset();
    start(request);
}

void HelpViewerProcess::cannotStart(const QByteArray& why) {
    if (!std::exchange(saidCannotStart_, true))
        std::fprintf(stderr, "pirkolo: the help window %s cannot start (%s); help is not shown.\n",
                     qPrintable(viewerProgram()), why.constData());
    tellViewerCannotStart();
}

HelpViewer& helpViewer() {
    return installedOr<HelpViewer, HelpViewerProcess>();
}

void installHelpViewer(HelpViewer& v) {
    installed<HelpViewer> = &v;
}
