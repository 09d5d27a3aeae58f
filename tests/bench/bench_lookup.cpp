// SPDX-License-Identifier: GPL-3.0-or-later
// How long finding a cue file takes in a working directory of many files, by name in any case of letters:
// the exact name, a copy in capitals (as a DOS copy makes them), and a name that is not there.
// Usage: bench_lookup [FILES]   (default 100000)
#include "FileLookup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianMs(const QDir& dir, const QString& name, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        (void)findFileIgnoringCase(dir, name);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    for (int i = 0; i < files; ++i) {
        QFile f(dir.filePath(QStringLiteral("DATEI%1.TXT").arg(i)));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }
    for (const char* name : {"next.wav", "MAUS.WAV"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }
    const QDir d(dir.path());
    std::printf("lookup among %d files, median of 5:\n", files);
    std::printf("  exact name      next.wav  %8.2f ms\n", medianMs(d, QStringLiteral("next.wav"), 5));
    std::printf("  other case      maus.wav  %8.2f ms\n", medianMs(d, QStringLiteral("maus.wav"), 5));
    std::printf("  not there       boo.wav   %8.2f ms\n", medianMs(d, QStringLiteral("boo.wav"), 5));
    return 0;
}
