// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A case that cannot run here says so to the whole test run, not only in its own output, which CTest shows
// only when a test fails: where PIRKOLO_SKIPS names a file, the skip is added to it as a line
// "program::case: reason". scripts/test.sh lists every such line at the end of a run, and in CI a skip that
// tests/expected-skips does not name fails the run.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTest>

inline void recordSkip(const char* reason) {
    const QByteArray path = qgetenv("PIRKOLO_SKIPS");
    if (path.isEmpty())
        return;
    QFile skips(QFile::decodeName(path));
    if (skips.open(QIODevice::WriteOnly | QIODevice::Append))
        skips.write(QFileInfo(QString::fromLocal8Bit(QTest::currentAppName())).fileName().toLocal8Bit() +
                    "::" + QTest::currentTestFunction() + ": " + reason + "\n");
}

// QSKIP, told to the test run as well.
#define PIRKOLO_SKIP(reason)                                                                                 \
    do {                                                                                                     \
        recordSkip(reason);                                                                                  \
        QSKIP(reason);                                                                                       \
    } while (false)
