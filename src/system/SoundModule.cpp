// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module that the game loads after start: its sink is the PulseAudio client.
#include "system/PulseSound.h"
#include "system/SoundLoader.h"

extern "C" __attribute__((visibility("default"))) SoundSink* pirkolo_sound_create() {
    return new PulseSound;
}
