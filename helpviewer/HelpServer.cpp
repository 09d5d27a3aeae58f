#include "HelpServer.h"

#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Whether the process at the other end of the socket runs as this user; the socket's own file permissions
// already keep others out where the file system honours them, this holds everywhere.
bool peerIsThisUser(const QLocalSocket* socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const auto fd = int(socket->socketDescriptor());
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

} // namespace

HelpServer::HelpServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &HelpServer::accept);
}

bool HelpServer::listen(const QString& path) {
    return server_->listen(path);
}

void HelpServer::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void HelpServer::read(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxHelpRequestBytes)
            socket->abort(); // no line in sight: not one of ours
        return;
    }
    const QByteArray line = socket->readLine(MaxHelpRequestBytes + 1);
    socket->disconnectFromServer(); // one request a connection
    if (const auto request = decodeHelpRequest(line))
        emit requested(*request);
}
