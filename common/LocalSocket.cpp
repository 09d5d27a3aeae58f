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

UniqueFd openSocket() {
    return UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

} // namespace

UniqueFd connectLocal(const QString& path, int timeoutMs) {
    const auto address = addressOf(path);
    if (!address)
        return {};
    UniqueFd fd = openSocket();
    if (!fd)
        return {};
    const auto* addr = reinterpret_cast<const sockaddr*>(&*address);
    // A local socket connects at once, or says EAGAIN while the listener's queue is full: then it is tried
    // again a few times within the time limit.
    for (int waited = 0; waited <= timeoutMs; waited += RetryMs) {
        if (::connect(fd.get(), addr, sizeof *address) == 0)
            return fd;
        if (errno != EAGAIN && errno != EINTR)
            break;
        if (errno == EAGAIN)
            ::poll(nullptr, 0, RetryMs);
    }
    return {};
}

UniqueFd listenLocal(const QString& path, int backlog) {
    const auto address = addressOf(path);
    if (!address)
        return {};
    UniqueFd fd = openSocket();
    if (!fd)
        return {};
    // The socket is made for this user alone, not opened up and then narrowed.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd.get(), backlog) != 0)
        return {};
    return fd;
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
