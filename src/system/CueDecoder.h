// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a cue's sound file into samples, with bounds that no header can talk past: only a regular file of
// at most MaxFileBytes is read, only a RIFF WAVE file is decoded, and at most MaxSeconds of audio come out.
// Anything else is unplayable. It reads files and may take a while, so the sound thread calls it, never the
// window thread.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved, frames * channels

    int64_t frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
};

namespace CueLimits {
constexpr int64_t MaxFileBytes = 64 << 20;
constexpr int MaxSeconds = 60;
constexpr int64_t MaxSamples = 16 << 20; // 64 MiB of decoded samples
constexpr int MinRate = 1000;
constexpr int MaxRate = 384000; // the sound server's own limit
constexpr int MaxChannels = 8;
} // namespace CueLimits

// The samples of the sound file at path, or nothing where it is not a regular, readable, playable WAV file.
std::optional<DecodedSound> decodeSoundFile(const QString& path);
// The samples of a WAV file held in memory (the built-in default sound).
std::optional<DecodedSound> decodeSound(const QByteArray& wav);
