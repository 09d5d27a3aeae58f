#pragma once
// The sound sink of the real game, on SDL2_mixer: one mixer channel, so a new cue cuts off the one playing.
#include "system/Sound.h"

#include <QByteArray>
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
    bool hasDevice() const { return open_; }
    // What the last play() started: the file's path, DefaultSound for the built-in sound, or empty (silence).
    QString lastStarted() const { return lastStarted_; }
    static inline const QString DefaultSound = QStringLiteral("<default>");

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    bool open_ = false;
    QByteArray defaultWav_; // the built-in sound's file, kept for the decoder
    Chunk fallback_;
    Chunk playing_;
    QString lastStarted_;
};
