// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLookup.h"

#include <QFile>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(const char* a, const QByteArray& b) {
    qsizetype i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return a[i] == '\0' && i == b.size();
}

QByteArray joined(const QByteArray& dir, const QByteArray& name) {
    return dir.endsWith('/') ? dir + name : dir + '/' + name;
}

struct CloseDir {
    void operator()(DIR* d) const { ::closedir(d); }
};

} // namespace

bool isRegularFile(const QByteArray& path) {
    struct stat st = {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isRegularFile(const QString& path) {
    return isRegularFile(QFile::encodeName(path));
}

std::optional<QByteArray> findFileIgnoringCase(const QByteArray& dir, const QByteArray& name) {
    if (name.isEmpty() || dir.isEmpty() || name.contains('/') || name.contains('\0') || name == "." ||
        name == "..")
        return std::nullopt;
    // The name in small letters is the rule's first choice, and one look settles it where it is there.
    const QByteArray lower = name.toLower();
    if (isRegularFile(joined(dir, lower)))
        return joined(dir, lower);
    const std::unique_ptr<DIR, CloseDir> entries(::opendir(dir.constData()));
    if (!entries)
        return std::nullopt;
    // Candidates in byte order; each is looked at only when it could come first.
    QByteArray best;
    while (const dirent* entry = ::readdir(entries.get())) {
        if (entry->d_type == DT_DIR || entry->d_type == DT_FIFO || entry->d_type == DT_SOCK ||
            entry->d_type == DT_CHR || entry->d_type == DT_BLK)
            continue;
        if (!equalIgnoringAsciiCase(entry->d_name, name))
            continue;
        const QByteArray candidate(entry->d_name);
        if ((best.isEmpty() || candidate < best) && isRegularFile(joined(dir, candidate)))
            best = candidate;
    }
    if (best.isEmpty())
        return std::nullopt;
    return joined(dir, best);
}

std::optional<QString> findFileIgnoringCase(const QDir& dir, const QString& name) {
    const auto found = findFileIgnoringCase(QFile::encodeName(dir.path()), QFile::encodeName(name));
    if (!found)
        return std::nullopt;
    return QFile::decodeName(*found);
}

QByteArray currentDirectoryBytes() {
    // getcwd(nullptr, 0) allocates the whole name, however long, and asks only the kernel's own record of the
    // directory. Not get_current_dir_name(): it looks at "." to check $PWD, and a look into a file system
    // that has stopped answering never returns.
    const std::unique_ptr<char, decltype(&::free)> cwd(::getcwd(nullptr, 0), &::free);
    return cwd ? QByteArray(cwd.get()) : QByteArray();
}
