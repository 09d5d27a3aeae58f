// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/CueFiles.h"

#include "FileLookup.h"
#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// --- the bytes on the channel: a request is the directory and the name, an answer a flag, the path and the
// file; each piece a 64-bit length and its bytes.

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool writePiece(int fd, const QByteArray& piece) {
    const uint64_t size = uint64_t(piece.size());
    return writeAll(fd, reinterpret_cast<const char*>(&size), sizeof size) &&
           writeAll(fd, piece.constData(), size_t(piece.size()));
}

using Deadline = std::chrono::steady_clock::time_point;

// Milliseconds left until the deadline, for poll(); never negative.
int msUntil(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT32_MAX));
}

// Reads exactly size bytes; waits on wake too where it is given, gives up when interrupted() says so, and
// when the deadline passes.
enum class Got { All, Closed, Interrupted, Late };
Got readExactly(int fd, char* data, size_t size, int wake, const std::function<bool()>& interrupted,
                Deadline deadline = Deadline::max()) {
    while (size > 0) {
        if (wake >= 0) {
            pollfd p[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
            const int ready = ::poll(p, 2, deadline == Deadline::max() ? -1 : msUntil(deadline));
            if (ready < 0) {
                if (errno == EINTR)
                    continue;
                return Got::Closed;
            }
            if (ready == 0 && msUntil(deadline) == 0)
                return Got::Late;
            if ((p[1].revents & POLLIN) != 0 && interrupted())
                return Got::Interrupted;
            if (p[0].revents == 0)
                continue;
        }
        const ssize_t n = ::recv(fd, data, size, wake >= 0 ? MSG_DONTWAIT : 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return Got::Closed;
        data += n;
        size -= size_t(n);
    }
    return Got::All;
}

Got readPiece(int fd, QByteArray* piece, qint64 maxBytes, int wake, const std::function<bool()>& interrupted,
              Deadline deadline = Deadline::max()) {
    uint64_t size = 0;
    const Got got = readExactly(fd, reinterpret_cast<char*>(&size), sizeof size, wake, interrupted, deadline);
    if (got != Got::All)
        return got;
    if (size > uint64_t(maxBytes))
        return Got::Closed;
    piece->resize(qsizetype(size));
    return readExactly(fd, piece->data(), size_t(size), wake, interrupted, deadline);
}

constexpr qint64 MaxNameBytes = 64 * 1024;
constexpr char Hello = 'R'; // the reader's first word: it runs and takes requests

Deadline after(int ms) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

// The reading program beside the running executable, as the sound module is.
std::filesystem::path programPath() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path() / CueFiles::ProgramName;
}

} // namespace

CueFiles::~CueFiles() {
    letGo();
    for (const pid_t pid : leftBehind_)
        ::waitpid(pid, nullptr, WNOHANG);
}

bool CueFiles::start() {
    const std::filesystem::path program = programPath();
    if (program.empty() || ::access(program.c_str(), X_OK) != 0)
        return false;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    UniqueFd ours(ends[0]);
    UniqueFd theirs(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.get(), STDIN_FILENO); // dup2 clears close-on-exec
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    channel_ = std::move(ours);
    process_ = pid;
    up_ = false;
    return true;
}

void CueFiles::letGo() {
    channel_.reset(); // it ends on its own when it reads the end of its channel
    if (process_ > 0) {
        // One that is held up in a file system is killed, and goes as soon as the file system lets it.
        if (::waitpid(process_, nullptr, WNOHANG) == 0) {
            ::kill(process_, SIGKILL);
            leftBehind_.push_back(process_);
        }
        process_ = -1;
    }
}

CueFiles::Outcome CueFiles::read(const QByteArray& dir, const QByteArray& name, qint64 maxBytes, int wake,
                                 const std::function<bool()>& interrupted, Found* found) {
    for (auto it = leftBehind_.begin(); it != leftBehind_.end();)
        it = ::waitpid(*it, nullptr, WNOHANG) == 0 ? it + 1 : leftBehind_.erase(it);
    // Readers that did not answer in time and are not gone even though killed wait in a file system that
    // holds them: another would only join them. The cue takes the default sound until one of them has gone.
    if (!channel_ && leftBehind_.size() >= MaxLeftBehind)
        return Outcome::Missing;
    if (!channel_ && !start()) {
        // No reading process to be had: the file is read here, as it would be there.
        const auto path = findFileIgnoringCase(dir, name);
        FileContent content = path ? readRegularFile(*path, maxBytes) : FileContent{};
        if (!path || content.problem != FileContent::Problem::None)
            return Outcome::Missing;
        *found = {*path, std::move(content.bytes)};
        return Outcome::Read;
    }
    const uint64_t limit = uint64_t(maxBytes);
    const auto ask = [&] {
        return writePiece(channel_.get(), dir) && writePiece(channel_.get(), name) &&
               writeAll(channel_.get(), reinterpret_cast<const char*>(&limit), sizeof limit);
    };
    bool asked = ask();
    if (!asked) { // it has gone since the last cue: once more with a new one
        letGo();
        asked = start() && ask();
    }
    Got got = asked ? Got::All : Got::Closed;
    if (got == Got::All && !up_) {
        // A reader just started loads its libraries first, which a loaded machine can make slow; it says
        // when it is up, and is given the longer time for that.
        char hello = 0;
        got = readExactly(channel_.get(), &hello, 1, wake, interrupted, after(StartWithinMs));
        up_ = got == Got::All && hello == Hello;
        if (got == Got::All && !up_)
            got = Got::Closed;
    }
    // A cue is wanted now: one whose file comes later than this takes the default sound instead.
    const Deadline deadline = after(AnswerWithinMs);
    QByteArray answer;
    if (got == Got::All)
        got = readPiece(channel_.get(), &answer, 1, wake, interrupted, deadline);
    if (got == Got::All && answer == "1") {
        got = readPiece(channel_.get(), &found->path, MaxNameBytes, wake, interrupted, deadline);
        if (got == Got::All)
            got = readPiece(channel_.get(), &found->bytes, maxBytes, wake, interrupted, deadline);
        if (got == Got::All)
            return Outcome::Read;
    } else if (got == Got::All) {
        return Outcome::Missing;
    }
    letGo(); // out of step with it, late, or gone: another takes its place
    if (got == Got::Late)
        prepare(); // at once, so that the next cue does not wait for it to start
    return got == Got::Interrupted ? Outcome::Interrupted : Outcome::Missing;
}

int serveCueFiles(int fd) {
    const std::function<bool()> never = [] { return false; };
    if (!writeAll(fd, &Hello, 1))
        return 0;
    for (;;) {
        QByteArray dir;
        QByteArray name;
        uint64_t limit = 0;
        if (readPiece(fd, &dir, MaxNameBytes, -1, never) != Got::All ||
            readPiece(fd, &name, MaxNameBytes, -1, never) != Got::All ||
            readExactly(fd, reinterpret_cast<char*>(&limit), sizeof limit, -1, never) != Got::All)
            return 0; // the game has gone
        const auto path = findFileIgnoringCase(dir, name);
        const FileContent content =
            path ? readRegularFile(*path, qint64(std::min<uint64_t>(limit, INT64_MAX))) : FileContent{};
        const bool read = path && content.problem == FileContent::Problem::None;
        if (!writePiece(fd, read ? QByteArray("1") : QByteArray("0")) ||
            (read && (!writePiece(fd, *path) || !writePiece(fd, content.bytes))))
            return 0;
    }
}
