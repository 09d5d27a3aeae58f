// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole outside file, with a bound that no file can talk past.
#include <QByteArray>
#include <QString>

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
FileContent readRegularFile(const QByteArray& path, qint64 maxBytes); // the path as the file system's bytes
