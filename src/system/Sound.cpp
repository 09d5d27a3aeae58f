// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Sound.h"

#include "system/Installed.h"

namespace {

// Stands in while no sink is installed: each cue is dropped and nothing plays.
class Silence final : public SoundSink {
public:
    void play(const QString&) override {}
};

} // namespace

SoundSink& sound() {
    return installedOr<SoundSink, Silence>();
}

void installSound(SoundSink& s) {
    // Only the pointer is kept, so s must outlive every later sound() call.
    installed<SoundSink> = &s;
}
