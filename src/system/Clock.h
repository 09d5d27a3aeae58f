// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock that paces the game: a 32-bit millisecond tick count, and a way to sleep on the event queue until
// the next event or a deadline. The game reads it through gameClock(); tests put a virtual clock in its
// place.
#include <cstdint>
#include <memory>

class QTimer;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start, wrapping around after 2^32.
    virtual uint32_t ticks() = 0;
    // Milliseconds since midnight, for seeding the random generator.
    virtual int32_t timeOfDayMs() = 0;
    // Handles the pending window events, then blocks until another event arrives or maxMs have passed.
    virtual void handleEventsFor(int32_t maxMs) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;
    uint32_t ticks() override;
    int32_t timeOfDayMs() override;
    void handleEventsFor(int32_t maxMs) override;

private:
    std::unique_ptr<QTimer> wake_; // ends a blocking wait at its deadline; made at the first wait
};

Clock& gameClock();
// Makes c the clock of the game until another is installed; c must outlive its use.
void installClock(Clock& c);
