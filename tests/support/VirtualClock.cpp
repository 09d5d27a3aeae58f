// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualClock.h"

#include <QCoreApplication>

VirtualClock::VirtualClock(uint32_t startTicks, int32_t timeOfDay)
    : start_(startTicks), now_(startTicks), timeOfDay0_(timeOfDay) {}

void VirtualClock::handleEventsFor(int32_t maxMs) {
    // The count goes up even when nothing is due.
    ++blockingWaits_;
    QCoreApplication::processEvents();
    // At most one due action runs per wait. The wait ends after it, as real input would end it,
    // and time jumps to the full deadline only when nothing falls due.
    runNextDueBy(now_ + maxMs);
}

void VirtualClock::runNextDueBy(int64_t deadline) {
    const auto next = actions_.begin();
    if (next == actions_.end() || next->first > deadline) {
        now_ = deadline;
        return;
    }
    // The max keeps time from running backwards when an action's time is already past.
    now_ = std::max(now_, next->first);
    auto action = std::move(next->second);
    actions_.erase(next);
    action();
    // Events the action posted, such as a synthetic click, are delivered before the wait returns.
    QCoreApplication::processEvents();
}

void VirtualClock::after(int64_t delay, std::function<void()> action) {
    // Actions set for the same time are kept in the multimap in the order they were added.
    actions_.emplace(now_ + delay, std::move(action));
}

void VirtualClock::advance(int64_t ms) {
    const int64_t target = now_ + ms;
    for (;;) {
        // Pending events are handled before each due check, so one action's effects land before
        // the next one runs.
        QCoreApplication::processEvents();
        if (actions_.empty() || actions_.begin()->first > target)
            break;
        runNextDueBy(target);
    }
    now_ = std::max(now_, target);
}
