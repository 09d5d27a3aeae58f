// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpChannel.h"

#include "LocalSocket.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (said)
        return;
    said = true;
    if (runtime.isEmpty())
        return; // no runtime directory is nothing to warn about
    std::fprintf(stderr,
                 "pirkolo: XDG_RUNTIME_DIR (%s) is not a private directory of this user; the help window "
                 "talks to the game through %s instead.\n",
                 qPrintable(runtime), used.isEmpty() ? "no channel" : qPrintable(used));
}

} // namespace

QString helpChannelPath(HelpChannelSide side) {
    QString dir;
    if (const auto runtime = privateRuntimeDir()) {
        dir = *runtime;
    } else {
        dir = privateTempDir(side).value_or(QString());
        sayOnce(qEnvironmentVariable("XDG_RUNTIME_DIR"), dir);
        if (dir.isEmpty())
            return {};
    }
    for (int i = 0; i < Candidates; ++i) {
        const QString path = dir + (i == 0 ? QStringLiteral("/pirkolo-hilfe.socket")
                                           : QStringLiteral("/pirkolo-hilfe-%1.socket").arg(i));
        bool exists = false;
        const struct stat st = statOf(path, &exists);
        if (!exists || S_ISSOCK(st.st_mode))
            return path;
    }
    return {};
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

bool sendHelpRequest(const QString& path, const HelpRequest& request) {
    const UniqueFd fd = connectLocal(path, ConnectTimeoutMs);
    // The request names where the game runs: it goes only to a viewer of this user.
    return fd && peerIsThisUser(fd.get()) && sendAll(fd.get(), encodeHelpRequest(request));
}
