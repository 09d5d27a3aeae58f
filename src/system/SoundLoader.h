// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound sink. The PulseAudio client, and the decoder it uses, live in a module of the program's
// own (pirkolo-sound.so, beside the executable) that a short-lived thread loads once the main window has been
// shown: the client library brings a dozen shared libraries (codecs, D-Bus, systemd's), and loading them
// before the window shows would only delay the window. Cues asked for while the module loads are kept, the
// last one only, and handed on once it is there; where it cannot be loaded the game is silent and says so in
// one line.
#include "system/Sound.h"

#include <QObject>
#include <QString>
#include <memory>
#include <mutex>
#include <thread>

// The module's one entry point: makes its sink. The sink may be destroyed by the caller.
extern "C" {
using SoundModuleEntry = SoundSink* (*)();
}
inline constexpr const char* SoundModuleEntryName = "pirkolo_sound_create";
inline constexpr const char* SoundModuleFileName = "pirkolo-sound.so";

class SoundLoader final : public SoundSink {
public:
    // Needs the application object; the loading begins when its message loop runs.
    SoundLoader();
    ~SoundLoader() override;
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    void play(const QString& fileName) override;

private:
    void load();

    std::mutex mutex_;
    std::unique_ptr<SoundSink> sink_; // set once by the loading thread
    bool loaded_ = false;             // the loading thread is done, with or without a sink
    QString waiting_;                 // the last cue asked for before that
    std::thread loader_;
    // The queued call that starts the loading is posted to this object, so that a loader gone before the
    // message loop ran takes its call with it.
    QObject starter_;
};
