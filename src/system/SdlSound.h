#pragma once
// The sound sink of the real game, on SDL2_mixer: one mixer channel, so a new cue cuts off the one playing.
#include "system/Sound.h"

#include <future>
#include <memory>

struct Mix_Chunk;

class SdlSound final : public SoundSink {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& fileName) override;

    // False where no sound server or device could be opened; the game then stays silent.
    bool hasDevice() { return ready(); }
    // What the last play() started: the file's path, DefaultSound for the built-in sound, or empty (silence).
    QString lastStarted() const { return lastStarted_; }
    static inline const QString DefaultSound = QStringLiteral("<default>");

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    bool openDevice();
    bool ready();
    Mix_Chunk* defaultSound(); // decoded at its first use

    // Looking for a sound server can take a tenth of a second where there is none: the device is opened
    // beside the start-up of the windows, and the first cue waits for it only if it comes sooner.
    std::future<bool> opening_;
    bool open_ = false;
    Chunk fallback_;
    Chunk playing_;
    QString lastStarted_;
};
