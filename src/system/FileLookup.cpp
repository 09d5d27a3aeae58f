// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/FileLookup.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// stat follows links, so a link to a regular file counts; any stat failure, such as a missing
// file, gives false.
bool isRegularFile(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QString> findFileIgnoringCase(const QDir& dir, const QString& name) {
    // Only a bare name in dir itself is looked up.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return std::nullopt;
    const QString exact = dir.filePath(name);
    // The exact name is tried first, so it wins over case variants and the directory need not be
    // listed.
    if (isRegularFile(exact))
        return exact;
    // Hidden entries are listed too, and sorting by name makes the first case-insensitive match
    // the same on every call.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && isRegularFile(dir.filePath(entry)))
            return dir.filePath(entry);
    return std::nullopt;
}

FileContent readRegularFile(const QString& path, qint64 maxBytes) {
    FileContent out;
    // Without O_NONBLOCK, opening a pipe waits for a writer; the check after opening closes the gap between
    // looking the file up and opening it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOENT means Missing; any other open error, such as EACCES, means Unreadable.
        out.problem = errno == ENOENT ? FileContent::Problem::Missing : FileContent::Problem::Unreadable;
        out.reason = QString::fromLocal8Bit(std::strerror(errno));
        return out;
    }
    struct stat st {};
    // fstat checks the opened descriptor itself, so a pipe or device put in place after the lookup
    // is still caught.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.problem = FileContent::Problem::NotRegular;
        return out;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        out.problem = FileContent::Problem::TooLarge;
        return out;
    }
    // The file may grow while it is read: read at most one byte past the limit to notice.
    out.bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        // When the buffer is full and the limit is not yet passed, it grows: a 100-byte file gets
        // 101 bytes, and if it has grown, min(maxBytes + 1, 202 + 4096).
        if (got == out.bytes.size()) {
            if (got > maxBytes)
                break;
            out.bytes.resize(std::min<qsizetype>(qsizetype(maxBytes) + 1, got * 2 + 4096));
        }
        const ssize_t n = ::read(fd, out.bytes.data() + got, size_t(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.problem = FileContent::Problem::Unreadable;
            out.reason = QString::fromLocal8Bit(std::strerror(errno));
            out.bytes.clear();
            ::close(fd);
            return out;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    // The file may have shrunk, so only the bytes actually read are kept.
    out.bytes.truncate(got);
    // More than maxBytes read means the file grew past the limit after fstat.
    if (got > maxBytes) {
        out.problem = FileContent::Problem::TooLarge;
        out.bytes.clear();
    }
    return out;
}
