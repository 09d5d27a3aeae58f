// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's sound cues go. The game hands over a file name and goes on at once; the sink plays it in
// the background, cutting off whatever it was playing. Tests put a recording sink in place of the real one.
#include <QString>

class SoundSink {
public:
    virtual ~SoundSink() = default;
    // Starts fileName (looked up in the working directory) playing and returns at once. Never fails: a file
    // that cannot be found or played is replaced by the default sound, or by silence without a device.
    virtual void play(const QString& fileName) = 0;
};

SoundSink& sound();
// Makes s the sound sink of the game until another is installed; s must outlive its use.
void installSound(SoundSink& s);
