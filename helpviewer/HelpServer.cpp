// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpServer.h"

#include "LocalSocket.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

struct HelpServer::Connection {
    UniqueFd fd; // first, so that it goes after the notifier that watches it
    QByteArray line;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QTimer> deadline;
    void close() {
        if (!fd)
            return;
        readable->setEnabled(false);
        deadline->stop();
        fd.reset();
    }
};

namespace {

UniqueFd openSpare() {
    return UniqueFd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
}

std::optional<struct stat> socketAt(const QByteArray& name) {
    struct stat st = {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != getuid())
        return std::nullopt;
    return st;
}

} // namespace

HelpServer::HelpServer(QObject* parent) : QObject(parent), spare_(openSpare()) {}

HelpServer::~HelpServer() {
    connections_.clear();
    closed_.clear();
    if (listen_) {
        delete acceptor_;
        listen_.reset();
        // Only the socket this server made: a viewer that took the name over since keeps its own.
        const QByteArray name = QFile::encodeName(path_);
        const auto st = socketAt(name);
        if (st && st->st_dev == boundDevice_ && st->st_ino == boundInode_)
            ::unlink(name.constData());
    }
}

bool HelpServer::listen(const QString& path) {
    if (listen_)
        return false;
    listen_ = listenLocal(path, 32);
    if (!listen_)
        return false;
    path_ = path;
    if (const auto st = socketAt(QFile::encodeName(path))) {
        boundDevice_ = st->st_dev;
        boundInode_ = st->st_ino;
    }
    acceptor_ = new QSocketNotifier(listen_.get(), QSocketNotifier::Read, this);
    connect(acceptor_, &QSocketNotifier::activated, this, &HelpServer::acceptAll);
    return true;
}

bool HelpServer::removeStale(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const auto before = socketAt(name);
    if (!before)
        return false;
    // Known dead only where a connection is refused: a viewer that is stopped or busy still has it.
    ConnectOutcome outcome;
    if (connectLocal(path, 0, &outcome) || outcome != ConnectOutcome::Dead)
        return false;
    const auto now = socketAt(name);
    if (!now || now->st_dev != before->st_dev || now->st_ino != before->st_ino)
        return false; // another viewer has put its own there meanwhile
    return ::unlink(name.constData()) == 0;
}

void HelpServer::acceptAll() {
    for (;;) {
        UniqueFd fd = acceptLocal(listen_.get());
        if (!fd) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE) {
                // No descriptor left: give the reserve one to the first caller in line and turn it away, so
                // that the queue empties, and look again a little later.
                if (spare_) {
                    spare_.reset();
                    const UniqueFd turnedAway = acceptLocal(listen_.get());
                    spare_ = openSpare();
                }
                pauseAccepting();
            }
            return; // EAGAIN: nobody else waits
        }
        if (!peerIsThisUser(fd.get()))
            continue; // closed as it goes
        if (int(connections_.size()) >= MaxConnections)
            drop(connections_.front().get()); // the oldest has had its chance
        auto c = std::make_unique<Connection>();
        Connection* raw = c.get();
        c->readable = std::make_unique<QSocketNotifier>(fd.get(), QSocketNotifier::Read);
        c->fd = std::move(fd);
        connect(c->readable.get(), &QSocketNotifier::activated, this, [this, raw] { read(raw); });
        c->deadline = std::make_unique<QTimer>();
        c->deadline->setSingleShot(true);
        connect(c->deadline.get(), &QTimer::timeout, this, [this, raw] { drop(raw); });
        c->deadline->start(idleMs_);
        connections_.push_back(std::move(c));
        read(raw); // the request may be there already
    }
}

void HelpServer::pauseAccepting() {
    acceptor_->setEnabled(false);
    QTimer::singleShot(100, this, [this] {
        if (acceptor_ != nullptr)
            acceptor_->setEnabled(true);
        acceptAll();
    });
}

void HelpServer::read(Connection* c) {
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(c->fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return; // the rest comes later
        if (n <= 0) {
            drop(c); // gone before its line was complete
            return;
        }
        c->line.append(buffer, n);
        const qsizetype end = c->line.indexOf('\n');
        if (end >= 0) {
            // One request a connection.
            const std::optional<HelpRequest> request =
                end < MaxHelpRequestBytes ? decodeHelpRequest(c->line.left(end + 1)) : std::nullopt;
            drop(c);
            if (request)
                emit requested(*request);
            return;
        }
        if (c->line.size() > MaxHelpRequestBytes) {
            drop(c); // no line in sight: not one of ours
            return;
        }
    }
}

void HelpServer::drop(Connection* c) {
    for (auto it = connections_.begin(); it != connections_.end(); ++it) {
        if (it->get() == c) {
            // Its descriptor goes at once; the rest a moment later, as this may run from its own signals.
            c->close();
            closed_.push_back(std::move(*it));
            connections_.erase(it);
            QTimer::singleShot(0, this, [this] { closed_.clear(); });
            return;
        }
    }
}
