// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Local stream sockets between processes of the same user, on plain POSIX calls: the game does not load Qt's
// network module for one local request. Every socket is non-blocking and closed on exec.
#include "UniqueFd.h"

#include <QString>

// What a connection attempt found at the path.
enum class ConnectOutcome {
    Connected,
    Dead,       // nothing there, or a socket that nobody listens at any more (the connection refused)
    Busy,       // a listener whose queue is full: it is there, and not taking connections
    Unreachable // the path cannot name a socket, or the system refused for another reason
};

// Connects to the socket at path, trying again for up to timeoutMs while the listener's queue is full (with
// 0, never waiting); an invalid descriptor where that did not work, and outcome says why.
UniqueFd connectLocal(const QString& path, int timeoutMs, ConnectOutcome* outcome = nullptr);

// Whether path fits in a local socket's address.
bool fitsLocalSocket(const QString& path);

// Listens at path, the socket made readable and writable by this user only; an invalid descriptor where
// something stands at path already or the path cannot name a socket.
UniqueFd listenLocal(const QString& path, int backlog);

// The next connection waiting at a listening socket, or an invalid descriptor with errno saying why not.
UniqueFd acceptLocal(int listening);

// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(int socketDescriptor);
