// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

// The path of the regular file in dir whose name equals name without regard to case, as the old file systems
// matched names. An exact match wins over others; a name with a directory part matches nothing. A link counts
// when it leads to a regular file; directories, pipes, devices and sockets never match, so that nothing the
// program opens by name can block it or pour out endless bytes.
std::optional<QString> findFileIgnoringCase(const QDir& dir, const QString& name);

// Whether path (after links) is a regular file.
bool isRegularFile(const QString& path);

// The whole content of a regular file of at most maxBytes, read without ever waiting on anything but the
// disk: the file is opened without blocking and checked to be regular before a byte is read. On failure, what
// went wrong, for the player.
struct FileContent {
    enum class Problem { None, Missing, NotRegular, TooLarge, Unreadable };
    QByteArray bytes;
    Problem problem = Problem::None;
    QString reason; // the system's words where it refused to open or read
};
FileContent readRegularFile(const QString& path, qint64 maxBytes);
