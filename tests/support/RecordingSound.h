// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound sink for tests: records every file name the game asks for, with the virtual time it asked.
#include "VirtualClock.h"
#include "system/Sound.h"

#include <QStringList>
#include <vector>

class RecordingSound final : public SoundSink {
public:
    explicit RecordingSound(VirtualClock& clock) : clock_(clock) {}
    void play(const QString& fileName) override { played.push_back({fileName, clock_.elapsed()}); }

    struct Cue {
        QString file;
        int64_t at; // virtual ms since the clock was made
    };
    std::vector<Cue> played;

    QStringList files() const {
        QStringList out;
        for (const Cue& c : played)
            out << c.file;
        return out;
    }

private:
    VirtualClock& clock_;
};
