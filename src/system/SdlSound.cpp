#include "system/SdlSound.h"

#include "system/FileLookup.h"

#include <QDir>
#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>

namespace {
constexpr int CueChannel = 0;
}

void SdlSound::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlSound::SdlSound()
    : opening_(std::async(std::launch::async, [this] {
          const bool opened = openDevice();
          SDL_TLSCleanup(); // SDL keeps per-thread data that it frees by itself only on threads of its own
          return opened;
      })) {}

bool SdlSound::ready() {
    if (opening_.valid())
        open_ = opening_.get();
    return open_;
}

bool SdlSound::openDevice() {
    // The game, not SDL, decides what Ctrl+C and SIGTERM do.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pirkolo");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // A small buffer keeps the cue close to the click that causes it.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

Mix_Chunk* SdlSound::defaultSound() {
    if (!fallback_) {
        QFile builtIn(QStringLiteral(":/sounds/default.wav"));
        if (builtIn.open(QIODevice::ReadOnly)) {
            // The decoder copies the samples out, so the file's bytes need not outlive the call.
            const QByteArray wav = builtIn.readAll();
            SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
            fallback_.reset(Mix_LoadWAV_RW(rw, 1));
        }
    }
    return fallback_.get();
}

SdlSound::~SdlSound() {
    if (!ready())
        return;
    Mix_HaltChannel(-1);
    playing_.reset();
    fallback_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play(const QString& fileName) {
    lastStarted_.clear();
    if (!ready())
        return;
    // The old chunk may still be on the channel: stop it before its memory goes.
    Mix_HaltChannel(CueChannel);
    playing_.reset();
    QString started = DefaultSound;
    if (const auto path = findFileIgnoringCase(QDir::current(), fileName)) {
        playing_.reset(Mix_LoadWAV(QFile::encodeName(*path).constData()));
        if (playing_)
            started = *path;
    }
    Mix_Chunk* chunk = playing_ ? playing_.get() : defaultSound();
    if (chunk != nullptr && Mix_PlayChannel(CueChannel, chunk, 0) == CueChannel)
        lastStarted_ = started;
}
