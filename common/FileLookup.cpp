// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLookup.h"

#include <QFile>
#include <sys/stat.h>

bool isRegularFile(const QString& path) {
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QString> findFileIgnoringCase(const QDir& dir, const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return std::nullopt;
    const QString exact = dir.filePath(name);
    if (isRegularFile(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && isRegularFile(dir.filePath(entry)))
            return dir.filePath(entry);
    return std::nullopt;
}
