// SPDX-License-Identifier: GPL-3.0-or-later
// Processor time of one 5-second pause: the game's wait, which sleeps on the event queue, beside the same
// pause done as a polling loop that asks the queue again and again without sleeping. Both on a shown window.
#include "About.h"
#include "system/Clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void pollingPause(int32_t ms) {
    Clock& c = gameClock();
    const uint32_t start = c.ticks();
    while (static_cast<int32_t>(c.ticks() - start) < ms)
        QCoreApplication::processEvents(); // takes what is there and returns at once
}

template <class Pause> std::pair<double, double> measure(Pause pause) {
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpuSeconds();
    pause();
    return {cpuSeconds() - cpu0, wall.elapsed() / 1000.0};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SystemClock systemClock;
    installClock(systemClock);
    QWidget window;
    window.resize(553, 404);
    window.show();
    QCoreApplication::processEvents();

    const auto [waitCpu, waitWall] = measure([] { Warten(5000); });
    const auto [pollCpu, pollWall] = measure([] { pollingPause(5000); });
    std::printf("pause of 5000 ms      processor time   wall time   processor use\n");
    std::printf("game's wait (sleeps)  %10.3f s     %7.3f s   %6.2f %%\n", waitCpu, waitWall,
                100 * waitCpu / waitWall);
    std::printf("polling loop          %10.3f s     %7.3f s   %6.2f %%\n", pollCpu, pollWall,
                100 * pollCpu / pollWall);
    std::printf("ratio polling / game's wait: %.0f x\n", waitCpu > 0 ? pollCpu / waitCpu : 0.0);
    return 0;
}
