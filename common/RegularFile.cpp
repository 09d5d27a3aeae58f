// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include "UniqueFd.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

FileContent failed(FileContent::Problem problem, int error = 0) {
    FileContent out;
    out.problem = problem;
    if (error != 0)
        out.reason = QString::fromLocal8Bit(std::strerror(error));
    return out;
}

} // namespace

FileContent readRegularFile(const QString& path, qint64 maxBytes) {
    return readRegularFile(QFile::encodeName(path), maxBytes);
}

FileContent readRegularFile(const QByteArray& path, qint64 maxBytes) {
    // Without O_NONBLOCK, opening a pipe waits for a writer; the check after opening closes the gap between
    // looking the file up and opening it.
    const UniqueFd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd)
        return failed(errno == ENOENT ? FileContent::Problem::Missing : FileContent::Problem::Unreadable,
                      errno);
    struct stat st = {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return failed(FileContent::Problem::NotRegular);
    if (st.st_size > maxBytes)
        return failed(FileContent::Problem::TooLarge);
    // The file may grow while it is read: read at most one byte past the limit to notice.
    FileContent out;
    out.bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == out.bytes.size()) {
            if (got > maxBytes)
                break;
            out.bytes.resize(std::min<qsizetype>(qsizetype(maxBytes) + 1, got * 2 + 4096));
        }
        const ssize_t n = ::read(fd.get(), out.bytes.data() + got, size_t(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(FileContent::Problem::Unreadable, errno);
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes)
        return failed(FileContent::Problem::TooLarge);
    out.bytes.truncate(got);
    return out;
}
