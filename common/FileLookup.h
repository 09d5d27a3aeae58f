// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the program's outside files by name, as the old file systems matched names.
#include <QDir>
#include <QString>
#include <optional>

// The path of the regular file in dir whose name equals name without regard to case. An exact match wins over
// others; a name with a directory part matches nothing. A link counts when it leads to a regular file;
// directories, pipes, devices and sockets never match, so that nothing the program opens by name can block it
// or pour out endless bytes.
std::optional<QString> findFileIgnoringCase(const QDir& dir, const QString& name);

// Whether path (after links) is a regular file.
bool isRegularFile(const QString& path);
