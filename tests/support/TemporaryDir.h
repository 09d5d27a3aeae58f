// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary directory that takes everything in it away at the end, also the entries whose names are not
// UTF-8 (a Latin-1 "Mäuse"), which QTemporaryDir leaves behind: Qt turns a name into text and back to remove
// it, and such a name does not survive the trip. std::filesystem works on the bytes.
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

class TemporaryDir : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;
    TemporaryDir(const TemporaryDir&) = delete;
    TemporaryDir& operator=(const TemporaryDir&) = delete;
    ~TemporaryDir() {
        if (!isValid() || !autoRemove())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path()).toStdString()), ignored);
    }
};
