#include "About.h"

#include "system/Clock.h"
#include "system/Sound.h"

#include <algorithm>

namespace {
// The longest file name the sound call takes.
constexpr int MaxSoundFileName = 255;
} // namespace

void Warten(int32_t ms) {
    Clock& c = gameClock();
    const uint32_t start = c.ticks();
    for (;;) {
        // Modulo 2^32 and then signed, so a wait across the tick count's wrap-around lasts its normal length.
        const auto elapsed = static_cast<int32_t>(c.ticks() - start);
        if (elapsed >= ms)
            return;
        const int64_t remaining = int64_t(ms) - std::max<int64_t>(elapsed, 0);
        c.handleEventsFor(int32_t(std::min<int64_t>(remaining, ms)));
    }
}

void SpieleSound(const QString& cue, int32_t ms) {
    const QString fileName = (cue + QStringLiteral(".wav")).left(MaxSoundFileName);
    sound().play(fileName);
    Warten(ms);
}
