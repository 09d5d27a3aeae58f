#pragma once
#include <QDir>
#include <QString>
#include <optional>

// The path of the file in dir whose name equals name without regard to case, as the old file systems matched
// names. An exact match wins over others; a name with a directory part matches nothing.
std::optional<QString> findFileIgnoringCase(const QDir& dir, const QString& name);
