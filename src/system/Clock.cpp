// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Clock.h"

#include "system/Installed.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>
#include <chrono>

SystemClock::SystemClock() = default;
SystemClock::~SystemClock() = default;

uint32_t SystemClock::ticks() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

int32_t SystemClock::timeOfDayMs() {
    return QTime::currentTime().msecsSinceStartOfDay();
}

void SystemClock::handleEventsFor(int32_t maxMs) {
    // The timer's only job is to end the blocking wait at the deadline; any other event ends it sooner.
    if (!wake_) {
        wake_ = std::make_unique<QTimer>();
        wake_->setSingleShot(true);
        wake_->setTimerType(Qt::PreciseTimer);
    }
    wake_->start(maxMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wake_->stop();
}

Clock& gameClock() {
    return installedOr<Clock, SystemClock>();
}

void installClock(Clock& c) {
    installed<Clock> = &c;
}
