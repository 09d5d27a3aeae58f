// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock for tests: virtual milliseconds that pass only when the game waits or the test advances them, and
// actions scheduled at virtual times that run inside whatever wait is then going on, as player input would.
#include "system/Clock.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(uint32_t startTicks = 5000, int32_t timeOfDay = 10 * 3600 * 1000);

    uint32_t ticks() override { return uint32_t(now_); }
    int32_t timeOfDayMs() override { return int32_t((timeOfDay0_ + (now_ - start_)) % (24 * 3600 * 1000)); }
    void handleEventsFor(int32_t maxMs) override;

    // Runs action when the clock reaches delay ms from now.
    void after(int64_t delay, std::function<void()> action);
    // Lets ms pass outside any wait of the game, running the actions that fall due on the way.
    void advance(int64_t ms);
    // Milliseconds since the clock was made.
    int64_t elapsed() const { return now_ - start_; }
    // How many times the game blocked to wait for events.
    int blockingWaits() const { return blockingWaits_; }

private:
    void runNextDueBy(int64_t deadline);

    int64_t start_;
    int64_t now_;
    int64_t timeOfDay0_;
    int blockingWaits_ = 0;
    std::multimap<int64_t, std::function<void()>> actions_;
};
