// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalSocket.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {

constexpr int RetryMs = 20;

// The address of the local socket at path; nothing where the path is empty or too long for one.
std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un addr{};
    if (name.isEmpty() || size_t(name.size()) >= sizeof addr.sun_path)
        return std::nullopt;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    return addr;
}

// A new socket, with the address of path for it; no socket where path cannot name one.
struct Endpoint {
    sockaddr_un address{};
    UniqueFd fd;
};

Endpoint endpointFor(const QString& path) {
    const auto address = addressOf(path);
    if (!address)
        return {};
    return {*address, UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))};
}

const sockaddr* asSockaddr(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

} // namespace

bool fitsLocalSocket(const QString& path) {
    return addressOf(path).has_value();
}

UniqueFd connectLocal(const QString& path, int timeoutMs, ConnectOutcome* outcome) {
    ConnectOutcome ignored;
    ConnectOutcome& out = outcome != nullptr ? *outcome : ignored;
    out = ConnectOutcome::Unreachable;
    Endpoint end = endpointFor(path);
    if (!end.fd)
        return {};
    // A local socket connects at once, or says EAGAIN while the listener's queue is full: then it is tried
    // again a few times within the time limit.
    for (int waited = 0;; waited += RetryMs) {
        if (::connect(end.fd.get(), asSockaddr(end.address), sizeof end.address) == 0) {
            out = ConnectOutcome::Connected;
            return std::move(end.fd);
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN) {
            out =
                errno == ECONNREFUSED || errno == ENOENT ? ConnectOutcome::Dead : ConnectOutcome::Unreachable;
            return {};
        }
        out = ConnectOutcome::Busy;
        if (waited + RetryMs > timeoutMs)
            return {};
        ::poll(nullptr, 0, RetryMs);
    }
}

UniqueFd listenLocal(const QString& path, int backlog) {
    Endpoint end = endpointFor(path);
    if (!end.fd)
        return {};
    // The socket is made for this user alone, not opened up and then narrowed.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(end.fd.get(), asSockaddr(end.address), sizeof end.address) == 0;
    ::umask(mask);
    if (!bound || ::listen(end.fd.get(), backlog) != 0)
        return {};
    return std::move(end.fd);
}

UniqueFd acceptLocal(int listening) {
    return UniqueFd(::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
}

bool peerIsThisUser(int socketDescriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return socketDescriptor >= 0 &&
           getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == getuid();
}
