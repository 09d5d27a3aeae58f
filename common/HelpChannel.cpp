// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpChannel.h"

#include "LocalSocket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int ConnectTimeoutMs = 300;
constexpr int Candidates = 4; // names tried where something else took the first

struct stat statOf(const QString& path, bool* exists) {
    struct stat st = {};
    *exists = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    return st;
}

bool isPrivateDirectory(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// The runtime directory named by XDG_RUNTIME_DIR, where it is one that only this user can enter.
std::optional<QString> privateRuntimeDir() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime))
        return std::nullopt;
    // The variable may name a link to the directory; what counts is the directory itself.
    struct stat st = {};
    if (::stat(QFile::encodeName(runtime).constData(), &st) != 0 || !isPrivateDirectory(st))
        return std::nullopt;
    return QDir::cleanPath(runtime);
}

// A directory of ours in the temporary directory, under a name fixed per user so that game and viewer find
// the same one. A name that someone else has taken, or that is not a private directory, is passed over.
std::optional<QString> privateTempDir(HelpChannelSide side) {
    const QString base = QDir::tempPath() + QStringLiteral("/pirkolo-%1").arg(getuid());
    for (int i = 0; i < Candidates; ++i) {
        const QString dir = i == 0 ? base : base + QStringLiteral("-%1").arg(i);
        bool exists = false;
        struct stat st = statOf(dir, &exists);
        if (!exists && side == HelpChannelSide::Viewer) {
            if (::mkdir(QFile::encodeName(dir).constData(), 0700) != 0 && errno != EEXIST)
                continue;
            st = statOf(dir, &exists);
        }
        if (!exists)
            return dir; // the viewer will make it; nothing listens there yet
        if (isPrivateDirectory(st))
            return dir;
    }
    return std::nullopt;
}

void sayOnce(const QString& runtime, const QString& used) {
    static bool said = false;
    static bool saidNone = false;
    if (used.isEmpty()) {
        if (std::exchange(saidNone, true))
            return;
        std::fprintf(stderr,
                     "pirkolo: no private place for the help channel (XDG_RUNTIME_DIR %s, %s taken or not "
                     "private); each game opens at most one help window, which shows the first page asked "
                     "for.\n",
                     runtime.isEmpty() ? "unset" : qPrintable(runtime),
                     qPrintable(QDir::tempPath() + QStringLiteral("/pirkolo-%1").arg(getuid())));
        return;
    }
    if (std::exchange(said, true) || runtime.isEmpty())
        return; // no runtime directory is nothing to warn about
    std::fprintf(stderr,
                 "pirkolo: XDG_RUNTIME_DIR (%s) is not a private directory of this user, or too long a path "
                 "for a socket; the help window talks to the game through %s instead.\n",
                 qPrintable(runtime), qPrintable(used));
}

// The display this program's windows go to, as part of a file name: the socket is the viewer's of one
// display. Empty where there is none (no display, or one the platform finds by itself).
QString displayMark() {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString display = wayland.isEmpty() ? x11
                            : x11.isEmpty()   ? wayland
                                              : wayland + QLatin1Char('+') + x11;
    if (display.isEmpty())
        return {};
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9:._+-]{1,24}$"));
    if (plain.match(display).hasMatch())
        return QLatin1Char('@') + display;
    // A path or an unusual name: a short hash of it names the same display every time.
    return QLatin1Char('@') +
           QString::fromLatin1(
               QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The first usable socket name in dir, or nothing.
std::optional<QString> socketIn(const QString& dir) {
    const QString base = dir + QStringLiteral("/pirkolo-hilfe") + displayMark();
    for (int i = 0; i < Candidates; ++i) {
        const QString path =
            base + (i == 0 ? QStringLiteral(".socket") : QStringLiteral("-%1.socket").arg(i));
        if (!fitsLocalSocket(path))
            return std::nullopt;
        bool exists = false;
        const struct stat st = statOf(path, &exists);
        if (!exists || S_ISSOCK(st.st_mode))
            return path;
    }
    return std::nullopt;
}

} // namespace

QString helpChannelPath(HelpChannelSide side) {
    if (const auto runtime = privateRuntimeDir())
        if (const auto path = socketIn(*runtime))
            return *path;
    // No private runtime directory, or none with room for the socket: our own directory instead.
    const QString dir = privateTempDir(side).value_or(QString());
    const std::optional<QString> path = dir.isEmpty() ? std::nullopt : socketIn(dir);
    sayOnce(qEnvironmentVariable("XDG_RUNTIME_DIR"), path.value_or(QString()));
    return path.value_or(QString());
}

namespace {

// Waits for the socket to take more bytes, at most ms.
bool writable(int fd, int ms) {
    pollfd p{fd, POLLOUT, 0};
    int r;
    do
        r = ::poll(&p, 1, ms);
    while (r < 0 && errno == EINTR);
    return r == 1 && (p.revents & POLLOUT) != 0;
}

bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL: a viewer that goes away mid-request must not take the game with it.
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!writable(fd, ConnectTimeoutMs))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

HelpDelivery deliverHelpRequest(const QString& path, const HelpRequest& request, int waitMs) {
    ConnectOutcome outcome;
    const UniqueFd fd = connectLocal(path, waitMs, &outcome);
    if (!fd)
        return outcome == ConnectOutcome::Busy ? HelpDelivery::Busy : HelpDelivery::NoViewer;
    // The request names where the game runs: it goes only to a viewer of this user.
    return peerIsThisUser(fd.get()) && sendAll(fd.get(), encodeHelpRequest(request)) ? HelpDelivery::Delivered
                                                                                     : HelpDelivery::NoViewer;
}

bool sendHelpRequest(const QString& path, const HelpRequest& request) {
    return deliverHelpRequest(path, request, ConnectTimeoutMs) == HelpDelivery::Delivered;
}
