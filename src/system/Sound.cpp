// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Sound.h"

namespace {

class Silence final : public SoundSink {
public:
    void play(const QString&) override {}
};

SoundSink* current = nullptr;

} // namespace

SoundSink& sound() {
    if (current == nullptr) {
        static Silence silence;
        current = &silence;
    }
    return *current;
}

void installSound(SoundSink& s) {
    current = &s;
}
