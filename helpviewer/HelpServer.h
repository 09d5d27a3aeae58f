// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer's end of the help channel: takes requests from processes of the same user only, one line each,
// and drops anything malformed without a word. It stays open whatever its callers do: connections that send
// nothing are closed after a while, only a few are kept at a time, and running out of descriptors only
// pauses it.
#include "HelpRequest.h"
#include "UniqueFd.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;
class QTimer;

class HelpServer : public QObject {
    Q_OBJECT
public:
    explicit HelpServer(QObject* parent = nullptr);
    ~HelpServer() override;

    // Listens at path, readable and writable by this user only; false where something is there already.
    bool listen(const QString& path);
    bool isListening() const { return listen_.valid(); }
    // How long a connection may take to send its request, in milliseconds.
    void setIdleTimeout(int ms) { idleMs_ = ms; }
    // Removes a socket left at path by a viewer that is gone: only a socket of this user that refuses
    // connections (nobody listens at it), and only that very socket, not one that took its place meanwhile.
    static bool removeStale(const QString& path);

    static constexpr int MaxConnections = 16;

signals:
    void requested(const HelpRequest& request);

private:
    struct Connection;
    void acceptAll();
    void read(Connection* c);
    void drop(Connection* c);
    void pauseAccepting();

    UniqueFd listen_;
    UniqueFd spare_; // a descriptor kept in reserve, to turn callers away when all others are used up
    QString path_;
    dev_t boundDevice_ = 0; // the socket this server made at path_: the one it removes when it goes
    ino_t boundInode_ = 0;
    int idleMs_ = 2000;
    QSocketNotifier* acceptor_ = nullptr;                  // child
    std::vector<std::unique_ptr<Connection>> connections_; // oldest first
    std::vector<std::unique_ptr<Connection>> closed_;      // deleted at the next turn of the event loop
};
