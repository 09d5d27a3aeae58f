// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the program's outside files by name, as the old file systems matched names.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

// The path of the regular file in dir whose name equals name without regard to case (of the letters A to Z).
// Where several names differ only in case, one rule picks the same file whatever case was asked for: the name
// in small letters where there is one, otherwise the first in byte order (capitals before small letters). A
// name with a directory part matches nothing. A link counts when it leads to a regular file; directories,
// pipes, devices and sockets never match, so that nothing the program opens by name can block it or pour out
// endless bytes. The directory is read once, without a look at each entry, so that a directory of a hundred
// thousand files costs milliseconds.
//
// Paths are the file system's bytes: a directory whose name is not UTF-8 is found as it is.
std::optional<QByteArray> findFileIgnoringCase(const QByteArray& dir, const QByteArray& name);
std::optional<QString> findFileIgnoringCase(const QDir& dir, const QString& name);

// Whether path (after links) is a regular file.
bool isRegularFile(const QByteArray& path);
bool isRegularFile(const QString& path);

// The working directory as the file system names it, byte for byte.
QByteArray currentDirectoryBytes();
