// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound sink of the real game: a client of the PulseAudio sound server (PipeWire serves the same
// protocol). play() only hands the file name to a thread of the sink's own and returns; that thread looks the
// file up, decodes it and plays it on a playback stream that exists only while the cue sounds. Between cues
// the thread sleeps in poll() with nothing to wake it, and no call of the window thread ever waits on the
// server.
#include "system/Sound.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class PulseSound final : public SoundSink {
public:
    // How long the server may take to accept the connection before the sink gives up and stays silent.
    static constexpr int DefaultConnectTimeoutMs = 2000;

    explicit PulseSound(int connectTimeoutMs = DefaultConnectTimeoutMs);
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    void play(const QString& fileName) override;

    // What the sound thread has made of the cues so far, for tests and benchmarks.
    struct State {
        uint64_t handled = 0; // how many play() calls have an outcome, counted from the first
        QString started;      // the last outcome: the file's path, DefaultSound, or empty for silence
        bool connected = false;
        int streams = 0;      // playback streams that exist: 0, or 1 while a cue sounds
        bool written = false; // the whole cue has reached the server
    };
    static inline const QString DefaultSound = QStringLiteral("<default>");
    uint64_t requested() const;
    // Blocks the caller until done(state) holds or timeoutMs have passed, and returns the state seen last.
    State waitFor(const std::function<bool(const State&)>& done, int timeoutMs) const;
    // Waits until the last play() call has its outcome, and returns it.
    State settle(int timeoutMs = 5000) const;

    struct Engine;

private:
    std::unique_ptr<Engine> engine_;
};
